// The cells as the keyboard and assistive tools reach them: reading order, names, and where the
// arrow keys go over hidden cells and edges.
#include <gtest/gtest.h>

#include "display/CasellesAccessibles.h"

namespace {

using D = CasellesAccessibles::Direccio;

// A 3 x 3 board whose cells are named by their place; `amagades` lists hidden ones ("c,r").
TPlafo plafo(std::initializer_list<QPoint> amagades = {}) {
  TPlafo p;
  p.Columns = 3;
  p.Rows = 3;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) p.casella(c, r).Caption = QStringLiteral("%1,%2").arg(c).arg(r);
  for (const QPoint &h : amagades) p.casella(h.x(), h.y()).Visible = QStringLiteral("false");
  return p;
}

TEST(CasellesAccessibles, VisibleCellsInReadingOrder) {
  const TPlafo p = plafo({{2, 1}, {1, 3}});
  const std::vector<QPoint> expected = {{1, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}, {3, 3}};
  EXPECT_EQ(CasellesAccessibles::visibles(p), expected);
  // Cells beyond the grid, kept from a larger board, are not on it.
  TPlafo smaller = plafo();
  smaller.Columns = 1;
  smaller.Rows = 2;
  EXPECT_EQ(CasellesAccessibles::visibles(smaller), (std::vector<QPoint>{{1, 1}, {1, 2}}));
}

TEST(CasellesAccessibles, NameAndDescription) {
  const struct {
    const char *caption, *read, *nom, *descripcio;
  } cases[] = {
      {"Hola", "hola", "Hola", "hola"},
      {"Com em\rsento", "", "Com em sento", "Com em sento"},  // a caption's line break
      {"Gos", "borda.wav", "Gos", "Gos"},                     // a sound is not read out
      {"Gat", "miola.MP3", "Gat", "Gat"},
      {"", "  bon dia  ", "", "bon dia"},
  };
  for (const auto &c : cases) {
    TCasella cell;
    cell.Caption = QString::fromUtf8(c.caption);
    cell.Read = QString::fromUtf8(c.read);
    EXPECT_EQ(CasellesAccessibles::nom(cell), QString::fromUtf8(c.nom)) << c.caption;
    EXPECT_EQ(CasellesAccessibles::descripcio(cell), QString::fromUtf8(c.descripcio)) << c.caption;
  }
}

TEST(CasellesAccessibles, ArrowsSkipHiddenCellsAndStopAtTheEdges) {
  const TPlafo p = plafo({{2, 1}, {2, 2}});
  const struct {
    QPoint from;
    D direccio;
    QPoint to;
  } cases[] = {
      {{1, 1}, D::Dreta, {3, 1}},                                 // over the hidden (2,1)
      {{3, 1}, D::Esquerra, {1, 1}}, {{3, 1}, D::Dreta, {3, 1}},  // the edge: no wrapping
      {{1, 1}, D::Esquerra, {1, 1}}, {{1, 1}, D::Avall, {1, 2}},
      {{2, 3}, D::Amunt, {2, 3}},  // only hidden cells above
      {{1, 3}, D::Amunt, {1, 2}},    {{3, 3}, D::Avall, {3, 3}},
      {{}, D::Dreta, {1, 1}},      // no current cell: the first one
      {{3, 5}, D::Avall, {1, 1}},  // outside the grid (the board changed)
      {{2, 1}, D::Dreta, {1, 1}},  // a cell that is now hidden
  };
  for (const auto &c : cases)
    EXPECT_EQ(CasellesAccessibles::moure(p, c.from, c.direccio), c.to)
        << c.from.x() << "," << c.from.y() << " dir " << int(c.direccio);
}

TEST(CasellesAccessibles, ABoardWithNoVisibleCellHasNone) {
  const TPlafo p = plafo({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}});
  EXPECT_TRUE(CasellesAccessibles::visibles(p).empty());
  EXPECT_EQ(CasellesAccessibles::moure(p, {}, D::Dreta), QPoint());
}

}  // namespace
