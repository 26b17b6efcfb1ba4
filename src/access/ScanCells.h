#pragma once

#include <QString>

#include "board/TPlafo.h"

// Which cells scanning offers, and what it reads aloud for a highlighted cell.
namespace ScanCells {

// The cell has a caption or a loaded picture, no "<SALTAR ESCANEIG>" (any ASCII case) and is
// not hidden. A position outside the board (row > Rows or column > Columns) is never scannable.
bool CasellaEscanejable(const TPlafo &plafo, int column, int row);

// Some cell of the board is CasellaEscanejable.
bool HiHaCasellaEscanejable(const TPlafo &plafo);

// Some cell has a caption or a loaded picture and no "<SALTAR ESCANEIG>"; whether it is
// hidden does not matter. Without such a cell scanning can neither start nor stop.
bool TeContingutPerEscanejar(const TPlafo &plafo);

// "<SEMPRE VISIBLE>" is the whole special function, letter case included: the cell stays
// visible while only the highlighted cell is shown.
bool SempreVisible(const TCasella &cell);

// What reading a highlighted cell says: its Read without the braced part and without
// everything up to the last ">", else its Caption; always the Caption with `caption`.
QString TextDeLectura(const TCasella &cell, bool caption);

}  // namespace ScanCells
