#include "access/PointerPlacement.h"

// Integer divisions below truncate towards zero, as C++ does.
PointerPlacement PointerPlacement::Calcular(const Posicio &p, const ScanGeometry &g) {
  PointerPlacement out;
  const bool liniaDeBotons = p.barraBotons && p.LiniaEscaneig == 0;

  // 1. Vertical base.
  int y0 = 0;
  if (p.barraBotons)
    y0 = liniaDeBotons ? g.alcadaBotoLlegir / 2 : g.daltPanelVostrimal - g.AlcadaCasella / 2;
  else
    y0 = g.AlcadaCasella / 2;
  const int yLinia = y0 + p.LiniaEscaneig * g.AlcadaCasella;

  // 2 and 3. Horizontal base: right of the scan-line strip, or the window's left edge.
  int x0 = 0;
  if (!p.linial)
    x0 = g.amplePanelLinea / 3;
  else if (liniaDeBotons)
    x0 = -(g.amplePanel2 / 2);

  if (liniaDeBotons) {
    out.punt = QPoint(x0 + p.ColumnaEscaneig * g.amplePanel2, y0);
    if (p.ColumnaEscaneig < 1) {
      out.panells = Panells::Tots;
    } else {
      out.panells = Panells::Un;
      out.panell = p.ColumnaEscaneig;
    }
  } else {
    if (p.ColumnaEscaneig > 0) {
      if (!p.linial)
        x0 += 2 * (g.amplePanelLinea / 3) - g.AmpladaCasella / 2;
      else
        x0 -= g.AmpladaCasella / 2;
    }
    out.punt = QPoint(x0 + p.ColumnaEscaneig * g.AmpladaCasella, yLinia);
  }

  // Directed scanning keeps the pointer at the left of the current line.
  if (p.dirigit) {
    if (!p.linial && p.FaseVertical)
      out.punt = QPoint(x0, yLinia);
    else
      out.punt = QPoint(x0 + g.AmpladaCasella, yLinia);
  }
  return out;
}
