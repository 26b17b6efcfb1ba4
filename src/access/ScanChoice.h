#pragma once

#include "access/ScanEffect.h"

// What a press chooses while scanning runs (ClickEnEscaneigAutomatic and the line choice).
struct ScanChoice {
  enum class Kind {
    Res,             // nothing happens
    Linia,           // the highlighted line was chosen: `efectes` restore its cells
    LlegirMissatge,  // the message-bar line with "Llegir" enabled: read the message
    Boto,            // run the button-bar command at position `boto` (1..9)
    Casella,         // activate cell (column, row) through its picture element
    BarraMissatges,  // activate an element outside the board: activation reads the message
  };

  Kind kind = Kind::Res;
  int column = 0;
  int row = 0;
  int boto = 0;
  ScanEffects efectes;
};
