/*
 * Maps 1-based cell numbers to grid positions and back, and empties cell texts for a new or reset
 * board.
 */
#include "board/TPlafo.h"

TCasella &TPlafo::casellaNumero(int n) {
  return Caselles[ColumnaDeNumero(n, Columns)][FilaDeNumero(n, Columns)];
}

void TPlafo::netejarTextos() {
  for (int c = 1; c <= kMaxGrid; ++c)
    for (int r = 1; r <= kMaxGrid; ++r) Caselles[c][r].clearTexts();
}

void TPlafo::reiniciar() {
  for (auto &column : Caselles)
    for (TCasella &cell : column) cell.clearTexts();
  Columns = 2;
  Rows = 2;
}

int TPlafo::NumeroDeCasella(int column, int row, int columns) {
  return (row - 1) * columns + column;
}

// With 4 columns, number 8 leaves rest 0 and so is column 4, while number 9 is column 1.
int TPlafo::ColumnaDeNumero(int number, int columns) {
  const int rest = number % columns;
  return rest == 0 ? columns : rest;
}

// With 4 columns, number 8 is row 2 and number 9 is row 3.
int TPlafo::FilaDeNumero(int number, int columns) {
  const int rest = number % columns;
  return rest == 0 ? number / columns : number / columns + 1;
}
