#include "platform/x11/X11FinestresExternes.h"

#include <QThread>

#include "platform/Keysyms.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Windows.h"

// X11 after Qt: its macros (Bool, Status) clash with Qt's names.
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
// clang-format on

namespace {

constexpr int kMaxTitol = 255;
// A spare key code that must take another character waits this long first: the program that
// got the key may still be reading the layout it was pressed with.
constexpr int kEsperaReusarMs = 150;

Atom atom(Display *d, const char *name) {
  return XInternAtom(d, name, False);
}

bool hiHaGestorDeFinestres(Display *d) {
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  bool found = false;
  if (XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format,
                         &count, &after, &data) == Success &&
      data) {
    found = count == 1;
    XFree(data);
  }
  return found;
}

// Longs of a CARDINAL property; empty when absent.
QList<long> cardinals(Display *d, Window w, const char *name, long max) {
  QList<long> out;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  if (XGetWindowProperty(d, w, atom(d, name), 0, max, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    if (format == 32)
      for (unsigned long i = 0; i < count; ++i) out.append(reinterpret_cast<long *>(data)[i]);
    XFree(data);
  }
  return out;
}

QMargins marc(Display *d, Window w) {
  const QList<long> e = cardinals(d, w, "_NET_FRAME_EXTENTS", 4);
  if (e.size() != 4) return {};
  return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));  // left, top, right, bottom
}

void enviarAlGestor(Display *d, Window w, const char *type, const long (&data)[5]) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = atom(d, type);
  event.xclient.format = 32;
  for (int i = 0; i < 5; ++i) event.xclient.data.l[i] = data[i];
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
}

// The client window inside `w`: the one that carries WM_STATE, which the window manager sets on
// every window it manages. Frames hold it one or two levels down; a depth limit keeps a deep
// tree of a program's own subwindows from being walked.
Window clientDins(Display *d, Window w, int depth) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  if (XGetWindowProperty(d, w, atom(d, "WM_STATE"), 0, 0, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) == Success) {
    if (data) XFree(data);
    if (type != None) return w;
  }
  if (depth == 0) return 0;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
  Window found = 0;
  // Topmost child first, as the pointer sees them.
  for (unsigned int i = n; i-- > 0 && found == 0;) found = clientDins(d, children[i], depth - 1);
  if (children) XFree(children);
  return found;
}

}  // namespace

X11FinestresExternes::X11FinestresExternes() = default;

X11FinestresExternes::~X11FinestresExternes() {
  TornarCodisLliures();
}

quint64 X11FinestresExternes::FinestraActiva() {
  return X11Windows::FinestraActiva();
}

quint64 X11FinestresExternes::FinestraSotaElPunter() {
  Display *d = X11Connection::display();
  if (!d) return 0;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int mask = 0;
  if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &x, &y, &mask) ||
      child == 0)
    return 0;
  // Without a window manager the root's child is the program window itself; with one, a window
  // it does not manage (its own panels, a menu that is open) is no program's window.
  if (!hiHaGestorDeFinestres(d)) return child;
  return clientDins(d, child, 3);
}

QString X11FinestresExternes::Titol(quint64 finestra) {
  Display *d = X11Connection::display();
  if (!d || finestra == 0) return {};
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  QString title;
  // Enough bytes for the characters kept, whatever their length in UTF-8; a sequence cut at
  // the end or invalid in itself becomes a replacement character.
  if (XGetWindowProperty(d, finestra, atom(d, "_NET_WM_NAME"), 0, kMaxTitol, False,
                         atom(d, "UTF8_STRING"), &type, &format, &count, &after,
                         &data) == Success &&
      data) {
    if (format == 8) title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
    XFree(data);
  }
  if (title.isEmpty()) {
    XTextProperty text{};
    if (XGetWMName(d, finestra, &text) && text.value) {
      const int n = std::min<int>(int(text.nitems), kMaxTitol * 4);
      title = QString::fromLatin1(reinterpret_cast<const char *>(text.value), n);
      XFree(text.value);
    }
  }
  return title.left(kMaxTitol);
}

bool X11FinestresExternes::Existeix(quint64 finestra) {
  Display *d = X11Connection::display();
  if (!d || finestra == 0) return false;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(d, finestra, &attributes) != 0;
}

void X11FinestresExternes::PortarAlDavant(quint64 finestra) {
  Display *d = X11Connection::display();
  if (!d || !Existeix(finestra)) return;
  if (hiHaGestorDeFinestres(d)) {
    // Source 2: a pager or a task bar, which window managers obey without focus-stealing
    // checks; the request comes from the user's choice on the board.
    enviarAlGestor(d, finestra, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0, 0, 0});
  } else {
    XMapRaised(d, finestra);
    XSetInputFocus(d, finestra, RevertToParent, CurrentTime);
  }
  XFlush(d);
}

void X11FinestresExternes::Tancar(quint64 finestra) {
  X11Windows::TancarFinestra(finestra);
}

QRect X11FinestresExternes::RectangleExterior(quint64 finestra) {
  Display *d = X11Connection::display();
  if (!d || finestra == 0) return {};
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, finestra, &a)) return {};
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(d, finestra, DefaultRootWindow(d), 0, 0, &x, &y, &child);
  return QRect(x, y, a.width, a.height).marginsAdded(marc(d, finestra));
}

void X11FinestresExternes::Colocar(quint64 finestra, const QRect &exterior) {
  Display *d = X11Connection::display();
  if (!d || !Existeix(finestra)) return;
  const QMargins m = marc(d, finestra);
  const int width = std::max(1, exterior.width() - m.left() - m.right());
  const int height = std::max(1, exterior.height() - m.top() - m.bottom());
  if (hiHaGestorDeFinestres(d)) {
    // North-west gravity: x and y place the frame's corner. Flags: x, y, width, height given;
    // source 2 as above.
    const long flags = NorthWestGravity | (0xF << 8) | (2 << 12);
    enviarAlGestor(d, finestra, "_NET_MOVERESIZE_WINDOW",
                   {flags, exterior.x(), exterior.y(), width, height});
  } else {
    XMoveResizeWindow(d, finestra, exterior.x() + m.left(), exterior.y() + m.top(), unsigned(width),
                      unsigned(height));
  }
  XFlush(d);
}

QSize X11FinestresExternes::MidaMaximitzada() {
  Display *d = X11Connection::display();
  if (!d) return {};
  const QList<long> area = cardinals(d, DefaultRootWindow(d), "_NET_WORKAREA", 4);
  if (area.size() == 4 && area[2] > 0 && area[3] > 0) return QSize(int(area[2]), int(area[3]));
  return QSize(DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d)));
}

// --- Keys --------------------------------------------------------------------------------

void X11FinestresExternes::llegirMapa() {
  Display *d = X11Connection::display();
  mapa_.clear();
  int min = 0, max = 0;
  XDisplayKeycodes(d, &min, &max);
  int per = 0;
  KeySym *syms = XGetKeyboardMapping(d, KeyCode(min), max - min + 1, &per);
  if (!syms) return;
  primerCodi_ = min;
  simbolsPerCodi_ = per;
  mapa_.reserve((max - min + 1) * per);
  for (int i = 0; i < (max - min + 1) * per; ++i) mapa_.append(syms[i]);
  XFree(syms);
  // Found again at every reading, so that a layout switched meanwhile is never overwritten:
  // a code is free when the layout leaves it empty, or holds what we bound to it ourselves.
  codisLliures_.clear();
  for (auto it = lligats_.begin(); it != lligats_.end();) {
    if (mapa_[(it.key() - min) * per] != it.value()) {
      ordreLligats_.removeAll(it.key());
      it = lligats_.erase(it);
    } else {
      ++it;
    }
  }
  // From the top: low codes are the ones layouts and programs are likeliest to use.
  for (int codi = max; codi >= min; --codi) {
    bool buit = true;
    for (int j = 0; j < per; ++j) buit = buit && mapa_[(codi - min) * per + j] == NoSymbol;
    if (buit || lligats_.contains(codi)) codisLliures_.append(codi);
  }
}

X11FinestresExternes::Tecla X11FinestresExternes::buscar(quint32 keysym) {
  if (simbolsPerCodi_ == 0) return {};
  const int codis = int(mapa_.size()) / simbolsPerCodi_;
  Tecla ambMajuscula;
  for (int i = 0; i < codis; ++i) {
    const quint64 *s = mapa_.constData() + i * simbolsPerCodi_;
    if (s[0] == keysym) return {primerCodi_ + i, false};
    if (ambMajuscula.codi != 0) continue;
    KeySym lower = 0, upper = 0;
    XConvertCase(KeySym(s[0]), &lower, &upper);
    const KeySym second = simbolsPerCodi_ > 1 && s[1] != NoSymbol ? KeySym(s[1]) : upper;
    if (second == keysym && s[0] != NoSymbol) ambMajuscula = {primerCodi_ + i, true};
  }
  return ambMajuscula;
}

X11FinestresExternes::Tecla X11FinestresExternes::teclaPer(quint32 keysym) {
  const Tecla tecla = buscar(keysym);
  if (tecla.codi != 0) return tecla;
  if (codisLliures_.isEmpty()) return {};
  Display *d = X11Connection::display();
  // The oldest binding makes room; the program that took its key may still be reading the
  // layout, so a reused code waits a moment first.
  int codi = 0;
  for (int c : codisLliures_)
    if (!lligats_.contains(c)) {
      codi = c;
      break;
    }
  if (codi == 0) {
    codi = ordreLligats_.takeFirst();
    lligats_.remove(codi);
    XSync(d, False);
    QThread::msleep(kEsperaReusarMs);
  }
  KeySym syms[2] = {KeySym(keysym), KeySym(keysym)};
  XChangeKeyboardMapping(d, codi, 2, syms, 1);
  XSync(d, False);
  lligats_.insert(codi, keysym);
  ordreLligats_.append(codi);
  const int base = (codi - primerCodi_) * simbolsPerCodi_;
  for (int j = 0; j < simbolsPerCodi_; ++j) mapa_[base + j] = j < 2 ? keysym : NoSymbol;
  return {codi, false};
}

void X11FinestresExternes::TornarCodisLliures() {
  Display *d = X11Connection::display();
  if (!d || lligats_.isEmpty()) return;
  for (int codi : ordreLligats_) {
    KeySym none = NoSymbol;
    XChangeKeyboardMapping(d, codi, 1, &none, 1);
  }
  lligats_.clear();
  ordreLligats_.clear();
  XSync(d, False);
}

void X11FinestresExternes::premerCaracter(quint32 keysym) {
  Display *d = X11Connection::display();
  const Tecla tecla = teclaPer(keysym);
  if (tecla.codi == 0) return;
  const KeyCode shift = XKeysymToKeycode(d, Keysym::ShiftL);
  if (tecla.majuscula && shift) XTestFakeKeyEvent(d, shift, True, CurrentTime);
  XTestFakeKeyEvent(d, KeyCode(tecla.codi), True, CurrentTime);
  XTestFakeKeyEvent(d, KeyCode(tecla.codi), False, CurrentTime);
  if (tecla.majuscula && shift) XTestFakeKeyEvent(d, shift, False, CurrentTime);
  XFlush(d);
}

void X11FinestresExternes::PremerTecles(const QList<quint32> &keysyms) {
  Display *d = X11Connection::display();
  if (!d) return;
  llegirMapa();
  QList<KeyCode> codis;
  for (quint32 k : keysyms) {
    const Tecla t = teclaPer(k);
    if (t.codi == 0) return;  // a combination with a key missing would be another one
    codis.append(KeyCode(t.codi));
  }
  for (KeyCode c : codis) XTestFakeKeyEvent(d, c, True, CurrentTime);
  for (auto it = codis.crbegin(); it != codis.crend(); ++it)
    XTestFakeKeyEvent(d, *it, False, CurrentTime);
  XSync(d, False);
}

void X11FinestresExternes::PremerTecla(quint32 keysym, bool premuda) {
  Display *d = X11Connection::display();
  if (!d) return;
  llegirMapa();
  const Tecla t = teclaPer(keysym);
  if (t.codi == 0) return;
  XTestFakeKeyEvent(d, KeyCode(t.codi), premuda ? True : False, CurrentTime);
  XSync(d, False);
}

void X11FinestresExternes::EscriureText(const QString &text) {
  Display *d = X11Connection::display();
  if (!d) return;
  llegirMapa();
  const QList<uint> caracters = text.toUcs4();
  for (int i = 0; i < caracters.size(); ++i) {
    const char32_t c = caracters[i];
    if (c == u'\r' || c == u'\n') {
      // CR LF, CR alone and LF alone are each one line break.
      if (c == u'\r' && i + 1 < caracters.size() && caracters[i + 1] == u'\n') ++i;
      premerCaracter(Keysym::Return);
    } else if (c == u'\t') {
      premerCaracter(Keysym::Tab);
    } else if (c >= 0x20 && c != 0x7f && !(c >= 0x80 && c < 0xa0)) {  // no control characters
      premerCaracter(Keysym::DeCaracter(c));
    }
  }
  XSync(d, False);
}
