#pragma once

#include <QString>
#include <QStringList>

// Boards made by other programs, as one board (.obf) or a package (.obz), turned into this
// program's board files. Every board of the file becomes a ".pla" in the chosen folder, with
// its pictures and sounds beside it and its links pointing at the new files. Nothing is
// written unless every board fits this program's grid, files already in the folder are never
// replaced, and a failure leaves nothing half-written: the files are made in a hidden folder
// inside the target and moved into place at the end.
namespace ObfImport {

struct Resultat {
  // 0 done; 1 the file cannot be read or the folder cannot be written; 2 not an Open Board
  // file; 3 a board's grid lies outside 1..21 (nothing written); 5 written, with warnings.
  int codi = 0;
  QString error;
  QStringList avisos;
  QString arrel;        // the root board as written (the package's "root")
  QStringList plafons;  // every board written
};

Resultat importar(const QString &fitxer, const QString &carpeta);

}  // namespace ObfImport
