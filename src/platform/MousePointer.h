#pragma once

#include <QPoint>

// The machine's mouse pointer, in the screen's own pixels (what the X server calls root
// coordinates). Scanning keeps the pointer on the highlighted item so that any click, real or
// synthetic, lands there; right-held scanning asks whether the right button is down.
class MousePointer {
 public:
  virtual ~MousePointer() = default;
  virtual QPoint posicio() const = 0;
  virtual void moure(const QPoint &screenPixels) = 0;
  // The right button is held down at this moment, wherever the pointer is.
  virtual bool botoDretPremut() const = 0;
};
