#pragma once

#include <QFont>
#include <QFontMetrics>
#include <array>
#include <optional>

#include "board/TPlafo.h"
#include "display/MesuraCaptions.h"

// Measures captions with each cell's own font. Each cell remembers its last answer, so a
// layout that only moves things (or a resize without word wrap) measures nothing again.
class MesuraCaptionsQt : public MesuraCaptions {
 public:
  explicit MesuraCaptionsQt(const TPlafo &plafo) : plafo_(plafo) {}
  int alcada(int column, int row, const QString &text, int width, bool wordWrap) const override;

 private:
  struct Entrada {
    CellFont cellFont;
    std::optional<QFontMetrics> metrics;
    QString text;
    int width = -1;
    bool wordWrap = false;
    int alcada = 0;
  };
  const TPlafo &plafo_;
  mutable std::array<std::array<Entrada, TPlafo::kMaxGrid + 1>, TPlafo::kMaxGrid + 1> cache_;
};
