#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "access/ModesRatoli.h"

// The eye tracker: gaze points that a companion program writes to the clipboard as
// "##tobiimorvek##x;y", and moving the gaze highlight to the cell under each point. The
// highlight shares its record (the cell under the pointer, the last position) with the pointer's
// reading and framing of ModesRatoli, so pointer moves and gaze points take it from each other.
namespace MiradaTobii {

inline constexpr const char *kPrefix = "##tobiimorvek##";

// The point of a gaze message, or nothing when the text is not one: the prefix at the very
// start, the x and y parts split at the first ";", each cut at its first "," (a part without
// one is no number), both integers, and neither beyond the screen's width and height. There is
// no lower bound.
std::optional<QPoint> LlegirMissatge(const QString &text, QSize pantalla);

// What moving the highlight reads.
struct Entrada {
  int columnes = 0;
  int files = 0;
  // A cell's frame in the board panel's coordinates (the gaze point's coordinates).
  std::function<QRect(int columna, int fila)> marc;
  bool imant = false;     // "Imantar el cursor a la casella"
  bool escaneig = false;  // automatic scanning runs
  bool llegir = false;    // "Llegir la casella on es troba el mouse"
  bool parlar = true;     // "&Parlar"
  bool lecturaPermesa = true;
};

// The first cell, by columns then rows, whose frame holds the point strictly inside.
ModesRatoli::Casella CasellaA(QPoint punt, const Entrada &in);

struct Resultat {
  ModesRatoli::Accions accions;        // frames restored and highlighted, the reading
  std::optional<QPoint> moureRatoliA;  // the magnet: a frame's centre, panel coordinates
};

// VostrimalTobiiMove: the highlight follows a gaze point. `modes` holds the shared record.
Resultat VostrimalTobiiMove(QPoint punt, const Entrada &in, ModesRatoli &modes);

// Where a window of `finestra` size goes to stand centred on a screen of `pantalla` size
// (halves to the even integer).
QPoint Centrada(QSize pantalla, QSize finestra);

}  // namespace MiradaTobii
