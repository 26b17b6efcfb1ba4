#pragma once

#include <QtGlobal>

// The most pixels a picture file may declare. A small file can claim a huge picture (a PNG of
// a few kilobytes that inflates to 20000 x 20000 takes gigabytes and a minute to decode), so
// each decoder reads the declared size first and refuses the picture before any pixel is
// decoded; the cell then shows no picture, as for a damaged file. 50 megapixels is far above
// any camera picture a board needs. Drawings (metafiles, SVG) are drawn at a size the loader
// chooses, never above 4096 on their longer side, so they always fit.
namespace LimitPixels {

inline constexpr qint64 kMaxim = 50'000'000;

inline bool dins(qint64 width, qint64 height) {
  return width > 0 && height > 0 && width <= kMaxim && height <= kMaxim && width * height <= kMaxim;
}

}  // namespace LimitPixels
