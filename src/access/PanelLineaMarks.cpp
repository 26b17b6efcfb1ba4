/*
 * Stacks the marks down the strip, one per line boundary, each one cell height below the previous.
 */
#include "access/PanelLineaMarks.h"

void PanelLineaMarks::colocar(bool barraBotons, int alcadaBarraBotons, bool barraMissatges,
                              int Rows, int AlcadaCasella) {
  for (int mark = 1; mark < kMarques; ++mark) {
    shown_[mark] = false;
    top_[mark] = 0;
  }
  int next = 0;
  int y = 0;
  auto place = [&](int top) {
    if (next >= kMarques) return;
    top_[next] = top;
    shown_[next] = true;
    ++next;
    y = top;
  };
  if (barraBotons) place(alcadaBarraBotons);
  // Bar height 30, cells 50, Rows 3, no message bar: marks at 30, 80 and 130.
  for (int i = 0; i < Rows - 1; ++i) place(y + AlcadaCasella);
  if (barraMissatges) place(y + AlcadaCasella);
}
