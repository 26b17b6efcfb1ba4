/*
 * Decides which board cells scanning can highlight and what text it reads for one; every check
 * only reads the TPlafo and its cells.
 */
#include "access/ScanCells.h"

#include "activation/TaulaTokens.h"
#include "activation/TextsLectura.h"
#include "base/Tools.h"

namespace ScanCells {
namespace {

// Content means a caption or a picture, unless the special function carries the skip token.
bool teContingut(const TCasella &cell) {
  return (!cell.Caption.isEmpty() || cell.TeImatge) &&
         !Tools::ConteToken(TaulaTokens::SaltarEscaneig, cell.SpecialFunction);
}

// Bounded by both the board's size and kMaxGrid, so casella is asked only for positions inside
// both.
bool dinsDelPlafo(const TPlafo &plafo, int column, int row) {
  return column >= 1 && row >= 1 && column <= plafo.Columns && row <= plafo.Rows &&
         column <= TPlafo::kMaxGrid && row <= TPlafo::kMaxGrid;
}

}  // namespace

bool CasellaEscanejable(const TPlafo &plafo, int column, int row) {
  if (!dinsDelPlafo(plafo, column, row)) return false;
  const TCasella &cell = plafo.casella(column, row);
  return teContingut(cell) && cell.visible();
}

bool HiHaCasellaEscanejable(const TPlafo &plafo) {
  for (int row = 1; row <= plafo.Rows; ++row)
    for (int column = 1; column <= plafo.Columns; ++column)
      if (CasellaEscanejable(plafo, column, row)) return true;
  return false;
}

// Unlike HiHaCasellaEscanejable, walks columns first, caps at kMaxGrid itself and ignores
// visibility.
bool TeContingutPerEscanejar(const TPlafo &plafo) {
  for (int column = 1; column <= plafo.Columns && column <= TPlafo::kMaxGrid; ++column)
    for (int row = 1; row <= plafo.Rows && row <= TPlafo::kMaxGrid; ++row)
      if (teContingut(plafo.casella(column, row))) return true;
  return false;
}

bool SempreVisible(const TCasella &cell) {
  return cell.SpecialFunction == TaulaTokens::SempreVisible;
}

QString TextDeLectura(const TCasella &cell, bool caption) {
  if (caption) return cell.Caption;
  // An empty reading text falls back to the caption.
  const QString text = TextsLectura::TextAParlar(cell.Read);
  return text.isEmpty() ? cell.Caption : text;
}

}  // namespace ScanCells
