/*
 * Turns a fraction of a rectangle's perimeter into at most four bands, laid clockwise from the
 * top-left corner, which together cover that much of the edge.
 */
#include "display/LiniaProgres.h"

#include <algorithm>
#include <cmath>

namespace LiniaProgres {

QList<QRect> Bandes(const QRect &r, int gruix, double fraccio) {
  QList<QRect> out;
  if (r.width() <= 0 || r.height() <= 0 || gruix <= 0 || !(fraccio > 0)) return out;
  const int w = r.width();
  const int h = r.height();
  // The thickness is clamped to the width and height, so no band reaches outside the rectangle.
  const int g = std::min({gruix, w, h});
  // Example: for a 100 x 50 rectangle and fraction 0.5, resta = round(0.5 * 300) = 150. The top
  // takes 100 and the right side takes 50; the bottom and left get 0 and are skipped.
  long resta = std::lround(std::min(fraccio, 1.0) * double(2L * (w + h)));

  // Each side takes what is left of the length, up to its own.
  auto tram = [&](int llargada) {
    const int pren = int(std::min<long>(resta, llargada));
    resta -= pren;
    return pren;
  };
  if (const int n = tram(w)) out.append(QRect(r.left(), r.top(), n, g));
  if (const int n = tram(h)) out.append(QRect(r.right() - g + 1, r.top(), g, n));
  if (const int n = tram(w)) out.append(QRect(r.right() - n + 1, r.bottom() - g + 1, n, g));
  if (const int n = tram(h)) out.append(QRect(r.left(), r.bottom() - n + 1, g, n));
  return out;
}

}  // namespace LiniaProgres
