#pragma once

#include <QtGlobal>

// The guards that decide whether a choice counts: the minimum interval between activations and
// "one click in a row" for cells and for the commands that share the button bar.
class GuardaClics {
 public:
  // `araMs`: the tick count at start-up, before which no activation is refused.
  explicit GuardaClics(qint64 araMs) : proximClicPermes_(araMs) {}

  // "Interval entre clics"; 0 switches the test off.
  int IntervalEntreClics() const { return intervalEntreClics_; }
  void setIntervalEntreClics(int ms) { intervalEntreClics_ = ms < 0 ? 0 : ms; }
  qint64 ProximClicPermes() const { return proximClicPermes_; }

  // The interval test: every attempt, refused or not, moves the next permitted moment to
  // `araMs` + the interval; so a run of attempts closer than the interval is refused as a whole.
  // True when the attempt comes too early.
  bool MassaAviat(qint64 araMs);

  // "No permet més d'un clic seguit" switched: neither the last cell nor the last command.
  void Oblidar() { ultimaColumna_ = ultimaFila_ = ultimBotoClicat_ = -1; }
  // Every activation that reaches the one-click test forgets the last command.
  void OblidarUltimBoto() { ultimBotoClicat_ = -1; }
  // One click in a row for a cell (column 1..21, row 0..21; row 0 is the message bar).
  // Refuses the cell chosen last, and a second message-bar slot right after a first one.
  bool MateixaCasella(int column, int row);

  // `HeClicatButon`: with "one click in a row" on, refuses the command chosen last; every
  // guarded command lets the same cell be chosen again. Never refuses with the option off.
  bool HeClicatButon(int number, bool nomesUnClic);

  int UltimaColumna() const { return ultimaColumna_; }
  int UltimaFila() const { return ultimaFila_; }
  int UltimBotoClicat() const { return ultimBotoClicat_; }

 private:
  int intervalEntreClics_ = 0;
  qint64 proximClicPermes_ = 0;
  int ultimaColumna_ = -1;
  int ultimaFila_ = -1;
  int ultimBotoClicat_ = -1;
};
