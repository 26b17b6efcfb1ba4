/*
 * Grows or shrinks the board's row and column counts within the grid TPlafo stores, and sets one
 * font on all cells. Removing only lowers a count, so cells beyond the edge keep their contents;
 * adding therefore clears the newly exposed row or column.
 */
#include "editing/ComandesGraella.h"

#include "board/ColorIndex.h"
#include "board/TPlafo.h"

namespace ComandesGraella {
namespace {

void buidarCasellaNova(TPlafo &plafo, TCasella &cell) {
  cell.Picture.clear();
  cell.Caption.clear();
  cell.Read.clear();
  cell.SpecialFunction.clear();
  cell.Link.clear();
  // The frame colour is converted through ColorDeIndex from the board's FrameColor.
  cell.FrameCellColor = ColorIndex::ColorDeIndex(plafo.FrameColor);
  cell.Font = plafo.GridFont;
}

}  // namespace

Resultat AfegirFila(TPlafo &plafo) {
  if (plafo.Rows >= TPlafo::kMaxGrid) return Resultat::Maxim;
  ++plafo.Rows;
  for (int c = 1; c <= plafo.Columns; ++c) buidarCasellaNova(plafo, plafo.casella(c, plafo.Rows));
  return Resultat::Fet;
}

Resultat AfegirColumna(TPlafo &plafo) {
  if (plafo.Columns >= TPlafo::kMaxGrid) return Resultat::Maxim;
  ++plafo.Columns;
  for (int r = 1; r <= plafo.Rows; ++r) buidarCasellaNova(plafo, plafo.casella(plafo.Columns, r));
  return Resultat::Fet;
}

Resultat EliminarFila(TPlafo &plafo) {
  // A board keeps at least one row; removing from a single row gives Res.
  if (plafo.Rows < 2) return Resultat::Res;
  --plafo.Rows;
  return Resultat::Fet;
}

Resultat EliminarColumna(TPlafo &plafo) {
  if (plafo.Columns < 2) return Resultat::Res;
  --plafo.Columns;
  return Resultat::Fet;
}

QString MissatgeMaxim(bool files, int n, bool catala) {
  const QString count = QString::number(n);
  if (catala)
    return (files ? QStringLiteral("Ja hi ha el nombre màxim de files, ")
                  : QStringLiteral("Ja hi ha el nombre màxim de columnes, ")) +
           count + QStringLiteral(", i no es pot augmentar");
  return (files ? QStringLiteral("Ya tenemos el número máximo de filas, ")
                : QStringLiteral("Ya tenemos el número máximo de columnas, ")) +
         count + QStringLiteral(", y no es posible aumentarlas");
}

void CanviarFontDeTotes(TPlafo &plafo, const CellFont &font) {
  plafo.GridFont = font;
  // Loops over the whole stored grid, not the current size, so cells beyond the edge get the font
  // too.
  for (int c = 1; c <= TPlafo::kMaxGrid; ++c)
    for (int r = 0; r <= TPlafo::kMaxGrid; ++r) plafo.casella(c, r).Font = font;
}

}  // namespace ComandesGraella
