#include "platform/x11/X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/x11/X11Connection.h"

namespace X11Windows {
namespace {

QString titleOf(Display *display, ::Window window) {
  static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  if (XGetWindowProperty(display, window, netWmName, 0, 4096, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    const QString title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
    XFree(data);
    if (!title.isEmpty()) return title;
  }
  XTextProperty text{};
  if (XGetWMName(display, window, &text) && text.value) {
    const QString title = QString::fromLatin1(reinterpret_cast<const char *>(text.value),
                                              int(text.nitems));
    XFree(text.value);
    return title;
  }
  return {};
}

// Window managers wrap each program window in frames of their own: the titled window is then
// one or two levels below the root's children.
void collect(Display *display, ::Window window, int depth, QList<Window> &out) {
  const QString title = titleOf(display, window);
  if (!title.isEmpty()) {
    out.append(Window{window, title});
    return;
  }
  if (depth == 0) return;
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) collect(display, children[i], depth - 1, out);
  if (children) XFree(children);
}

}  // namespace

QList<Window> topLevelWindows() {
  QList<Window> out;
  Display *display = X11Connection::display();
  if (!display) return out;
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    return out;
  for (unsigned int i = 0; i < count; ++i) collect(display, children[i], 2, out);
  if (children) XFree(children);
  return out;
}

unsigned long BuscarFinestra(const QString &part) {
  for (const Window &w : topLevelWindows())
    if (w.title.contains(part)) return w.id;
  return 0;
}

unsigned long FinestraActiva() {
  Display *display = X11Connection::display();
  if (!display) return 0;
  const ::Window root = DefaultRootWindow(display);

  // A window manager names the active window on the root.
  const Atom netActiveWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", True);
  if (netActiveWindow != None) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    ::Window active = 0;
    if (XGetWindowProperty(display, root, netActiveWindow, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
      if (type == XA_WINDOW && format == 32 && count == 1)
        active = *reinterpret_cast<::Window *>(data);
      XFree(data);
    }
    if (active != 0) return active;
  }

  // Without one: the window with the keyboard focus, taken up to its top-level window (the
  // titled one, or the root's child).
  ::Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  if (focus == None || focus == PointerRoot) return 0;
  for (::Window w = focus;;) {
    if (!titleOf(display, w).isEmpty()) return w;
    ::Window rootOut = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, w, &rootOut, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    if (parent == 0 || parent == root) return w;
    w = parent;
  }
}

void TancarFinestra(unsigned long window) {
  Display *display = X11Connection::display();
  if (!display || window == 0) return;
  const Atom wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

  bool takesDelete = false;
  Atom *protocols = nullptr;
  int count = 0;
  if (XGetWMProtocols(display, window, &protocols, &count) && protocols) {
    for (int i = 0; i < count; ++i) takesDelete = takesDelete || protocols[i] == wmDeleteWindow;
    XFree(protocols);
  }

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.format = 32;
  event.xclient.window = window;
  if (takesDelete) {
    // What a window manager sends when the close button is pressed.
    event.xclient.message_type = wmProtocols;
    event.xclient.data.l[0] = long(wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
  } else {
    // Source 2: a request on the user's behalf from another program.
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  XFlush(display);
}

}  // namespace X11Windows
