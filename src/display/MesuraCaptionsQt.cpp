#include "display/MesuraCaptionsQt.h"

#include <algorithm>

#include "display/FontCasella.h"

int MesuraCaptionsQt::alcada(int column, int row, const QString &text, int width,
                             bool wordWrap) const {
  Entrada &e = cache_[column][row];
  const CellFont &font = plafo_.casella(column, row).Font;
  if (!e.metrics || !(e.cellFont == font)) {
    e.cellFont = font;
    e.metrics.emplace(FontCasella::aQFont(font));
    e.width = -1;
  }
  // Without word wrap the width changes nothing.
  const bool same = e.text == text && e.wordWrap == wordWrap && (!wordWrap || e.width == width);
  if (!same) {
    e.text = text;
    e.wordWrap = wordWrap;
    e.width = width;
    const QRect bounds(0, 0, std::max(1, width), 1 << 20);
    e.alcada = e.metrics
                   ->boundingRect(bounds, FontCasella::flagsText(false, wordWrap),
                                  FontCasella::textPerMostrar(text))
                   .height();
  }
  return e.alcada;
}
