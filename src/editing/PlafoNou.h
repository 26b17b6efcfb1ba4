#pragma once

#include <QString>
#include <QStringList>

struct TPlafo;

// Making a new board: the grid, the frame colour and, optionally, one word or phrase per cell
// with a pictogram found for it in a folder.
namespace PlafoNou {

struct Parametres {
  int columnes = 1;
  int files = 1;
  int colorMarc = 0;     // frame colour index
  QStringList paraules;  // line k is cell k's caption and text to read, untrimmed
  bool buscarPicto = false;
  QString carpetaPictos;  // the pictogram folder
};

// The pictogram folder's files the dialog lists: pictures and sounds, sorted by name.
QStringList FitxersPictogrames(const QString &carpeta);

// The first name (in list order) that contains the caption, both upper-cased in the ASCII range
// only; -1 when none does, and for an empty caption.
int BuscarPictograma(const QString &caption, const QStringList &fitxers);

// Fills the model for a new board whose file will lie in `carpetaPlafo`: grid and frame colour,
// every cell of the 21 x 21 store emptied and framed in that colour (fonts and board options
// stay), then the words in reading order, each with the pictogram found for it copied beside
// the board. A pictogram never replaces a different file of the same name there: it is stored
// under a free name instead. A pictogram that cannot be copied leaves its cell without one.
void Omplir(TPlafo &plafo, const Parametres &p, const QString &carpetaPlafo);

}  // namespace PlafoNou
