#pragma once

#include <QString>
#include <array>

#include "board/CellFont.h"
#include "board/TCasella.h"

// The one loaded board. Cells are indexed [column][row], both 1..kMaxGrid; row 0 holds the
// message bar's symbol slots (columns 1..21), which loading a board never touches.
struct TPlafo {
  static constexpr int kMaxGrid = 21;

  int Columns = 2;
  int Rows = 2;
  int FrameColor = 0;  // colour index 0..15 (a legacy board may hold any integer)
  CellFont GridFont;
  int Left = 305, Top = 117, Width = 632, Height = 452;

  bool CenterCaptions = false;
  bool WordWrap = false;
  bool ShowButtonBar = false;
  bool ShowMessageBar = false;
  bool WriteOnlyLettersOrWords = false;
  bool MenuEscriureTextALlegir = false;
  bool AlwaysVisible = false;
  bool SendToExternWindow = false;
  bool MenuPlaForcingBeOnTop = false;
  int MenuPlaPosition = 0;  // 0..8, see the window position menu

  QString NomFitxerActual;
  QString NomFitxerInicial;
  bool Carregant = false;

  TCasella &casella(int column, int row) { return Caselles[column][row]; }
  const TCasella &casella(int column, int row) const { return Caselles[column][row]; }
  // The cell with number `n` (1-based, row by row) on the current grid.
  TCasella &casellaNumero(int n);

  // Empties the texts of all cells of rows 1..21; frame colours and fonts stay.
  void netejarTextos();
  // Back to the state at creation: every text of rows 0..21 empty, grid 2 x 2.
  void reiniciar();

  // Cell numbers run row by row from 1 and depend on `columns`.
  static int NumeroDeCasella(int column, int row, int columns);
  static int ColumnaDeNumero(int number, int columns);
  static int FilaDeNumero(int number, int columns);

  static bool gridInRange(int columns, int rows) {
    return columns >= 1 && columns <= kMaxGrid && rows >= 1 && rows <= kMaxGrid;
  }

  // [column 0..21][row 0..21]; column 0 is never used.
  std::array<std::array<TCasella, kMaxGrid + 1>, kMaxGrid + 1> Caselles;
};
