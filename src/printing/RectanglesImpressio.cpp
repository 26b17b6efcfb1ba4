#include "printing/RectanglesImpressio.h"

#include "display/LayoutPlafo.h"

namespace RectanglesImpressio {

namespace {

// A rectangle given as its left, top, right and bottom edges (right and bottom outside it).
QRect Vores(int left, int top, int right, int bottom) {
  return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

// The message's right edge: its symbols, or the whole bar when there are none.
int DretaMissatge(const GeometriaFinestra &g, int ambBuit) {
  return g.numFitxes > 0 ? g.fonsLeft + g.ampladaFitxa * g.numFitxes
                         : g.fonsLeft + g.missatges.width() - ambBuit;
}

}  // namespace

QRect AreaPlafo(const GeometriaFinestra &g) {
  return Vores(g.fonsLeft, g.plafo.top(), g.fonsLeft + g.plafo.width(),
               g.plafo.top() + g.plafo.height());
}

QRect OrigenPlafo(const GeometriaFinestra &g) {
  return Vores(g.fonsLeft, g.plafo.top(), g.client.width(), g.client.height());
}

QRect OrigenMissatge(const GeometriaFinestra &g) {
  return Vores(g.fonsLeft, g.missatges.top(), DretaMissatge(g, 0),
               g.missatges.top() + g.missatges.height());
}

QRect AreaCopiaMissatge(const GeometriaFinestra &g) {
  return Vores(g.fonsLeft + 2, g.missatges.top() + 2, DretaMissatge(g, 4),
               g.missatges.top() + g.missatges.height() - 4);
}

QRect DestiPlafo(QSize pagina, QSize client) {
  const long long w = pagina.width() - 2 * kMarge;
  const long long h = pagina.height() - 2 * kMarge;
  const long long cw = client.width();
  const long long ch = client.height();
  if (w <= 0 || h <= 0 || cw <= 0 || ch <= 0) return QRect();
  // Page ratio P = w / h against the window's R = cw / ch, compared without rounding.
  const long long p = w * ch;
  const long long r = h * cw;
  if (p == r) return QRect(kMarge, kMarge, int(w), int(h));
  if (p < r) {
    // Narrower page: the full width, centred vertically.
    const int alt = ArrodonirAParell(w * ch, cw);
    const int y = kMarge + ArrodonirAParell(h * cw - w * ch, 2 * cw);
    return QRect(kMarge, y, int(w), alt);
  }
  // Wider page: the full height, centred horizontally.
  const int ample = ArrodonirAParell(cw * h, ch);
  const int x = kMarge + ArrodonirAParell(w * ch - h * cw, 2 * ch);
  return QRect(x, kMarge, ample, int(h));
}

QRect DestiMissatge(int amplePagina, QSize origen) {
  if (amplePagina <= 0 || origen.width() <= 0 || origen.height() <= 0) return QRect();
  return QRect(
      0, 0, amplePagina,
      ArrodonirAParell(static_cast<long long>(origen.height()) * amplePagina, origen.width()));
}

}  // namespace RectanglesImpressio
