#pragma once

#include <QString>

// How high a caption is: the layout only relies on a caption being as high as its text. The
// board widget measures with the cell's font; tests give fixed line heights.
class MesuraCaptions {
 public:
  virtual ~MesuraCaptions() = default;
  // The height of the caption of cell (column, row) showing `text` (line breaks are carriage
  // returns) in a label `width` pixels wide, wrapping words when `wordWrap` is set.
  virtual int alcada(int column, int row, const QString &text, int width, bool wordWrap) const = 0;
};
