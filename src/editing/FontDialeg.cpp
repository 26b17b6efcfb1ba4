#include "editing/FontDialeg.h"

#include <cmath>

namespace FontDialeg {

CellFont DeQFont(const QFont &font, const CellFont &abans) {
  CellFont out = abans;
  out.name = font.family();
  if (font.pointSize() > 0) {
    out.size = font.pointSize();
    // The character height in pixels at 96 dots per inch, as Windows stores it.
    out.height = -int(std::lround(font.pointSizeF() * 96.0 / 72.0));
  } else {
    out.size = 0;
    out.height = -font.pixelSize();
  }
  out.bold = font.bold();
  out.italic = font.italic();
  out.underline = font.underline();
  out.strikeOut = font.strikeOut();
  return out;
}

}  // namespace FontDialeg
