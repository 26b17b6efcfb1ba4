#pragma once

#include <QString>

#include "board/CellFont.h"

// One cell of a board, or one symbol slot of the message bar (row 0).
struct TCasella {
  QString Picture;          // bare name (found in the board's folder) or full path
  QString Caption;          // a line break is one carriage return (U+000D)
  QString Read;             // text to speak, or a ".wav"/".mp3" file name
  QString Link;             // board to open; a "#" in it writes the cell to the message bar first
  QString SpecialFunction;  // tokens between angle brackets
  int FrameCellColor = 0;   // RGB as 0x00BBGGRR
  CellFont Font;
  QString Visible;          // hidden exactly when it is "false" (case counts)
  bool TeImatge = false;    // run time only: the picture was loaded and is shown

  bool visible() const { return Visible != QLatin1String("false"); }

  void clearTexts() {
    Picture.clear();
    Caption.clear();
    Read.clear();
    Link.clear();
    SpecialFunction.clear();
    Visible.clear();
  }
};
