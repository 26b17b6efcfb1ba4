/*
 * Walks the board grid, clamped to kMaxGrid in each direction, to list the visible cells, name
 * them and step between them with the arrow keys. moure relies on dins and visibles, so a position
 * left over from an earlier board falls back to the first visible cell.
 */
#include "display/CasellesAccessibles.h"

#include <algorithm>

namespace CasellesAccessibles {
namespace {

// Bounds are clamped to both the board's own size and kMaxGrid, so a board that claims more
// columns or rows than the grid holds is never read past it.
bool dins(const TPlafo &plafo, QPoint p) {
  return p.x() >= 1 && p.x() <= std::min(plafo.Columns, TPlafo::kMaxGrid) && p.y() >= 1 &&
         p.y() <= std::min(plafo.Rows, TPlafo::kMaxGrid);
}

bool dinsIVisible(const TPlafo &plafo, QPoint p) {
  return dins(plafo, p) && plafo.casella(p.x(), p.y()).visible();
}

}  // namespace

std::vector<QPoint> visibles(const TPlafo &plafo) {
  std::vector<QPoint> cells;
  const int rows = std::min(plafo.Rows, TPlafo::kMaxGrid);
  const int columns = std::min(plafo.Columns, TPlafo::kMaxGrid);
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= columns; ++column)
      if (plafo.casella(column, row).visible()) cells.emplace_back(column, row);
  return cells;
}

QString nom(const TCasella &casella) {
  return casella.Caption.simplified();
}

QString descripcio(const TCasella &casella) {
  const QString read = casella.Read.trimmed();
  const bool soundFile = read.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) ||
                         read.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
  // A read text ending in .wav or .mp3, in any case, is a sound rather than words, so the caption
  // is used instead: Read "hola.MP3" gives the caption.
  if (read.isEmpty() || soundFile) return nom(casella);
  return read.simplified();
}

QPoint moure(const TPlafo &plafo, QPoint des, Direccio direccio) {
  if (!dinsIVisible(plafo, des)) {
    const std::vector<QPoint> cells = visibles(plafo);
    return cells.empty() ? QPoint() : cells.front();
  }
  QPoint pas;
  switch (direccio) {
    case Direccio::Esquerra:
      pas = QPoint(-1, 0);
      break;
    case Direccio::Dreta:
      pas = QPoint(1, 0);
      break;
    case Direccio::Amunt:
      pas = QPoint(0, -1);
      break;
    case Direccio::Avall:
      pas = QPoint(0, 1);
      break;
  }
  // Hidden cells are stepped over. From (2,3) going Dreta with (3,3) hidden and (4,3) visible, the
  // result is (4,3). If no visible cell comes before the edge, the loop ends and `des` is
  // returned.
  for (QPoint p = des + pas; dins(plafo, p); p += pas)
    if (plafo.casella(p.x(), p.y()).visible()) return p;
  return des;
}

}  // namespace CasellesAccessibles
