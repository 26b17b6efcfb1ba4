#pragma once

#include <array>

// The 22 horizontal marks of the scan-line strip PanelLinea, which sit on the boundaries
// between the lines while line-then-cell scanning runs. Each mark is 4 pixels high, 2 pixels
// from the strip's left edge and the strip's width less 4 wide.
class PanelLineaMarks {
 public:
  static constexpr int kMarques = 22;
  static constexpr int kAlcada = 4;
  static constexpr int kMarge = 2;

  // Places the marks for a layout, in the strip's coordinates. Mark 0 keeps its place and
  // visibility until it is placed again, as the layout has always done.
  void colocar(bool barraBotons, int alcadaBarraBotons, bool barraMissatges, int Rows,
               int AlcadaCasella);

  int dalt(int mark) const { return top_[mark]; }
  bool visible(int mark) const { return shown_[mark]; }

 private:
  std::array<int, kMarques> top_{};
  std::array<bool, kMarques> shown_{};
};
