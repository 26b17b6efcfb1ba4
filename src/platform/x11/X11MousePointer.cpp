#include "platform/x11/X11MousePointer.h"

#include <X11/Xlib.h>

#include "platform/x11/X11Connection.h"

namespace {

struct PointerState {
  bool valid = false;
  int x = 0;
  int y = 0;
  unsigned int buttons = 0;
};

PointerState queryPointer() {
  PointerState state;
  Display *display = X11Connection::display();
  if (!display) return state;
  ::Window root = 0, child = 0;
  int winX = 0, winY = 0;
  state.valid = XQueryPointer(display, DefaultRootWindow(display), &root, &child, &state.x,
                              &state.y, &winX, &winY, &state.buttons);
  return state;
}

}  // namespace

QPoint X11MousePointer::posicio() const {
  const PointerState state = queryPointer();
  return QPoint(state.x, state.y);
}

void X11MousePointer::moure(const QPoint &screenPixels) {
  Display *display = X11Connection::display();
  if (!display) return;
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, screenPixels.x(),
               screenPixels.y());
  // Flushed at once: the next click, perhaps a synthetic one from another program, must find
  // the pointer already there.
  XFlush(display);
}

bool X11MousePointer::botoDretPremut() const {
  const PointerState state = queryPointer();
  return state.valid && (state.buttons & Button3Mask) != 0;
}
