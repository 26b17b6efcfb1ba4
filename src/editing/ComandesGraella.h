#pragma once

#include <QString>

struct CellFont;
struct TPlafo;

// Growing or shrinking the loaded board by one row or column at its bottom or right edge, and
// one caption font for every cell. These change the model only; the main window takes the
// undo copy before, and saves and reloads after.
namespace ComandesGraella {

enum class Resultat {
  Fet,    // the model changed
  Maxim,  // already 21: nothing changed, the maximum message is due
  Res,    // a single row or column cannot be removed: nothing changed, nothing said
};

// The new row (column) is empty, framed in the board's frame colour, in the board's font.
Resultat AfegirFila(TPlafo &plafo);
Resultat AfegirColumna(TPlafo &plafo);
// The removed cells are simply no longer written.
Resultat EliminarFila(TPlafo &plafo);
Resultat EliminarColumna(TPlafo &plafo);

// The message for growing past the maximum, N = the current count: Catalan when Catalan is
// the interface language, Spanish for every other language.
QString MissatgeMaxim(bool files, int n, bool catala);

// The board font and every cell's font, the message bar's slots (row 0) included.
void CanviarFontDeTotes(TPlafo &plafo, const CellFont &font);

}  // namespace ComandesGraella
