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

}  // namespace X11Windows
