#pragma once

// What scanning (and the pointer modes that frame a cell) has done to the cells' looks: which
// frames wear the scanning look and which cells show neither caption nor picture. The board
// paints from it; the main window answers it from the scanning state.
class MarcsEscaneig {
 public:
  virtual ~MarcsEscaneig() = default;
  virtual bool marcRessaltat(int column, int row) const = 0;
  virtual bool casellaAmagada(int column, int row) const = 0;
};
