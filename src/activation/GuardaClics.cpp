/*
 * Each test compares an attempt with the remembered state and updates that state as a side effect,
 * so the order of calls matters.
 */
#include "activation/GuardaClics.h"

bool GuardaClics::MassaAviat(qint64 araMs) {
  const bool aviat = araMs < proximClicPermes_;
  proximClicPermes_ = araMs + intervalEntreClics_;
  return aviat;
}

bool GuardaClics::MateixaCasella(int column, int row) {
  if (column == ultimaColumna_ && row == ultimaFila_) return true;
  ultimaColumna_ = column;
  // The column is recorded even here; for example, slot (3,0) after (2,0) is refused but
  // remembered as column 3.
  if (ultimaFila_ == 0 && row == 0) return true;
  ultimaFila_ = row;
  return false;
}

bool GuardaClics::HeClicatButon(int number, bool nomesUnClic) {
  if (!nomesUnClic) return false;
  ultimaColumna_ = -1;
  ultimaFila_ = -1;
  if (number == ultimBotoClicat_) return true;
  ultimBotoClicat_ = number;
  return false;
}
