/*
 * Measures and paints captions through a per-cell cache of shaped text, so a measure and a later
 * paint of the same text shape it only once. Font objects are shared by every cell whose font
 * compares equal.
 */
#include "display/MesuraCaptionsQt.h"

#include "display/FontCasella.h"

TextCaption &MesuraCaptionsQt::caption(int column, int row, const QString &text) const {
  Entrada &e = cache_[column][row];
  const CellFont &font = plafo_.casella(column, row).Font;
  // The entry is rebuilt when it is empty, or when the cell's font or the requested text differs
  // from the one it was shaped with.
  if (!e.caption || !(e.cellFont == font) || e.text != text) {
    e.cellFont = font;
    e.text = text;
    const Font &f = this->font(font);
    // An invalid raw font reaches TextCaption as null.
    e.caption = std::make_unique<TextCaption>(text, f.font, f.raw.isValid() ? &f.raw : nullptr);
  }
  return *e.caption;
}

const MesuraCaptionsQt::Font &MesuraCaptionsQt::font(const CellFont &cellFont) const {
  // Linear search over the distinct fonts met so far; a font not yet seen is built and appended.
  for (const Font &f : fonts_)
    if (f.cellFont == cellFont) return f;
  QFont font = FontCasella::aQFont(cellFont);
  QRawFont raw = QRawFont::fromFont(font);
  fonts_.push_back(Font{cellFont, std::move(font), std::move(raw)});
  return fonts_.back();
}

int MesuraCaptionsQt::alcada(int column, int row, const QString &text, int width,
                             bool wordWrap) const {
  return caption(column, row, text).alcada(width, wordWrap);
}

void MesuraCaptionsQt::pintar(QPainter &p, int column, int row, const QString &text,
                              const QRect &rect, bool centrat, bool wordWrap,
                              const QColor &color) const {
  caption(column, row, text).pintar(p, rect, centrat, wordWrap, color);
}
