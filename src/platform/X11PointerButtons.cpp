/*
 * Reports whether the left button is down by asking the X server for the pointer state on the
 * default root window.
 */
#include "platform/X11PointerButtons.h"

#include <X11/Xlib.h>

X11PointerButtons::X11PointerButtons() = default;

X11PointerButtons::~X11PointerButtons() {
  if (display_) XCloseDisplay(static_cast<Display *>(display_));
}

bool X11PointerButtons::leftDown() const {
  auto *self = const_cast<X11PointerButtons *>(this);
  // The display connection opens on the first query and stays open until destruction; const_cast
  // lets this const query keep it.
  if (!self->display_) self->display_ = XOpenDisplay(nullptr);
  auto *display = static_cast<Display *>(display_);
  if (!display) return false;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int mask = 0;
  // A failed query gives false; Button1Mask is the left button.
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y,
                     &mask))
    return false;
  return (mask & Button1Mask) != 0;
}
