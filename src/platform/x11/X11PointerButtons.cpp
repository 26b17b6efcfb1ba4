#include "platform/x11/X11PointerButtons.h"

#include <X11/Xlib.h>

#include "platform/x11/X11Connection.h"

bool X11PointerButtons::leftDown() const {
  Display *display = X11Connection::display();
  if (!display) return false;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int mask = 0;
  if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y,
                     &mask))
    return false;
  return (mask & Button1Mask) != 0;
}
