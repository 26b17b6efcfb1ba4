#pragma once

#include <QList>
#include <QPoint>
#include <array>

#include "access/ScanEffect.h"
#include "board/TPlafo.h"

// How scanning has left the cells' frames and the button-bar panels: which frames wear the
// scanning look (ResaltarMarc: GruixMarcEscaneig, ColorMarcEscaneig), which panels the highlight
// colour, and which cells the only-active-cell option has hidden. The board widget paints from
// it; activation, the mouse modes and the eye tracker change frames through the same calls.
class ScanHighlight {
 public:
  ScanHighlight() { reiniciarCaselles(); }

  void ResaltarMarc(int column, int row) { set(marcs_, column, row, true); }
  void RestaurarMarc(int column, int row) { set(marcs_, column, row, false); }
  bool marcRessaltat(int column, int row) const { return get(marcs_, column, row); }

  // Button-bar positions 1..9.
  bool panellRessaltat(int posicio) const {
    return posicio >= 1 && posicio <= 9 && panells_[posicio];
  }
  void restaurarPanells() { panells_.fill(false); }

  // Hidden by "En escaneig només mostrar casella activa".
  bool casellaAmagada(int column, int row) const { return get(amagades_, column, row); }

  // What a layout of the board leaves: every frame normal and every cell shown.
  void reiniciarCaselles();

  // Carries out one look effect of a step; the pointer and reading effects are not looks.
  void aplicar(const ScanEffect &effect, const TPlafo &plafo);

  // The highlighted frames, row by row (for tests and diagnostics).
  QList<QPoint> marcsRessaltats() const;

 private:
  using Grid = std::array<std::array<bool, TPlafo::kMaxGrid + 1>, TPlafo::kMaxGrid + 1>;
  static bool inGrid(int column, int row) {
    return column >= 1 && row >= 1 && column <= TPlafo::kMaxGrid && row <= TPlafo::kMaxGrid;
  }
  static void set(Grid &grid, int column, int row, bool value) {
    if (inGrid(column, row)) grid[column][row] = value;
  }
  static bool get(const Grid &grid, int column, int row) {
    return inGrid(column, row) && grid[column][row];
  }

  Grid marcs_{};
  Grid amagades_{};
  std::array<bool, 10> panells_{};
};
