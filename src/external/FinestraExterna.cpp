#include "external/FinestraExterna.h"

#include <QTimer>

#include "board/TCasella.h"
#include "external/EntornFinestraExterna.h"
#include "external/TeclesToken.h"
#include "platform/FinestresExternes.h"
#include "platform/Keysyms.h"

namespace {

const QString kEnviar = QStringLiteral("MenuEnviarTeclesAFinestraExterna");
const QString kWordPad = QStringLiteral("MenuEnviarCasellesFinestraTipusWordPad");
const QString kFixar = QStringLiteral("MenuFixarLaFinestraReceptora");
const QString kAjustar = QStringLiteral("MenuAjustarlagrandriadelafinestrareceptora");
const QString kFinAbans = QStringLiteral("MenuEnviarUnaTeclaFINAbansDEnviarLaTecla");
const QString kForcing = QStringLiteral("MenuForcingBeOnTop");

constexpr int kEsperaMs = 100;
constexpr int kPasEsperaActivaMs = 10;

// The window of the virtual-mouse program, another program's audio-level window, and the
// maker's related programs: the receiving window never becomes one of them.
const char16_t *const kTitolsExclosos[] = {
    u"Rata Virtual",
    u"Nivell d'entrada d'audio",
    u"Kesrad VOSTRIMAL",
    u"Morvek - VOSTRIMAL",
    u"MS Agent Text a Veu - Projecte Morvek 2003",
    u"SAPI 5.1 Text a Veu - Projecte Morvek 2005",
};

}  // namespace

FinestraExterna::FinestraExterna(EntornFinestraExterna &entorn, FinestresExternes &finestres,
                                 QTimer &timer)
    : entorn_(entorn), finestres_(finestres), timer_(timer) {
  timer_.setInterval(kIntervalMs);
}

void FinestraExterna::MenuEnviarTeclesAFinestraExternaClick() {
  // 1.
  if (!entorn_.Habilitat(kEnviar) && entorn_.Marcat(kEnviar)) entorn_.Marcar(kEnviar, false);
  const bool on = entorn_.Marcat(kEnviar);
  entorn_.setEnviant(on);
  if (on) {
    // 2.
    timer_.start();
    entorn_.Habilitar(kFinAbans, true);
    entorn_.Habilitar(kWordPad, true);
    return;
  }
  // 3.
  timer_.stop();
  finestres_.TornarCodisLliures();
  entorn_.Habilitar(kAjustar, false);
  entorn_.Habilitar(kFixar, false);
  entorn_.Marcar(kFixar, false);
  entorn_.Habilitar(kFinAbans, false);
  entorn_.Habilitar(kWordPad, false);
  entorn_.EscriureCaption();
  entorn_.EsperarMs(kEsperaMs);
  hWindowExtern_ = 0;
  // 4. (The board option and its key are the board-option command's.)
}

bool FinestraExterna::Exclosa(quint64 finestra) {
  if (entorn_.EsFinestraPropia(finestra)) return true;
  const QString title = finestres_.Titol(finestra);
  for (const char16_t *exclos : kTitolsExclosos)
    if (title.contains(QString::fromUtf16(exclos))) return true;
  return false;
}

void FinestraExterna::CercaHandleFinestra() {
  // 1.
  const quint64 f = finestres_.FinestraActiva();
  if (f == 0 || Exclosa(f)) return;
  // 2.
  if (!entorn_.Marcat(kFixar) && !finestres_.Titol(f).isEmpty()) hWindowExtern_ = f;
  if (hWindowExtern_ == 0) return;
  if (!finestres_.Existeix(hWindowExtern_)) {
    // A fixed window that has been closed: the next foreground window takes its place.
    hWindowExtern_ = 0;
    entorn_.Marcar(kFixar, false);
    return;
  }
  // 3. A fixed receiving window comes back in front of any other program.
  if (f != hWindowExtern_) finestres_.PortarAlDavant(hWindowExtern_);
  // 4.
  const QString title = finestres_.Titol(hWindowExtern_);
  const QString caption =
      title.startsWith(u"VOSTRIMAL") ? title : QStringLiteral("VOSTRIMAL - ") + title;
  entorn_.setTitol(caption);
  // 5.
  entorn_.Habilitar(kFixar, true);
  entorn_.Habilitar(kAjustar, true);
  // 6. X11 has no focused control of another program to note: keys go to the window, which
  // gives them to its own focused control.
}

// Every sending starts here. A receiving window that has been closed is forgotten, so that
// nothing is typed into whatever window took its place.
bool FinestraExterna::Preparar() {
  if (hWindowExtern_ == 0) return false;
  if (!finestres_.Existeix(hWindowExtern_)) {
    hWindowExtern_ = 0;
    return false;
  }
  finestres_.PortarAlDavant(hWindowExtern_);
  entorn_.EsperarMs(0);
  entorn_.EsperarMs(kEsperaMs);
  return true;
}

bool FinestraExterna::PremerToken(const QString &specialFunction, bool nomesTecla, bool *refusat) {
  *refusat = false;
  const TeclesToken::Fila *fila =
      TeclesToken::Buscar(specialFunction, nomesTecla ? TeclesToken::Via::EnviarTecla
                                                      : TeclesToken::Via::EnviarTeclaOText);
  if (!fila) return false;
  // Alt+F4 goes to the foreground window: never to the board itself.
  if (fila->tancaLaFinestra) {
    const quint64 davant = finestres_.FinestraActiva();
    if (davant == 0 || entorn_.EsFinestraPropia(davant)) {
      *refusat = true;
      return true;
    }
  }
  finestres_.PremerTecles(fila->Tecles());
  return true;
}

void FinestraExterna::PortarPrincipalSiCal() {
  if (entorn_.Marcat(kForcing)) finestres_.PortarAlDavant(entorn_.FinestraPrincipal());
}

bool FinestraExterna::EnviarTecla(const TCasella &cell) {
  bool enviada = false;
  if (Preparar()) {
    bool refusat = false;
    enviada = PremerToken(cell.SpecialFunction, true, &refusat) && !refusat;
  }
  PortarPrincipalSiCal();
  return enviada;
}

void FinestraExterna::EnviarTeclaOText(const TCasella &cell, const QString &text) {
  if (Preparar()) {
    bool refusat = false;
    if (!PremerToken(cell.SpecialFunction, false, &refusat)) {
      if (entorn_.Marcat(kFinAbans)) finestres_.PremerTecles({Keysym::End});
      finestres_.EscriureText(text);
    }
  }
  entorn_.HabilitarComandesBarra();
  PortarPrincipalSiCal();
}

void FinestraExterna::EnganxarImatge(int column, int row) {
  if (hWindowExtern_ != 0 && !finestres_.Existeix(hWindowExtern_)) hWindowExtern_ = 0;
  if (hWindowExtern_ == 0) {
    PortarPrincipalSiCal();
    return;
  }
  // 1, 2.
  if (!entorn_.CopiarImatgeCasella(column, row)) {
    entorn_.MostrarError(
        QStringLiteral("No s'ha pogut posar la imatge de la casella al porta-retalls."));
    return;
  }
  // 3.
  finestres_.PortarAlDavant(hWindowExtern_);
  entorn_.EsperarMs(0);
  // 4. X11 has no paste message to send to a control: the WordPad-type option presses the
  // paste keys of such programs instead.
  entorn_.EsperarMs(kEsperaMs);
  if (entorn_.Marcat(kWordPad)) {
    finestres_.PremerTecles({Keysym::ControlL, Keysym::Lletra('v')});
  } else {
    finestres_.PremerTecles(TeclesToken::TeclesDe(TeclaExterna::ShiftInsert));
    entorn_.EsperarMs(kEsperaMs);
  }
  finestres_.PremerTecles({Keysym::End});
  PortarPrincipalSiCal();
}

// The window manager activates the window when it handles the request: the keys that follow
// wait for that, a tenth of a second at most.
void FinestraExterna::PortarFinestraExternaAlDavant() {
  if (hWindowExtern_ != 0 && !finestres_.Existeix(hWindowExtern_)) hWindowExtern_ = 0;
  if (hWindowExtern_ == 0) return;
  finestres_.PortarAlDavant(hWindowExtern_);
  entorn_.EsperarMs(0);
  for (int ms = 0; ms < kEsperaMs && finestres_.FinestraActiva() != hWindowExtern_;
       ms += kPasEsperaActivaMs)
    entorn_.EsperarMs(kPasEsperaActivaMs);
}

// Keys meant for the receiving window are never pressed without one: they would land in
// whatever window has the keyboard, the board's own text box included.
void FinestraExterna::PremerTecles(TeclaExterna tecles) {
  if (hWindowExtern_ == 0) return;
  finestres_.PremerTecles(TeclesToken::TeclesDe(tecles));
}

void FinestraExterna::PremerTeclaVirtual(int codi, bool premuda) {
  if (hWindowExtern_ == 0) return;
  const quint32 keysym = TeclesToken::KeysymDeCodiVirtual(codi);
  if (keysym != 0) finestres_.PremerTecla(keysym, premuda);
}

void FinestraExterna::TancarFinestraExterna() {
  if (hWindowExtern_ == 0 || hWindowExtern_ == entorn_.FinestraPrincipal() ||
      entorn_.EsFinestraPropia(hWindowExtern_))
    return;
  finestres_.PortarAlDavant(hWindowExtern_);
  finestres_.Tancar(hWindowExtern_);
}

void FinestraExterna::MenuAjustarFinestraReceptoraClick() {
  if (!entorn_.Marcat(kEnviar)) return;
  const QSize maxim = finestres_.MidaMaximitzada();
  const QRect principal = entorn_.RectanglePrincipal();
  entorn_.MoureFinestraPrincipal(
      QPoint((maxim.width() - principal.width()) / 2, maxim.height() - principal.height()));
  if (hWindowExtern_ == 0 || !finestres_.Existeix(hWindowExtern_)) return;
  const QRect receptora = finestres_.RectangleExterior(hWindowExtern_);
  const QRect lloc((maxim.width() - receptora.width()) / 2, 0, receptora.width(),
                   maxim.height() - principal.height());
  // Twice, as some window managers apply a move and a resize one after the other; the second
  // time the window is also shown.
  finestres_.Colocar(hWindowExtern_, lloc);
  finestres_.Colocar(hWindowExtern_, lloc);
  finestres_.PortarAlDavant(hWindowExtern_);
}
