#pragma once

#include <QtGlobal>

#include "access/ScanChoice.h"
#include "access/ScanEffect.h"
#include "access/ScanInputs.h"
#include "access/ScanToggle.h"

// The scanning state and its rules: the step (CanviLlocEscaneig), the choice
// (ClickEnEscaneigAutomatic and the line choice) and switching scanning on and off. It holds
// no widget and no device: every rule reads plain inputs and returns plain effects, which the
// controller and the main window carry out.
class ScanState {
 public:
  // The number of command buttons on the button-bar line.
  static constexpr int kBotons = 9;

  bool MenuEscaneigAutomatic = false;  // scanning is on (the menu item's tick)
  bool FaseVertical = true;            // each step moves to the next line
  int LiniaEscaneig = -1;              // -1 before the first step
  int ColumnaEscaneig = 0;             // 0 while a whole line is highlighted
  int NombreLinies = 0;                // recomputed at every step
  bool PausaEscaneig = false;          // paused by a click (pause-on-click option)
  bool ClicEnCurs = false;             // a cell was activated at mouse down; button still down
  bool NoCanviarDeLloc = false;        // stay on the remembered cell for one more tick
  int ColumnaNoCanviar = 0;            // the remembered cell, (0, 0) when there is none
  int FilaNoCanviar = 0;
  bool LecturaPermesa = true;            // the reading under the pointer may speak
  qint64 ProximCanviEscaneigPermes = 0;  // switching on or off is refused before this (ms)

  // Back before the first line.
  void ReiniciarPosicioEscaneig();

  // One step of the scan. Nothing happens while right-held scanning waits for the button.
  ScanEffects CanviLlocEscaneig(const ScanInputs &in);

  // Choose what is highlighted. In directed scanning the caller then makes one more step
  // when PasDespresDeTriar says so.
  ScanChoice ClickEnEscaneigAutomatic(const ScanInputs &in);
  bool PasDespresDeTriar(const ScanOptions &opcions) const;

  // Choose the highlighted line; the next step goes to its first scannable position.
  ScanChoice PanelLineaClicCanviVerticalAHoritzontal(const ScanInputs &in);

  // Switch scanning on or off at `nowMs` (monotonic clock).
  ScanToggle ActivarEscaneigAutomatic(const ScanInputs &in, qint64 nowMs);

  // The timer tick, in three parts around the wait for speech: whether the tick does anything
  // at all, whether it beeps and brings the window forward, and then its step.
  bool TickActiu() const { return !ClicEnCurs && !PausaEscaneig; }
  static bool BeepAlTick(const ScanInputs &in);
  static bool PortarAlDavantAlTick(const ScanOptions &opcions);
  ScanEffects PasDelTick(const ScanInputs &in);

  // Activation's "<NO HE DE CANVIAR DE LLOC>": the next tick highlights this cell again.
  void MarcarNoCanviarDeLloc(int column, int row);

  // Scanning runs and stands on the message bar's line.
  bool ALaLiniaDelMissatge(const ScanInputs &in) const;

  // Linear mode's arrows (SwitchHooks::Esquerra, Amunt, Avall): the highlight moves one place
  // and nothing is read. The pointer goes where a step of directed scanning puts it, so that
  // "choose" is never taken for the right half of the window.
  ScanEffects MoureAmbFletxa(int event, const ScanInputs &in);

  // Linear mode's jump keys: index 0..9 for the keys 0 to 9, 10..35 for A to Z, numbering the
  // buttons first (when the bar is shown), then the cells row by row. `clic`: the target is on
  // the board and a click at the pointer, which the effects put on it, chooses it. A key
  // beyond the board changes nothing at all.
  struct Salt {
    ScanEffects efectes;
    bool clic = false;
  };
  Salt MouremPerTecla(int index, const ScanInputs &in);

 private:
  struct Linies;
  // False when there is nowhere to stop: the step ends with nothing highlighted.
  bool pasLinial(const ScanInputs &in, const Linies &l, ScanEffects &out);
  void pasLiniaICasella(const ScanInputs &in, const Linies &l, ScanEffects &out);
  void ressaltarLinia(const ScanInputs &in, const Linies &l, ScanEffects &out) const;
  void restaurarLinia(const Linies &l, ScanEffects &out) const;
  void colocarPunter(const ScanInputs &in, ScanEffects &out) const;
};
