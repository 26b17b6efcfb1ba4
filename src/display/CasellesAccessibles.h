#pragma once

#include <QPoint>
#include <QString>
#include <vector>

#include "board/TPlafo.h"

// The board's cells as assistive tools and the keyboard reach them: the visible cells of the
// grid in reading order (row by row, left to right), what each is called, and where the arrow
// keys go from one of them. Columns and rows count from 1; QPoint(column, row).
namespace CasellesAccessibles {

std::vector<QPoint> visibles(const TPlafo &plafo);

// The cell's caption on one line (its line breaks become blanks).
QString nom(const TCasella &casella);
// What the cell reads when chosen: its text to read, or, when that is empty or names a sound
// file, its caption.
QString descripcio(const TCasella &casella);

enum class Direccio { Esquerra, Dreta, Amunt, Avall };

// The nearest visible cell from `des` in that direction along the same row or column; `des`
// itself at the edge. From a cell that is no longer visible or outside the grid (the board
// changed), the first visible cell. QPoint() when the board shows none.
QPoint moure(const TPlafo &plafo, QPoint des, Direccio direccio);

}  // namespace CasellesAccessibles
