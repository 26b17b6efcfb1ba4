#pragma once

#include <QString>
#include <QStringList>

// A board and every board its links reach (in its folder and below) as one Open Board
// package (.obz): a manifest, one .obf per board, the pictures and sounds the cells name.
namespace ObfExport {

struct Opcions {
  QString locale = QStringLiteral("es");  // the interface language's code
  int colorFons = 0xFFFFFF;               // what cells are drawn on (their "background_color")
};

struct Resultat {
  // 0 written, 1 the board or the package cannot be read or written, 2 not a current board,
  // 5 written, with what was left out in `avisos`.
  int codi = 0;
  QString error;
  QStringList avisos;
  int plafons = 0;
};

Resultat exportar(const QString &plafo, const QString &sortida, const Opcions &opcions = {});

}  // namespace ObfExport
