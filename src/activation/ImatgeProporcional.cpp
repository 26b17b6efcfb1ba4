#include "activation/ImatgeProporcional.h"

#include <cmath>

namespace ImatgeProporcional {
namespace {

// a * b / c rounded to nearest, halves to even.
int escalat(int a, int b, int c) {
  const double exact = double(a) * double(b) / double(c);
  return int(std::nearbyint(exact));  // the default rounding mode is to nearest, ties to even
}

}  // namespace

QRect Ajustar(const QRect &element, const QSize &picture) {
  const int w = element.width();
  const int h = element.height();
  if (picture.width() <= 0 || picture.height() <= 0 || h <= 0) {
    const int side = qMin(w, h);
    if (w > h) return QRect(element.left() + (w - side) / 2, element.top(), side, side);
    return QRect(element.left(), element.top() + (h - side) / 2, side, side);
  }
  // Comparing w/h with pw/ph without division: w * ph >= pw * h.
  if (qint64(w) * picture.height() >= qint64(picture.width()) * h) {
    const int newWidth = escalat(picture.width(), h, picture.height());
    return QRect(element.left() + (w - newWidth) / 2, element.top(), newWidth, h);
  }
  const int newHeight = escalat(picture.height(), w, picture.width());
  return QRect(element.left(), element.top() + (h - newHeight) / 2, w, newHeight);
}

}  // namespace ImatgeProporcional
