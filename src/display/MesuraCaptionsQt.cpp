#include "display/MesuraCaptionsQt.h"

#include "display/FontCasella.h"

TextCaption &MesuraCaptionsQt::caption(int column, int row, const QString &text) const {
  Entrada &e = cache_[column][row];
  const CellFont &font = plafo_.casella(column, row).Font;
  if (!e.caption || !(e.cellFont == font) || e.text != text) {
    e.cellFont = font;
    e.text = text;
    e.caption = std::make_unique<TextCaption>(text, this->font(font));
  }
  return *e.caption;
}

const QFont &MesuraCaptionsQt::font(const CellFont &cellFont) const {
  for (const auto &[key, font] : fonts_)
    if (key == cellFont) return font;
  fonts_.emplace_back(cellFont, FontCasella::aQFont(cellFont));
  return fonts_.back().second;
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
