#pragma once

#include <QList>
#include <QRect>

// The line that shows how much of a dwell or a hold has gone by: bands of `gruix` pixels just
// inside a rectangle, starting at its top-left corner and running clockwise (top, right side,
// bottom, left side) over `fraccio` (0..1) of its perimeter.
namespace LiniaProgres {

QList<QRect> Bandes(const QRect &r, int gruix, double fraccio);

}  // namespace LiniaProgres
