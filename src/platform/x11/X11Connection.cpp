#include "platform/x11/X11Connection.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace X11Connection {
namespace {

// A failing request on someone else's window (it closed meanwhile) must not end the program,
// which is what Xlib's default error handler does.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }

}  // namespace

Display *display() {
  static Display *connection = [] {
    const char *name = std::getenv("DISPLAY");
    if (!name || !*name) return static_cast<Display *>(nullptr);
    Display *d = XOpenDisplay(nullptr);
    if (d) XSetErrorHandler(ignoreErrors);
    return d;
  }();
  return connection;
}

}  // namespace X11Connection
