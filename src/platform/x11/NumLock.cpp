#include "platform/x11/NumLock.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "platform/x11/X11Connection.h"

namespace NumLock {

bool isOn() {
  Display *display = X11Connection::display();
  if (!display) return false;
  const Atom numLock = XInternAtom(display, "Num Lock", False);
  Bool on = False;
  if (!XkbGetNamedIndicator(display, numLock, nullptr, &on, nullptr, nullptr)) return false;
  return on;
}

void DesactivarBloqNum(bool keepNumLock) {
  if (keepNumLock || !isOn()) return;
  Display *display = X11Connection::display();
  const KeyCode code = XKeysymToKeycode(display, XK_Num_Lock);
  if (code == 0) return;
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XSync(display, False);
}

}  // namespace NumLock
