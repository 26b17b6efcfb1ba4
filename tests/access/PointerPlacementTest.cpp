// Where the pointer goes for each kind of position, for given window geometries.
#include <gtest/gtest.h>

#include "access/PointerPlacement.h"

namespace {

// A window like the designed one: a 33-pixel strip, 60-pixel button panels with 50-pixel
// buttons, the board below a 65-pixel bar, cells of 120 x 90.
ScanGeometry designed() {
  ScanGeometry g;
  g.amplePanelLinea = 33;
  g.amplePanel2 = 60;
  g.alcadaBotoLlegir = 50;
  g.daltPanelVostrimal = 65;
  g.AmpladaCasella = 120;
  g.AlcadaCasella = 90;
  return g;
}

struct Case {
  const char *name;
  bool linear, bar, directed, vertical;
  int line, column;
  QPoint expected;
  PointerPlacement::Panells panels;
  int panel;
};

using P = PointerPlacement::Panells;

class PointerPlacementCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(PointerPlacementCases, Formula) {
  const Case c = GetParam();
  PointerPlacement::Posicio p;
  p.linial = c.linear;
  p.barraBotons = c.bar;
  p.dirigit = c.directed;
  p.FaseVertical = c.vertical;
  p.LiniaEscaneig = c.line;
  p.ColumnaEscaneig = c.column;
  const PointerPlacement out = PointerPlacement::Calcular(p, designed());
  EXPECT_EQ(out.punt, c.expected);
  EXPECT_EQ(out.panells, c.panels);
  EXPECT_EQ(out.panell, c.panel);
}

INSTANTIATE_TEST_SUITE_P(
    Geometries, PointerPlacementCases,
    ::testing::Values(
        // Line-then-cell, button bar shown: the strip while a line is highlighted, centres of
        // cells (33 + 120 c - 60) and rows (65 + 90 L - 45) otherwise.
        Case{"barLine", false, true, false, true, 0, 0, {11, 25}, P::Tots, 0},
        Case{"barButton3", false, true, false, false, 0, 3, {191, 25}, P::Un, 3},
        Case{"row2OnStrip", false, true, false, true, 2, 0, {11, 200}, P::Intactes, 0},
        Case{"cell3Row2", false, true, false, false, 2, 3, {333, 200}, P::Intactes, 0},
        Case{"messageLineOf3Rows", false, true, false, true, 4, 0, {11, 380}, P::Intactes, 0},
        // Without the button bar: line L is row L + 1, rows centred at 45 + 90 L.
        Case{"noBarRow1", false, false, false, true, 0, 0, {11, 45}, P::Intactes, 0},
        Case{"noBarCell1Row1", false, false, false, false, 0, 1, {93, 45}, P::Intactes, 0},
        Case{"noBarCell4Row3", false, false, false, false, 2, 4, {453, 225}, P::Intactes, 0},
        // Linear: no strip; buttons at their centres (60 k - 30).
        Case{"linearCell2Row1", true, false, false, false, 0, 2, {180, 45}, P::Intactes, 0},
        Case{"linearButton9", true, true, false, false, 0, 9, {510, 25}, P::Un, 9},
        Case{"linearButton1", true, true, false, false, 0, 1, {30, 25}, P::Un, 1},
        Case{"linearCell1Row1Bar", true, true, false, false, 1, 1, {60, 110}, P::Intactes, 0},
        // Directed scanning keeps the pointer at the left of the current line.
        Case{"directedLine", false, true, true, true, 2, 0, {11, 200}, P::Intactes, 0},
        Case{"directedCell", false, true, true, false, 2, 3, {-27 + 120, 200}, P::Intactes, 0},
        Case{"directedBarButton", false, true, true, false, 0, 4, {131, 25}, P::Un, 4},
        Case{"directedLinearCell", true, false, true, false, 1, 3, {60, 135}, P::Intactes, 0},
        Case{"directedLinearButton", true, true, true, false, 0, 5, {90, 25}, P::Un, 5}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PointerPlacement, OddSizesTruncate) {
  ScanGeometry g = designed();
  g.amplePanelLinea = 34;  // 34 div 3 = 11
  g.AmpladaCasella = 101;  // 101 div 2 = 50
  g.AlcadaCasella = 77;    // 77 div 2 = 38
  g.amplePanel2 = 61;      // 61 div 2 = 30
  PointerPlacement::Posicio p;
  p.barraBotons = false;
  p.FaseVertical = false;
  p.LiniaEscaneig = 1;
  p.ColumnaEscaneig = 2;
  EXPECT_EQ(PointerPlacement::Calcular(p, g).punt, QPoint(11 + 22 - 50 + 202, 38 + 77));
  p.linial = true;
  p.barraBotons = true;
  p.LiniaEscaneig = 0;
  p.ColumnaEscaneig = 1;
  EXPECT_EQ(PointerPlacement::Calcular(p, g).punt, QPoint(-30 + 61, 25));
}
