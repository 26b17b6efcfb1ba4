#pragma once

#include <QFont>
#include <QRawFont>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "board/TPlafo.h"
#include "display/MesuraCaptions.h"
#include "display/TextCaption.h"

// Measures and draws captions with each cell's own font. Each cell keeps its text shaped
// until its text or font changes, so layouts and paints shape nothing again.
class MesuraCaptionsQt : public MesuraCaptions {
 public:
  explicit MesuraCaptionsQt(const TPlafo &plafo) : plafo_(plafo) {}
  int alcada(int column, int row, const QString &text, int width, bool wordWrap) const override;
  void pintar(QPainter &p, int column, int row, const QString &text, const QRect &rect,
              bool centrat, bool wordWrap, const QColor &color) const;

 private:
  struct Entrada {
    CellFont cellFont;
    QString text;
    std::unique_ptr<TextCaption> caption;
  };
  TextCaption &caption(int column, int row, const QString &text) const;
  struct Font {
    CellFont cellFont;
    QFont font;
    QRawFont raw;  // its own glyphs, for measuring plain words without shaping them
  };
  const Font &font(const CellFont &cellFont) const;

  const TPlafo &plafo_;
  // One font object per distinct cell font: a board's cells mostly share one, and a shared font
  // finds its glyphs once instead of once per cell.
  mutable std::vector<Font> fonts_;
  mutable std::array<std::array<Entrada, TPlafo::kMaxGrid + 1>, TPlafo::kMaxGrid + 1> cache_;
};
