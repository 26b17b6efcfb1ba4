#include "access/ScanState.h"

#include <algorithm>

#include "access/PointerPlacement.h"
#include "access/ScanCells.h"
#include "access/ScanTiming.h"

using Kind = ScanEffect::Kind;

// The lines of the screen for one step: line 0 is the button bar when it is shown, then the
// rows of the board (the row of line L is L + d), then the message bar when it is shown.
struct ScanState::Linies {
  const TPlafo &plafo;
  bool barraBotons;
  bool barraMissatges;
  int d;
  int liniaMissatge;  // the message bar's line when the bar is shown

  explicit Linies(const ScanInputs &in)
      : plafo(*in.plafo),
        barraBotons(in.opcions.MenuVeureBarraDeBotons),
        barraMissatges(in.opcions.MenuEscriureElMissatge),
        d(barraBotons ? 0 : 1),
        liniaMissatge(plafo.Rows + (barraBotons ? 1 : 0)) {}

  bool esLiniaDeBotons(int linia) const { return barraBotons && linia == 0; }
  bool esLiniaDeMissatge(int linia) const { return barraMissatges && linia == liniaMissatge; }
  int fila(int linia) const { return linia + d; }
  // Frames exist only inside the board; the message-bar line and stale positions left by a
  // smaller board have none.
  bool dinsDelPlafo(int column, int row) const {
    return column >= 1 && row >= 1 && column <= plafo.Columns && row <= plafo.Rows;
  }
  bool escanejable(int column, int row) const {
    return ScanCells::CasellaEscanejable(plafo, column, row);
  }
  bool liniaAmbCasellaEscanejable(int linia) const {
    for (int column = 1; column <= plafo.Columns; ++column)
      if (escanejable(column, fila(linia))) return true;
    return false;
  }
};

void ScanState::ReiniciarPosicioEscaneig() {
  FaseVertical = true;
  ColumnaEscaneig = 0;
  LiniaEscaneig = -1;
}

ScanEffects ScanState::CanviLlocEscaneig(const ScanInputs &in) {
  ScanEffects out;
  const ScanOptions &o = in.opcions;
  const Linies l(in);

  // A.1 Right-held scanning stands still while the right button is up.
  if (o.MenuEscaneigAutomaticActivatAmbClicDretPremut && !in.botoDretPremut) return out;

  // A.2 Only the highlighted cells will be shown.
  if (o.MenuEnEscaneigNomesMostrarCasellaActiva) out.append(ScanEffect::of(Kind::AmagarCaselles));

  // A.3
  if (o.MenuSenseEscaneigVertical) {
    // B.3 Nothing to offer: no reading, and the reading under the pointer stays as it was.
    if (!pasLinial(in, l, out)) return out;
  } else {
    pasLiniaICasella(in, l, out);
  }

  // A.4 Read the highlighted cell aloud.
  const bool unaCasella = o.MenuSenseEscaneigVertical || !FaseVertical;
  if (o.MenuLlegirFitxaOnEsTrobaElMouse && unaCasella && !l.esLiniaDeBotons(LiniaEscaneig) &&
      l.dinsDelPlafo(ColumnaEscaneig, l.fila(LiniaEscaneig))) {
    const TCasella &cell = l.plafo.casella(ColumnaEscaneig, l.fila(LiniaEscaneig));
    const QString text = ScanCells::TextDeLectura(
        cell, o.MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption);
    if (!text.isEmpty()) {
      ScanEffect read =
          ScanEffect::cell(Kind::LlegirCasella, ColumnaEscaneig, l.fila(LiniaEscaneig));
      read.text = text;
      out.append(read);
    }
  }

  // A.5
  LecturaPermesa = true;
  return out;
}

bool ScanState::pasLinial(const ScanInputs &in, const Linies &l, ScanEffects &out) {
  const ScanOptions &o = in.opcions;

  // B.1 The message bar is always a line here; the no-message-bar option wraps before it.
  if (LiniaEscaneig == -1) LiniaEscaneig = 0;
  NombreLinies = l.plafo.Rows + (l.barraBotons ? 1 : 0) + (l.barraMissatges ? 1 : 0);
  const bool saltarMissatge = l.barraMissatges && o.MenuEscaneigNopassarBarraEscriureElMissatge;
  const int darreraLinia = saltarMissatge ? NombreLinies - 2 : NombreLinies - 1;

  // B.2 Restore the position being left. The button bar's panels are restored too, or the
  // last button would stay highlighted beside the next cell; the pointer placement colours
  // them again while the scan stays on the bar.
  if (l.esLiniaDeBotons(LiniaEscaneig))
    out.append(ScanEffect::of(Kind::RestaurarPanells));
  else if (ColumnaEscaneig > 0 && l.dinsDelPlafo(ColumnaEscaneig, l.fila(LiniaEscaneig)))
    out.append(ScanEffect::cell(Kind::RestaurarMarc, ColumnaEscaneig, l.fila(LiniaEscaneig)));

  // B.3 Nowhere to stop: the search below would never end. A message bar that the scan
  // passes over is no place to stop either.
  const bool missatgeAbastable = l.barraMissatges && !saltarMissatge;
  if (!l.barraBotons && !missatgeAbastable && !ScanCells::HiHaCasellaEscanejable(l.plafo))
    return false;

  // B.4
  for (;;) {
    const int llargada = l.esLiniaDeBotons(LiniaEscaneig)     ? kBotons
                         : l.esLiniaDeMissatge(LiniaEscaneig) ? 1
                                                              : l.plafo.Columns;
    const int anterior = ColumnaEscaneig;
    ++ColumnaEscaneig;
    if (l.esLiniaDeBotons(LiniaEscaneig) && anterior == 2 && !o.MenuMissatgeEscrit)
      ColumnaEscaneig = 4;  // "Última" is passed over
    if (ColumnaEscaneig > llargada) {
      ColumnaEscaneig = 1;
      // A line beyond the last one (left by a bar or option switched off meanwhile) wraps too.
      LiniaEscaneig = LiniaEscaneig >= darreraLinia ? 0 : LiniaEscaneig + 1;
    }
    if (l.esLiniaDeBotons(LiniaEscaneig) || l.esLiniaDeMissatge(LiniaEscaneig)) break;
    if (l.escanejable(ColumnaEscaneig, l.fila(LiniaEscaneig))) break;
  }

  // B.5
  if (!l.esLiniaDeBotons(LiniaEscaneig) && !l.esLiniaDeMissatge(LiniaEscaneig)) {
    const int row = l.fila(LiniaEscaneig);
    out.append(ScanEffect::cell(Kind::ResaltarMarc, ColumnaEscaneig, row));
    if (o.MenuEnEscaneigNomesMostrarCasellaActiva)
      out.append(ScanEffect::cell(Kind::MostrarCasella, ColumnaEscaneig, row));
  }

  // B.6
  colocarPunter(in, out);
  return true;
}

void ScanState::pasLiniaICasella(const ScanInputs &in, const Linies &l, ScanEffects &out) {
  const ScanOptions &o = in.opcions;

  // C.1 The message bar is a line unless the scan must not pass it.
  const bool missatgeEsLinia = l.barraMissatges && !o.MenuEscaneigNopassarBarraEscriureElMissatge;
  NombreLinies = l.plafo.Rows + (l.barraBotons ? 1 : 0) + (missatgeEsLinia ? 1 : 0);

  if (FaseVertical) {
    // C.2.1 Restore the line being left.
    restaurarLinia(l, out);

    // C.2.2
    LiniaEscaneig = (LiniaEscaneig + 1) % NombreLinies;

    // C.2.3 Skip lines with nothing to offer. The message-bar test reads only whether the bar
    // is shown, so with the no-message-bar option the last row of cells stops the search.
    const bool buscar =
        ScanCells::HiHaCasellaEscanejable(l.plafo) || l.barraBotons || l.barraMissatges;
    if (!l.esLiniaDeBotons(LiniaEscaneig) && buscar) {
      for (int tried = 0; tried < NombreLinies; ++tried) {
        if (l.liniaAmbCasellaEscanejable(LiniaEscaneig)) break;
        if (l.esLiniaDeBotons(LiniaEscaneig)) break;
        if (l.barraMissatges && LiniaEscaneig == NombreLinies - 1) break;
        LiniaEscaneig = (LiniaEscaneig + 1) % NombreLinies;
      }
    }

    // C.2.4
    ressaltarLinia(in, l, out);
  } else {
    const bool liniaDeBotons = l.esLiniaDeBotons(LiniaEscaneig);
    const int row = l.fila(LiniaEscaneig);

    // C.3.1 Restore the position being left.
    if (ColumnaEscaneig >= 1) {
      if (liniaDeBotons)
        out.append(ScanEffect::of(Kind::RestaurarPanells));
      else if (l.dinsDelPlafo(ColumnaEscaneig, row))
        out.append(ScanEffect::cell(Kind::RestaurarMarc, ColumnaEscaneig, row));
    } else {
      out.append(ScanEffect::of(Kind::RestaurarPanells));
    }

    // C.3.2 "Última" is offered only in text mode or when sending to another window.
    const int anterior = ColumnaEscaneig;
    ++ColumnaEscaneig;
    if (liniaDeBotons && anterior == 2 && !o.MenuMissatgeEscrit &&
        !o.MenuEnviarTeclesAFinestraExterna)
      ColumnaEscaneig = 4;

    if (!liniaDeBotons) {
      // C.3.3
      while (ColumnaEscaneig <= l.plafo.Columns && !l.escanejable(ColumnaEscaneig, row))
        ++ColumnaEscaneig;
      // C.3.4
      if (ColumnaEscaneig >= 1 && ColumnaEscaneig <= l.plafo.Columns) {
        out.append(ScanEffect::cell(Kind::ResaltarMarc, ColumnaEscaneig, row));
        if (o.MenuEnEscaneigNomesMostrarCasellaActiva &&
            l.plafo.casella(ColumnaEscaneig, row).visible())
          out.append(ScanEffect::cell(Kind::MostrarCasella, ColumnaEscaneig, row));
      }
    }

    // C.3.5 A line passed without a choice sends the scan back to the top, not to the next
    // line; line 0 is highlighted even when it is an empty row.
    const int llargada = liniaDeBotons ? kBotons : l.plafo.Columns;
    if (ColumnaEscaneig > llargada) {
      FaseVertical = true;
      ColumnaEscaneig = 0;
      LiniaEscaneig = 0;
      ressaltarLinia(in, l, out);
    }
  }

  // C.4
  colocarPunter(in, out);
}

void ScanState::restaurarLinia(const Linies &l, ScanEffects &out) const {
  if (LiniaEscaneig >= 0 && !l.esLiniaDeBotons(LiniaEscaneig)) {
    const int row = l.fila(LiniaEscaneig);
    for (int column = 1; column <= l.plafo.Columns; ++column)
      if (l.dinsDelPlafo(column, row))
        out.append(ScanEffect::cell(Kind::RestaurarMarc, column, row));
  } else {
    out.append(ScanEffect::of(Kind::RestaurarPanells));
  }
}

void ScanState::ressaltarLinia(const ScanInputs &in, const Linies &l, ScanEffects &out) const {
  if (l.esLiniaDeBotons(LiniaEscaneig)) {
    out.append(ScanEffect::of(Kind::ResaltarPanells));
    return;
  }
  // The message-bar line has no frames: the pointer alone marks it.
  const int row = l.fila(LiniaEscaneig);
  for (int column = 1; column <= l.plafo.Columns; ++column) {
    if (!l.dinsDelPlafo(column, row)) continue;
    out.append(ScanEffect::cell(Kind::ResaltarMarc, column, row));
    if (in.opcions.MenuEnEscaneigNomesMostrarCasellaActiva &&
        l.plafo.casella(column, row).visible())
      out.append(ScanEffect::cell(Kind::MostrarCasella, column, row));
  }
}

void ScanState::colocarPunter(const ScanInputs &in, ScanEffects &out) const {
  PointerPlacement::Posicio posicio;
  posicio.linial = in.opcions.MenuSenseEscaneigVertical;
  posicio.barraBotons = in.opcions.MenuVeureBarraDeBotons;
  posicio.dirigit = in.opcions.MenuEscaneigDirigit;
  posicio.FaseVertical = FaseVertical;
  posicio.LiniaEscaneig = LiniaEscaneig;
  posicio.ColumnaEscaneig = ColumnaEscaneig;
  const PointerPlacement placement = PointerPlacement::Calcular(posicio, in.geometria);

  ScanEffect move = ScanEffect::of(Kind::MoureRatoli);
  move.punt = placement.punt;
  out.append(move);
  switch (placement.panells) {
    case PointerPlacement::Panells::Intactes:
      break;
    case PointerPlacement::Panells::Tots:
      out.append(ScanEffect::of(Kind::ResaltarPanells));
      break;
    case PointerPlacement::Panells::Un: {
      ScanEffect one = ScanEffect::of(Kind::ResaltarNomesPanell);
      one.posicio = placement.panell;
      out.append(one);
      break;
    }
  }
}

ScanChoice ScanState::ClickEnEscaneigAutomatic(const ScanInputs &in) {
  // C.1 A line is highlighted: choose it.
  if (ColumnaEscaneig == 0) return PanelLineaClicCanviVerticalAHoritzontal(in);

  const Linies l(in);
  ScanChoice choice;
  if (LiniaEscaneig < 0) return choice;
  // C.2 The button bar's line runs a command.
  if (l.esLiniaDeBotons(LiniaEscaneig)) {
    choice.kind = ScanChoice::Kind::Boto;
    choice.boto = ColumnaEscaneig;
    return choice;
  }
  // C.2, C.3 A cell; a position outside the board is the message bar for activation.
  choice.column = ColumnaEscaneig;
  choice.row = l.fila(LiniaEscaneig);
  choice.kind = l.dinsDelPlafo(choice.column, choice.row) ? ScanChoice::Kind::Casella
                                                          : ScanChoice::Kind::BarraMissatges;
  return choice;
}

bool ScanState::PasDespresDeTriar(const ScanOptions &o) const {
  // C.4 Directed scanning steps after every choice, unless the highlight stays on the cell.
  if (!o.MenuEscaneigDirigit || !MenuEscaneigAutomatic) return false;
  return !(o.MenuAlClicarNoIniciaPosicioMouse && ColumnaEscaneig != 0);
}

ScanChoice ScanState::PanelLineaClicCanviVerticalAHoritzontal(const ScanInputs &in) {
  ScanChoice choice;
  if (!MenuEscaneigAutomatic) return choice;
  const ScanOptions &o = in.opcions;
  const Linies l(in);

  // D.1 On the message bar's line, choosing it reads the message.
  const bool missatgeEsLinia = l.barraMissatges && !o.MenuEscaneigNopassarBarraEscriureElMissatge;
  if (missatgeEsLinia && o.botoLlegirActiu && LiniaEscaneig == l.liniaMissatge) {
    choice.kind = ScanChoice::Kind::LlegirMissatge;
    return choice;
  }
  // D.2
  if (LiniaEscaneig == -1) return choice;
  // D.3 ColumnaEscaneig stays 0: the next step finds the line's first scannable position.
  FaseVertical = false;
  choice.kind = ScanChoice::Kind::Linia;
  // D.4 On the button bar the panels keep the highlight until the next step.
  if (!l.esLiniaDeBotons(LiniaEscaneig)) {
    const int row = l.fila(LiniaEscaneig);
    for (int column = 1; column <= l.plafo.Columns; ++column)
      if (l.dinsDelPlafo(column, row))
        choice.efectes.append(ScanEffect::cell(Kind::RestaurarMarc, column, row));
  }
  return choice;
}

ScanToggle ScanState::ActivarEscaneigAutomatic(const ScanInputs &in, qint64 nowMs) {
  ScanToggle t;
  const ScanOptions &o = in.opcions;

  // A.1
  PausaEscaneig = false;

  // A.2 Hidden cells count here: only content decides.
  if (!ScanCells::TeContingutPerEscanejar(*in.plafo)) {
    t.outcome = ScanToggle::Outcome::SenseContingut;
    return t;
  }

  // A.3
  t.restorePanels = true;
  // A.4
  t.rememberPointer = !MenuEscaneigAutomatic;
  // A.5
  t.switchOffTabletSwap = o.MenuIntercanviarBarraMissatgesILaDeBotons;
  t.switchOffHoldInCell = o.MenuClicALEstarElMouseDownEnUnaCasella;
  t.uncheckEditWithLeftClick = true;

  // A.6 Every refused attempt pushes the next permitted moment further away.
  if (nowMs < ProximCanviEscaneigPermes) {
    ProximCanviEscaneigPermes = nowMs + 150;
    t.outcome = ScanToggle::Outcome::Bloquejat;
    return t;
  }

  if (MenuEscaneigAutomatic) {
    // A.7
    t.outcome = ScanToggle::Outcome::Desactivat;
    t.defaultCursor = o.MenuDesapareixerElCursor;
    t.stopLevelInput = o.MenuClicActivatPerUnSo;
    t.stopStereoInput = o.MenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDeSo;
    t.stopKeyHook = o.MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla;
    MenuEscaneigAutomatic = false;
    t.hidePanelLinea = true;
    t.removeHooks = o.MenuEscaneigDirigit;
    t.enableEdits = true;
  } else {
    // A.8
    t.outcome = ScanToggle::Outcome::Activat;
    t.switchOffDragDrop = o.MenuPermetEdiciArrossegarIDeixar;
    t.scanCursor = o.MenuDesapareixerElCursor;
    t.startLevelInput = o.MenuClicActivatPerUnSo;
    t.startStereoInput = !o.MenuClicActivatPerUnSo &&
                         o.MenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDeSo &&
                         o.MenuEscaneigDirigit;
    t.startKeyHook = o.MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla &&
                     !o.MenuEnviarTeclesAFinestraExterna && !o.MenuEscaneigDirigit;
    MenuEscaneigAutomatic = true;
    t.intervalMs = ScanTiming::IntervalMs(o.TextDecimesScan);
    ColumnaEscaneig = 0;
    LiniaEscaneig = -1;
    if (!o.MenuSenseEscaneigVertical) {
      t.showPanelLinea = true;
      FaseVertical = true;
    }
    t.startTimer = !o.MenuEscaneigDirigit;
    t.disableEdits = true;
    // A.10
    t.installHooksAndStep = o.MenuEscaneigDirigit;
  }
  return t;
}

bool ScanState::BeepAlTick(const ScanInputs &in) {
  // B.3 A single-cell board never beeps.
  return in.opcions.MenuEnEscaneigFerSonarUnBeep &&
         !(in.plafo->Columns == 1 && in.plafo->Rows == 1);
}

bool ScanState::PortarAlDavantAlTick(const ScanOptions &o) {
  // B.2 So that key presses reach the program.
  return o.MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla &&
         !o.MenuEnviarTeclesAFinestraExterna && !o.MenuEscaneigDirigit;
}

ScanEffects ScanState::PasDelTick(const ScanInputs &in) {
  ScanEffects out;
  const Linies l(in);
  // B.6 Stay on the chosen cell for one more interval.
  if (NoCanviarDeLloc) {
    NoCanviarDeLloc = false;
    if (l.dinsDelPlafo(ColumnaNoCanviar, FilaNoCanviar))
      out.append(ScanEffect::cell(Kind::ResaltarMarc, ColumnaNoCanviar, FilaNoCanviar));
    return out;
  }
  // B.7
  if (ColumnaNoCanviar > 0 && FilaNoCanviar > 0) {
    if (l.dinsDelPlafo(ColumnaNoCanviar, FilaNoCanviar))
      out.append(ScanEffect::cell(Kind::RestaurarMarc, ColumnaNoCanviar, FilaNoCanviar));
    ColumnaNoCanviar = 0;
    FilaNoCanviar = 0;
  }
  out.append(CanviLlocEscaneig(in));
  return out;
}

void ScanState::MarcarNoCanviarDeLloc(int column, int row) {
  NoCanviarDeLloc = true;
  ColumnaNoCanviar = column;
  FilaNoCanviar = row;
}

bool ScanState::ALaLiniaDelMissatge(const ScanInputs &in) const {
  return MenuEscaneigAutomatic && Linies(in).esLiniaDeMissatge(LiniaEscaneig);
}

ScanEffects ScanState::MoureAmbFletxa(int event, const ScanInputs &in) {
  ScanEffects out;
  const ScanOptions &o = in.opcions;
  const Linies l(in);

  // C.5.1
  NombreLinies = l.plafo.Rows + (l.barraBotons ? 1 : 0) + (l.barraMissatges ? 1 : 0);

  // C.5.2 Restore the position being left; the button bar's panel too, or it would stay
  // highlighted beside the new position.
  if (l.esLiniaDeBotons(LiniaEscaneig))
    out.append(ScanEffect::of(Kind::RestaurarPanells));
  else if (ColumnaEscaneig > 0 && l.dinsDelPlafo(ColumnaEscaneig, l.fila(LiniaEscaneig)))
    out.append(ScanEffect::cell(Kind::RestaurarMarc, ColumnaEscaneig, l.fila(LiniaEscaneig)));

  // C.5.3
  switch (event) {
    case 3: {  // left
      const int anterior = ColumnaEscaneig;
      --ColumnaEscaneig;
      const bool botons = l.esLiniaDeBotons(LiniaEscaneig);
      if (botons && anterior == 4 && !o.MenuMissatgeEscrit) ColumnaEscaneig = 2;  // "Última"
      if (ColumnaEscaneig < 1)
        ColumnaEscaneig = botons ? 7 : l.esLiniaDeMissatge(LiniaEscaneig) ? 1 : l.plafo.Columns;
      break;
    }
    case 4:  // up
      --LiniaEscaneig;
      if (LiniaEscaneig < 0) {
        LiniaEscaneig = NombreLinies - 1;
        if (l.barraMissatges) ColumnaEscaneig = 1;
      }
      break;
    case 5:  // down
      ++LiniaEscaneig;
      if (LiniaEscaneig == NombreLinies - 1 && l.barraMissatges) ColumnaEscaneig = 1;
      if (LiniaEscaneig > NombreLinies - 1) LiniaEscaneig = 0;
      break;
    default:
      return out;
  }
  if (event != 3 && l.barraBotons) {
    const int maxim = l.esLiniaDeBotons(LiniaEscaneig) ? 7 : l.plafo.Columns;
    ColumnaEscaneig = std::min(ColumnaEscaneig, maxim);
  }

  // C.5.4, C.5.5
  const int row = l.fila(LiniaEscaneig);
  const bool casella = !l.esLiniaDeBotons(LiniaEscaneig) && ColumnaEscaneig > 0 &&
                       l.dinsDelPlafo(ColumnaEscaneig, row);
  if (casella) out.append(ScanEffect::cell(Kind::ResaltarMarc, ColumnaEscaneig, row));
  if (o.MenuEnEscaneigNomesMostrarCasellaActiva) {
    out.append(ScanEffect::of(Kind::AmagarCaselles));
    if (casella) out.append(ScanEffect::cell(Kind::MostrarCasella, ColumnaEscaneig, row));
  }

  // C.5.6 On the button bar the pointer placement colours the button the highlight is on.
  colocarPunter(in, out);
  return out;
}

ScanState::Salt ScanState::MouremPerTecla(int index, const ScanInputs &in) {
  Salt salt;
  const Linies l(in);
  if (index < 0 || l.plafo.Columns < 1) return salt;

  // D.4 Buttons first, then the cells row by row.
  int linia = 0;
  int columna = 0;
  if (l.barraBotons) {
    if (index <= kBotons - 1) {
      columna = index + 1;
    } else {
      const int k = index - kBotons;
      linia = k / l.plafo.Columns + 1;
      columna = k % l.plafo.Columns + 1;
    }
  } else {
    linia = index / l.plafo.Columns;
    columna = index % l.plafo.Columns + 1;
  }
  // D.5 A key beyond the board leaves the highlight where it is.
  if (linia > l.plafo.Rows - l.d) return salt;

  // D.2, D.3
  NombreLinies = l.plafo.Rows + (l.barraBotons ? 1 : 0) + (l.barraMissatges ? 1 : 0);
  if (l.esLiniaDeBotons(LiniaEscaneig))
    salt.efectes.append(ScanEffect::of(Kind::RestaurarPanells));
  else if (ColumnaEscaneig > 0 && l.dinsDelPlafo(ColumnaEscaneig, l.fila(LiniaEscaneig)))
    salt.efectes.append(
        ScanEffect::cell(Kind::RestaurarMarc, ColumnaEscaneig, l.fila(LiniaEscaneig)));
  LiniaEscaneig = linia;
  ColumnaEscaneig = columna;

  // D.6
  if (!l.esLiniaDeBotons(linia))
    salt.efectes.append(ScanEffect::cell(Kind::ResaltarMarc, columna, l.fila(linia)));

  // D.7 The centre of the target, where the click lands (not directed scanning's place at
  // the line's left).
  ScanInputs centre = in;
  centre.opcions.MenuSenseEscaneigVertical = true;
  centre.opcions.MenuEscaneigDirigit = false;
  colocarPunter(centre, salt.efectes);
  salt.clic = true;
  return salt;
}
