#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <utility>
#include <vector>

class FitxerIniPla;
struct TCasella;
struct TPlafo;

// Files dropped from the desktop and cells dragged onto cells: the rules, without a window.
namespace ArrossegarIDeixar {

// Longest dropped path taken, in characters.
constexpr int kMaxCami = 511;

// The one file a drop is about: the first URL when it is a local regular file (a folder, a
// remote address or a name that is too long gives nothing, and the rest of the drop is not
// looked at).
QString PrimerFitxer(const QList<QUrl> &urls);

// What a dropped file is, by its last three characters.
enum class Tipus { Imatge, So, Plafo, Altre };
// Pictures are "BMP", "JPG", "WMF", "ICO", "PNG" (a GIF is not one here); sounds "WAV",
// "MP3"; boards "PLA".
Tipus TipusDeFitxer(const QString &path);

// The drag record of a cell (section "Arrossegar" of the configuration), key and value in the
// order they are written. Pictures and sounds get their full path in `boardFolder`, so that
// another board can copy them.
std::vector<std::pair<QString, QString>> RegistreDeCasella(const TCasella &cell,
                                                           const QString &boardFolder);

// Swaps two cells' contents (picture, caption, text to read, link, special function, frame
// colour, font); whether each position is visible stays with the position.
void Intercanviar(TCasella &a, TCasella &b);

// Swaps the cells at (columnA, rowA) and (columnB, rowB) in the model and writes both sections
// of the board file. Nothing changes in the model when the file cannot be written, or for a
// cell outside the grid; the same cell twice changes nothing and is not written.
bool IntercanviarAlFitxer(TPlafo &plafo, FitxerIniPla &file, int columnA, int rowA, int columnB,
                          int rowB);

// A picture dropped on a cell of the board: what the cell becomes. `soBare` is the bare name
// of the sound found beside the picture, or empty (the cell keeps its text to read).
void PosarImatgeDeixada(TCasella &cell, const QString &pictureBare, const QString &soBare);

}  // namespace ArrossegarIDeixar
