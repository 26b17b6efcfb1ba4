#include "access/ModesRatoli.h"

using T = ModesRatoli::Tipus;

ModesRatoli::Accions ModesRatoli::IniciarEnCasella(Casella sotaElPunter) {
  casellaDeRepos_ = sotaElPunter;
  ++generacio_;
  clicFet_ = false;
  timerEnCasella_ = true;
  return {{T::IniciarTimerEnCasella, {}}};
}

ModesRatoli::Accions ModesRatoli::AturarEnCasella() {
  timerEnCasella_ = false;
  return {{T::AturarTimerEnCasella, {}}};
}

ModesRatoli::Accions ModesRatoli::AturarPressio() {
  timerPressio_ = false;
  pressioCompletada_ = false;
  return {{T::AturarTimerPressio, {}}};
}

ModesRatoli::Accions ModesRatoli::PremerEsquerre(Casella casella) {
  if (o_.clicMouseUp) {
    premudaPerDeixar_ = casella;
    hiHaPremuda_ = true;
    return {};
  }
  if (o_.clicMouseDown) {
    if (o_.escaneigDirigit) return {{T::TriarEscaneig, {}}};
    if (casella.columna < 1) return {};
    clicEnCurs_ = true;
    return {{T::Activar, casella}};
  }
  if (o_.pressioLlarga) {
    Accions a;
    if (o_.beeps) a.push_back({T::Beep, {}});
    casellaPremuda_ = casella;
    comptador_ = 0;
    ++generacio_;
    timerPressio_ = true;
    a.push_back({T::IniciarTimerPressio, {}});
    return a;
  }
  return {};
}

ModesRatoli::Accions ModesRatoli::Deixar(Casella casella, bool esquerre) {
  clicEnCurs_ = false;
  if (o_.clicMouseUp && esquerre) {
    const bool premuda = hiHaPremuda_;
    hiHaPremuda_ = false;
    if (o_.escaneigDirigit) return {{T::TriarEscaneig, {}}};
    // A release chooses the cell the press started on: a press that slid onto another cell
    // was not meant for it. Every place on the message bar (row 0) reads the message.
    const bool mateixa =
        casella == premudaPerDeixar_ ||
        (casella.fila == 0 && premudaPerDeixar_.fila == 0 && premudaPerDeixar_.columna >= 1);
    if (premuda && mateixa && casella.columna >= 1) return {{T::Activar, casella}};
    return {};
  }
  if (o_.pressioLlarga && timerPressio_) {
    timerPressio_ = false;
    return {{T::AturarTimerPressio, {}}};
  }
  return {};
}

ModesRatoli::Accions ModesRatoli::TicPressio(Casella casella) {
  if (!timerPressio_) return {};
  ++comptador_;
  if (!(casella == casellaPremuda_)) {
    casellaPremuda_ = casella;
    comptador_ = 0;
    ++generacio_;
    return {};
  }
  // A position off the board never completes a hold.
  if (comptador_ < o_.decimesPressio || !casella.esCasella()) return {};
  timerPressio_ = false;
  pressioCompletada_ = true;
  Accions a{{T::AturarTimerPressio, {}}};
  if (o_.beeps) a.push_back({T::Beep, {}});
  a.push_back({T::Clic, casella});
  return a;
}

ModesRatoli::Accions ModesRatoli::TicEnCasella(bool sobrePanells, Casella casella) {
  if (!timerEnCasella_) return {};
  Accions a;
  if (!sobrePanells) {
    if (casellaDelRatoli_.esCasella()) a.push_back({T::RestaurarMarc, casellaDelRatoli_});
    clicFet_ = false;
    casellaDelRatoli_ = {};
    timerEnCasella_ = false;
    a.push_back({T::AturarTimerEnCasella, {}});
    return a;
  }
  if (!casella.esCasella() || !(casella == casellaDeRepos_)) {
    clicFet_ = false;
    if (!(casella == casellaDeRepos_)) ++generacio_;
  } else if (!clicFet_) {
    a.push_back({T::Activar, casella});
    clicFet_ = true;
  }
  casellaDeRepos_ = casella;
  casellaDelRatoli_ = casella;
  return a;
}

void ModesRatoli::deixarCasella(Accions &a) {
  if (!casellaDelRatoli_.esCasella() || !o_.marc || o_.escaneig) return;
  a.push_back({T::RestaurarMarc, casellaDelRatoli_});
  clicFet_ = false;
  if (o_.clicEnCasella && timerEnCasella_) {
    timerEnCasella_ = false;
    a.push_back({T::AturarTimerEnCasella, {}});
  }
}

ModesRatoli::Accions ModesRatoli::Moure(QPoint global, Casella casella, const InfoCasella &info,
                                        bool enRepos, bool lecturaPermesa) {
  if (global == darreraPosicio_) return {};
  Accions a;
  // F.2 The magnet pulls the pointer to the centre of the cell it enters; the cell is taken
  // as the pointer's, so the reading and the frame below do not fire for it.
  if (o_.iman && !o_.escaneig && casella.esCasella() && !(casella == casellaDelRatoli_)) {
    casellaDelRatoli_ = casella;
    a.push_back({T::CentrarPunter, casella});
  }
  if (o_.llegir || o_.marc) {
    if (!casella.esCasella()) {
      if (casellaDelRatoli_.esCasella()) a.push_back({T::RestaurarMarc, casellaDelRatoli_});
      clicFet_ = false;
      casellaDelRatoli_ = {};
      if (o_.clicEnCasella && timerEnCasella_) {
        timerEnCasella_ = false;
        a.push_back({T::AturarTimerEnCasella, {}});
      }
    } else if (!(casella == casellaDelRatoli_)) {
      deixarCasella(a);
      casellaDelRatoli_ = casella;
      // In rest mode only the cell that ends it is framed or read.
      if (enRepos && !info.reposar) return a;
      if (o_.marc && !o_.escaneig && info.emmarcable) {
        a.push_back({T::Emmarcar, casella});
        if (o_.clicEnCasella) {
          // The wait starts on entering: the click comes one interval later.
          timerEnCasella_ = true;
          casellaDeRepos_ = casella;
          clicFet_ = false;
          ++generacio_;
          a.push_back({T::IniciarTimerEnCasella, {}});
        }
      }
      if (o_.llegir && !o_.escaneig) {
        if (!o_.parlar || lecturaPermesa) a.push_back({T::Llegir, casella});
        // One reading skipped after a choice; the next cell is read again.
        if (o_.parlar) a.push_back({T::PermetreLectura, {}});
      }
    }
  }
  // Each cell entered waits one whole interval from the moment it is entered, so that the
  // progress line on it grows to full exactly at the click. The timer stops when the pointer
  // leaves the board; coming back to a cell starts it again, or the mode would stay dead until
  // switched off and on. Off the cells nothing is waited for.
  if (o_.clicEnCasella) {
    if (!casella.esCasella()) {
      if (casellaDeRepos_.esCasella()) {
        casellaDeRepos_ = {};
        clicFet_ = false;
        ++generacio_;
      }
    } else if (!timerEnCasella_ || !(casella == casellaDeRepos_)) {
      timerEnCasella_ = true;
      casellaDeRepos_ = casella;
      clicFet_ = false;
      ++generacio_;
      a.push_back({T::IniciarTimerEnCasella, {}});
    }
  }
  darreraPosicio_ = global;
  return a;
}

ModesRatoli::Accions ModesRatoli::MoureSobreBarraBotons() {
  Accions a;
  if (casellaDelRatoli_.esCasella()) a.push_back({T::RestaurarMarc, casellaDelRatoli_});
  if (o_.clicEnCasella && timerEnCasella_) {
    timerEnCasella_ = false;
    a.push_back({T::AturarTimerEnCasella, {}});
  }
  clicFet_ = false;
  casellaDelRatoli_ = {};
  return a;
}

bool ModesRatoli::ConsumirPressioCompletada() {
  const bool completada = pressioCompletada_;
  pressioCompletada_ = false;
  return completada;
}

std::optional<ModesRatoli::Espera> ModesRatoli::espera() const {
  if (timerPressio_ && casellaPremuda_.esCasella())
    return Espera{true, casellaPremuda_, generacio_};
  if (o_.clicEnCasella && timerEnCasella_ && !clicFet_ && casellaDeRepos_.esCasella())
    return Espera{false, casellaDeRepos_, generacio_};
  return std::nullopt;
}
