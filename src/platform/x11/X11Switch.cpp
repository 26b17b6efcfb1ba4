#include "platform/x11/X11Switch.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

#include "platform/x11/X11Connection.h"

namespace X11Switch {
namespace {

Atom atom(Display *display) {
  return XInternAtom(display, kAtom, False);
}

}  // namespace

bool Enviar(unsigned long window) {
  Display *display = X11Connection::display();
  if (!display || window == 0) return false;
  // A window id left in the configuration by a program that has ended may be gone, or (rarely)
  // taken by another program's window: only a window of that id that still exists is sent to.
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = atom(display);
  event.xclient.format = 32;
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return sent != 0;
}

bool EsMissatge(const QByteArray &eventType, void *message) {
  if (eventType != "xcb_generic_event_t" || !message) return false;
  const auto *generic = static_cast<xcb_generic_event_t *>(message);
  if ((generic->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  Display *display = X11Connection::display();
  if (!display) return false;
  static const Atom expected = atom(display);
  return static_cast<xcb_client_message_event_t *>(message)->type == expected;
}

void ClicEsquerreAlPunter() {
  Display *display = X11Connection::display();
  if (!display) return;
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
}

}  // namespace X11Switch
