#pragma once

#include <QPoint>

// Qt's global coordinates are scaled on high-density screens; the X server counts the screen's
// own pixels. Pointer moves need the latter.
namespace ScreenPixels {

// The screen pixel under a point in Qt's global coordinates.
QPoint deGlobal(const QPoint &global);

// The same for a screen whose top-left corner is `screenOrigin` (identical in both systems)
// and whose pixels are `ratio` times denser than Qt's coordinates.
QPoint deGlobal(const QPoint &global, const QPoint &screenOrigin, double ratio);

}  // namespace ScreenPixels
