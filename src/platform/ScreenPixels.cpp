/*
 * Converts Qt's global coordinates to the screen's own pixels by scaling the distance from the
 * screen's top-left corner by its device pixel ratio.
 */
#include "platform/ScreenPixels.h"

#include <QGuiApplication>
#include <QScreen>

namespace ScreenPixels {

QPoint deGlobal(const QPoint &global) {
  const QScreen *screen = QGuiApplication::screenAt(global);
  // A point on no screen takes the primary screen's scale; with no screen at all, the point comes
  // back unchanged.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return global;
  return deGlobal(global, screen->geometry().topLeft(), screen->devicePixelRatio());
}

QPoint deGlobal(const QPoint &global, const QPoint &screenOrigin, double ratio) {
  // Example: with origin (1920,0), ratio 2 and global point (2020,50), the result is (1920,0) +
  // (100,50)×2 = (2120,100).
  return screenOrigin + (global - screenOrigin) * ratio;
}

}  // namespace ScreenPixels
