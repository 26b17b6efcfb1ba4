#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class FitxerIniPla;
struct TCasella;
struct TPlafo;

// Reading and writing the current board file format (INI text, UTF-8 with byte-order mark).
namespace BoardFile {

enum class ReadResult {
  Read,            // the board is in the model; `Carregant` is set until the load ends
  NotABoard,       // identification failed: the model is untouched (try the legacy reader)
  Unreadable,      // the file exists but cannot be read: the model is untouched
  GridOutOfRange,  // "Columns" or "Rows" outside 1..21: refused, the model is untouched
};

// Reads `path` into `plafo`. Boards whose grid lies outside 1..21 are refused rather than
// clamped: the model has no room for them, and a clamped board would lose cells on the next
// save without telling anyone.
ReadResult LlegirPla(TPlafo &plafo, FitxerIniPla &file, const QString &path);

// Writes `plafo` to `path` with one atomic replace of the file. While a load is in progress
// (`Carregant`) it shows "Vull desar quan encara no he obert el fitxer anterior" and writes
// nothing. False when nothing was written.
bool EscriurePla(const TPlafo &plafo, FitxerIniPla &file, const QString &path);

// The editors' writes into the board file at `path`, each one atomic rewrite of the file that
// leaves every other key as it is. Both refuse, writing nothing, when the file is missing or
// cannot be read (a file of a few keys must never replace a board). False when nothing was
// written.
// One cell's section "Cell <number>", every key in the order of the writer.
bool EscriureSeccioCasella(FitxerIniPla &file, const QString &path, int number,
                           const TCasella &cell);
// Several cells' sections with one write of the file (two cells swapped are never half
// written): pairs of cell number and cell.
bool EscriureSeccionsCaselles(FitxerIniPla &file, const QString &path,
                              const QList<QPair<int, TCasella>> &cells);
// The "Grid Font" section and the font keys of every cell of the grid, from the model.
bool EscriureFontDeTotes(FitxerIniPla &file, const QString &path, const TPlafo &plafo);
// The bytes `EscriurePla` writes: the byte-order mark, then the sections in the file's order,
// CR LF line ends and one empty line after each section.
QByteArray TextPla(const TPlafo &plafo);

}  // namespace BoardFile
