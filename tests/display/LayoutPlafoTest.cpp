/*
 * Tests the board layout: how CalcularGrandariaPlafons turns a board, its picture sizes, the
 * client size and the display options into cell sizes, frame, caption and picture rectangles,
 * colours, message-bar slots and scanning marks. It also tests the helpers ArrodonirAParell,
 * Proporcionar, CasellaEnPunt and CasellaPerVores. Each test fills a Board, may change its inputs,
 * and calls run() again, so one fixture is used for several layouts. Caption heights come from a
 * fixed measurer instead of real fonts, so every expected rectangle can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "display/LayoutPlafo.h"
#include "display/MesuraCaptions.h"

namespace {

// Every line of a caption is 20 pixels high; the widths asked for are remembered.
class MesuraFixa : public MesuraCaptions {
 public:
  // Every '\r' starts a new line, so "a\rb" measures 40. The width asked for is kept per cell so a
  // test can check the width the layout offered.
  int alcada(int column, int row, const QString &text, int width, bool) const override {
    lastWidth[column][row] = width;
    return 20 * int(text.count(u'\r') + 1);
  }
  // Mutable because alcada is const. The 22 x 22 size covers indices 0 to 21: row 0 for the
  // message-bar slots and up to 21 for the largest board.
  mutable int lastWidth[22][22] = {};
};

// in points at this object's own plafo and mides, so changes made to them after construction are
// seen by the next run().
struct Board {
  TPlafo plafo;
  MidesImatges mides{};
  EntradaLayout in;
  MesuraFixa mesura;

  // Captions below and proportional pictures start off, and each test that needs them turns them
  // on.
  Board(int columns, int rows, QSize client) {
    plafo.Columns = columns;
    plafo.Rows = rows;
    in.plafo = &plafo;
    in.midesImatges = &mides;
    in.client = client;
    in.opcions.CaptionsASota = false;
    in.opcions.ImatgeProporcional = false;
  }
  // Lays out again from the current state each time; earlier results are not reused.
  LayoutPlafo run() { return CalcularGrandariaPlafons(in, mesura); }
  // The file name only marks the cell as having a picture. The size stored in mides is the one
  // proportional layout fits into the box.
  void picture(int c, int r, QSize size, const char *caption = "") {
    plafo.casella(c, r).Picture = QStringLiteral("x.png");
    plafo.casella(c, r).Caption = QString::fromUtf8(caption);
    mides[c][r] = size;
  }
};

// Arguments are left, top, width, height: R(2, 2, 196, 196) is the frame of a 200-pixel cell.
RectLayout R(int l, int t, int w, int h) {
  return RectLayout{l, t, w, h};
}

// num/den goes to the nearest integer, and exact halves go to the even one: 5/2 = 2.5 gives 2, 7/2
// = 3.5 gives 4, and 177/2 = 88.5 gives 88.
TEST(ArrodonirAParell, HalvesGoToTheEvenInteger) {
  struct Case {
    long long num, den;
    int expected;
  };
  const Case cases[] = {{5, 2, 2},    {7, 2, 4}, {-5, 2, -2}, {-7, 2, -4},   {177, 2, 88},
                        {179, 2, 90}, {1, 3, 0}, {2, 3, 1},   {100, 1, 100}, {0, 7, 0}};
  for (const Case &c : cases)
    EXPECT_EQ(ArrodonirAParell(c.num, c.den), c.expected) << c.num << "/" << c.den;
}

// The picture's shape is scaled to fill one side of the box, with that size rounded by
// ArrodonirAParell. For 300 x 150 in 100 x 100 the height is 100 * 150 / 300 = 50, and the 50 left
// over is split to give top 25. In the 1:3 case the leftover 67 is split as 33 on the left.
TEST(Proporcionar, KeepsTheShapeCentredInTheBox) {
  struct Case {
    RectLayout box;
    QSize own;
    RectLayout expected;
  };
  const Case cases[] = {
      {R(0, 0, 100, 100), {300, 150}, R(0, 25, 100, 50)},  // wide picture: moved down by 25
      {R(0, 0, 100, 100), {150, 300}, R(25, 0, 50, 100)},  // tall picture: moved right
      {R(10, 20, 100, 100), {100, 100}, R(10, 20, 100, 100)},
      {R(0, 0, 190, 170), {}, R(10, 0, 170, 170)},     // no picture: a square
      {R(0, 0, 50, 0), {10, 10}, R(25, 0, 0, 0)},      // no height: square of 0
      {R(0, 0, 101, 100), {2, 1}, R(0, 25, 101, 50)},  // 50.5 rounds to 50
      {R(0, 0, 103, 100), {2, 1}, R(0, 24, 103, 52)},  // 51.5 rounds to 52
      {R(0, 0, 100, 100), {1, 3}, R(33, 0, 33, 100)},  // 33.3 rounds to 33
  };
  for (const Case &c : cases) EXPECT_EQ(Proporcionar(c.box, c.own), c.expected);
}

// 800 / 4 columns and 600 / 3 rows give 200-pixel cells. The bar height is -1 while the bar is
// hidden.
TEST(CalcularGrandariaPlafons, CellSizesAndTheMessageBarRow) {
  Board b(4, 3, {800, 600});
  LayoutPlafo l = b.run();
  EXPECT_EQ(l.AmpladaCasella, 200);
  EXPECT_EQ(l.AlcadaCasella, 200);
  EXPECT_EQ(l.alcadaBarraMissatges, -1);

  // A visible bar takes one row of the client height: 600 / 4 = 150 for both the cells and the
  // bar.
  b.in.barraMissatgesVisible = true;
  l = b.run();
  EXPECT_EQ(l.AmpladaCasella, 200);
  EXPECT_EQ(l.AlcadaCasella, 150);
  EXPECT_EQ(l.alcadaBarraMissatges, 150);
  EXPECT_EQ(l.AmpladaFitxaMissatge, 133);  // 800 div 6 slots
}

// 801 / 4 still gives 200, so the last pixel column belongs to no cell.
TEST(CalcularGrandariaPlafons, ThePixelsLeftOverStayEmpty) {
  Board b(4, 3, {801, 600});
  const LayoutPlafo l = b.run();
  EXPECT_EQ(l.AmpladaCasella, 200);
  // Column 4 starts at 3 * 200, and its frame is inset by 2 on each side: 602 and 196 wide.
  EXPECT_EQ(l.caselles[4][1].marc.rect, R(602, 2, 196, 196));
  // VoresCasella is the frame's right and bottom edge: 602 + 196 = 798 and 2 + 196 = 198.
  EXPECT_EQ(l.VoresCasella[4][1], QPoint(798, 198));
}

// Each cell's frame is inset 2 from the cell edges. The caption starts 3 further in and reaches
// the frame's right edge. The picture fills the space under the caption, inset 3 from the frame's
// right and bottom.
TEST(CalcularGrandariaPlafons, FramesCaptionsAndPicturesWithTheDefaultMargins) {
  Board b(4, 3, {800, 600});
  b.picture(1, 1, {160, 160}, "Jo");
  b.picture(2, 3, {160, 160}, "Tu");
  const LayoutPlafo l = b.run();
  const CasellaLayout &c11 = l.caselles[1][1];
  EXPECT_TRUE(c11.marc.visible);
  EXPECT_EQ(c11.marc.rect, R(2, 2, 196, 196));
  EXPECT_EQ(c11.caption.rect, R(5, 5, 193, 20));  // one margin at the right, not two
  // The measurer is asked about the caption's full width, so wrapping uses the same 193 pixels
  // that are drawn.
  EXPECT_EQ(b.mesura.lastWidth[1][1], 193);
  EXPECT_EQ(c11.imatge.rect, R(5, 25, 190, 170));
  // Row 3, column 2: everything moves by whole cells.
  EXPECT_EQ(l.caselles[2][3].marc.rect, R(202, 402, 196, 196));
  EXPECT_EQ(l.caselles[2][3].caption.rect, R(205, 405, 193, 20));
  EXPECT_EQ(l.caselles[2][3].imatge.rect, R(205, 425, 190, 170));
  EXPECT_EQ(l.VoresCasella[2][3], QPoint(398, 598));
}

// With 2 columns of 400 the cells are 200 wide. The frame is inset 10 on each side: 200 + 10 =
// 210, and 200 - 20 = 180 wide.
TEST(CalcularGrandariaPlafons, OtherSeparationAndFrameWidth) {
  Board b(2, 2, {400, 400});
  b.in.opcions.SeparacioCaselles = 10;
  b.in.opcions.GruixMarc = 5;
  b.picture(2, 2, {1, 1}, "A");
  const LayoutPlafo l = b.run();
  EXPECT_EQ(l.caselles[2][2].marc.rect, R(210, 210, 180, 180));
  // Margin 11, then the frame width 5.
  EXPECT_EQ(l.caselles[2][2].caption.rect, R(216, 216, 179, 20));
  EXPECT_EQ(l.caselles[2][2].imatge.rect, R(216, 236, 168, 148));
}

TEST(CalcularGrandariaPlafons, CaptionWithoutPictureIsCentredEvenUnderCaptionsBelow) {
  Board b(4, 3, {800, 600});
  b.plafo.casella(3, 2).Caption = QStringLiteral("Hola");
  // The caption's top must come out the same whether captions go below or not.
  for (bool below : {false, true}) {
    b.in.opcions.CaptionsASota = below;
    const LayoutPlafo l = b.run();
    // 200 + 3 + nearest((200 - 3 - 20) / 2): 88.5 goes to 88.
    EXPECT_EQ(l.caselles[3][2].caption.rect.top, 291) << below;
    EXPECT_TRUE(l.caselles[3][2].caption.visible);
  }
}

// Row 2 starts at 200. The picture's box starts at 205 and is 170 high, and the caption follows at
// 205 + 170 = 375.
TEST(CalcularGrandariaPlafons, CaptionsBelowPutThePictureFirst) {
  Board b(4, 3, {800, 600});
  b.picture(1, 2, {160, 160}, "Jo");
  b.in.opcions.CaptionsASota = true;
  LayoutPlafo l = b.run();
  EXPECT_EQ(l.caselles[1][2].imatge.rect, R(5, 205, 190, 170));
  EXPECT_EQ(l.caselles[1][2].caption.rect, R(5, 375, 193, 20));

  // In proportion the picture keeps its place at the top and the caption follows it.
  b.in.opcions.ImatgeProporcional = true;
  // 300 x 150 scaled into a 190-wide box is 95 high, so the caption moves up to 205 + 95 = 300.
  b.mides[1][2] = QSize(300, 150);
  l = b.run();
  EXPECT_EQ(l.caselles[1][2].imatge.rect, R(5, 205, 190, 95));
  EXPECT_EQ(l.caselles[1][2].caption.rect, R(5, 300, 193, 20));
}

// A 110-pixel client with one cell leaves a 100 x 100 picture box from (5, 5). With no caption,
// the caption is hidden and the picture box takes the whole height.
TEST(CalcularGrandariaPlafons, ProportionalPictureInAHundredPixelBox) {
  Board b(1, 1, {110, 110});
  b.picture(1, 1, {300, 150});
  b.in.opcions.ImatgeProporcional = true;
  LayoutPlafo l = b.run();
  EXPECT_FALSE(l.caselles[1][1].caption.visible);
  EXPECT_EQ(l.caselles[1][1].imatge.rect, R(5, 30, 100, 50));  // 100 x 50, moved down by 25

  // Under captions below, the proportional picture keeps the box's top at 5 instead of being
  // centred.
  b.in.opcions.CaptionsASota = true;
  l = b.run();
  EXPECT_EQ(l.caselles[1][1].imatge.rect, R(5, 5, 100, 50));
}

// Without a picture the box becomes a square of its height. Here the box is 190 wide and 170 high,
// so the leftover 20 is split as 10 on each side.
TEST(CalcularGrandariaPlafons, ProportionWithoutAPictureGivesASquare) {
  Board b(4, 3, {800, 600});
  b.plafo.casella(1, 1).Caption = QStringLiteral("Text");
  b.in.opcions.ImatgeProporcional = true;
  const LayoutPlafo l = b.run();
  // Caption centred at 3 + 88 = 91; the box under it, 200 - 6 - 20 - 4 high, becomes square.
  const RectLayout box = l.caselles[1][1].imatge.rect;
  EXPECT_EQ(box.width, box.height);
  EXPECT_EQ(box.width, 170);
  EXPECT_EQ(box.left, 5 + 10);
}

// The hidden cell keeps its frame, but its caption and picture are not shown.
TEST(CalcularGrandariaPlafons, HiddenCellShowsItsFrameOnly) {
  Board b(2, 2, {400, 400});
  b.picture(2, 1, {10, 10}, "Amagada");
  b.plafo.casella(2, 1).Visible = QStringLiteral("false");
  b.picture(1, 1, {10, 10}, "Visible");
  b.plafo.casella(1, 1).Visible = QStringLiteral("FALSE");  // only "false" hides
  const LayoutPlafo l = b.run();
  EXPECT_TRUE(l.caselles[2][1].marc.visible);
  EXPECT_FALSE(l.caselles[2][1].caption.visible);
  EXPECT_FALSE(l.caselles[2][1].imatge.visible);
  EXPECT_TRUE(l.caselles[1][1].caption.visible);
  EXPECT_TRUE(l.caselles[1][1].imatge.visible);
}

// Cells outside Columns x Rows are never shown, even when they have a caption: column 3 of a
// 2-column board, and row 4 of a 3-row board.
TEST(CalcularGrandariaPlafons, OnlyTheGridIsShown) {
  Board b(2, 3, {400, 300});
  b.plafo.casella(3, 1).Caption = QStringLiteral("fora");
  b.plafo.casella(1, 4).Caption = QStringLiteral("fora");
  const LayoutPlafo l = b.run();
  EXPECT_TRUE(l.caselles[2][3].marc.visible);
  EXPECT_FALSE(l.caselles[3][1].marc.visible);
  EXPECT_FALSE(l.caselles[3][1].caption.visible);
  EXPECT_FALSE(l.caselles[1][4].marc.visible);
  EXPECT_FALSE(l.caselles[1][4].caption.visible);
}

// By default the frame colour comes from the cell, and both backgrounds come from ColorFons.
TEST(CalcularGrandariaPlafons, FrameAndBackgroundColours) {
  Board b(2, 2, {400, 400});
  b.plafo.casella(1, 1).FrameCellColor = 0x0000FF;  // red
  b.plafo.casella(2, 1).FrameCellColor = 0x00FF00;
  b.in.opcions.ColorFons = 0x123456;
  LayoutPlafo l = b.run();
  EXPECT_EQ(l.caselles[1][1].colorMarc, 0x0000FF);
  EXPECT_EQ(l.caselles[1][1].colorFons, 0x123456);
  EXPECT_EQ(l.colorPlafo, 0x123456);

  // The cell background then takes that cell's frame colour, and the board background takes the
  // frame colour of cell (1, 1).
  b.in.opcions.ColorFonsCasellaMateixQueElMarc = true;
  b.in.opcions.ColorFonsPlafoIgualQueEl1rMarc = true;
  l = b.run();
  EXPECT_EQ(l.caselles[2][1].colorFons, 0x00FF00);
  EXPECT_EQ(l.colorPlafo, 0x0000FF);

  b.in.opcions.NoMostrarMarcs = true;  // white lines, and white takes their place everywhere
  l = b.run();
  EXPECT_EQ(l.caselles[1][1].colorMarc, 0xFFFFFF);
  EXPECT_EQ(l.caselles[1][1].colorFons, 0xFFFFFF);
  EXPECT_EQ(l.colorPlafo, 0xFFFFFF);
}

// Each option hides only its own element; the frame stays in both cases.
TEST(CalcularGrandariaPlafons, NoCaptionsNoPictures) {
  Board b(2, 2, {400, 400});
  b.picture(1, 1, {10, 10}, "A");
  b.in.opcions.NoMostrarCaptions = true;
  LayoutPlafo l = b.run();
  EXPECT_FALSE(l.caselles[1][1].caption.visible);
  EXPECT_TRUE(l.caselles[1][1].imatge.visible);
  b.in.opcions.NoMostrarCaptions = false;
  b.in.opcions.NoMostrarPictogrames = true;
  l = b.run();
  EXPECT_TRUE(l.caselles[1][1].caption.visible);
  EXPECT_FALSE(l.caselles[1][1].imatge.visible);
  EXPECT_TRUE(l.caselles[1][1].marc.visible);
}

// Slots live in row 0 of caselles. Only the first NumFitxes slots get a frame, and its colour
// comes from that row-0 cell's FrameCellColor.
TEST(CalcularGrandariaPlafons, MessageBarSlots) {
  Board b(4, 3, {800, 600});
  b.in.barraMissatgesVisible = true;
  b.in.NumFitxes = 2;
  b.plafo.casella(1, 0).Caption = QStringLiteral("Jo");
  b.plafo.casella(1, 0).FrameCellColor = 0x00FFFF;
  const LayoutPlafo l = b.run();
  // Frames of the two symbols in the bar; the third slot has none.
  EXPECT_TRUE(l.caselles[1][0].marc.visible);
  // Slot width 133 minus 4 is 129. The frame runs from 1 to 147 within the 150-pixel bar.
  EXPECT_EQ(l.caselles[1][0].marc.rect, R(2, 1, 129, 146));
  EXPECT_EQ(l.caselles[1][0].colorMarc, 0x00FFFF);
  EXPECT_EQ(l.caselles[2][0].marc.rect, R(135, 1, 129, 146));
  EXPECT_FALSE(l.caselles[3][0].marc.visible);
  // Six slots, each with a caption (an empty one keeps a line's height) and a picture under it.
  for (int i = 0; i < 6; ++i) {
    const CasellaLayout &s = l.caselles[i + 1][0];
    EXPECT_TRUE(s.caption.visible) << i;
    EXPECT_EQ(s.caption.rect, R(2 + i * 133, 3, 129, 20)) << i;
    EXPECT_EQ(s.imatge.rect, R(2 + i * 133, 23, 129, 124)) << i;
  }
  // A slot with no caption gets a single space, so it still measures one 20-pixel line.
  EXPECT_EQ(l.caselles[2][0].textCaption, QStringLiteral(" "));
  // Slot 7 is past the six slots, so it gets no caption.
  EXPECT_FALSE(l.caselles[7][0].caption.visible);
}

TEST(CalcularGrandariaPlafons, ScanningRowMarks) {
  struct Case {
    bool buttonBar, messageBar;
    std::vector<int> tops;  // marks 0.. in order; the rest hidden
  };
  const Case cases[] = {
      {true, true, {65, 215, 365, 515}},  // 600 / 4 = 150 per row
      {true, false, {65, 265, 465}},      // 600 / 3 = 200 per row
      {false, true, {150, 300, 450}},
      {false, false, {200, 400}},
  };
  // With the button bar, the marks start at its bottom, 65, and go on every row height. Without
  // it, they sit on the boundaries between rows, including the one after the message-bar row.
  for (const Case &c : cases) {
    Board b(4, 3, {800, 600});
    b.in.escaneigAutomatic = true;
    b.in.barraBotonsVisible = c.buttonBar;
    b.in.alcadaBarraBotons = 65;
    b.in.barraMissatgesVisible = c.messageBar;
    const LayoutPlafo l = b.run();
    ASSERT_TRUE(l.marquesCalculades);
    // Marks past the listed tops must be hidden.
    for (size_t k = 0; k < l.marques.size(); ++k) {
      if (k < c.tops.size()) {
        EXPECT_TRUE(l.marques[k].visible) << k;
        EXPECT_EQ(l.marques[k].top, c.tops[k]) << k;
      } else {
        EXPECT_FALSE(l.marques[k].visible) << k;
      }
    }
  }
  // With automatic scanning off, no marks are computed.
  Board off(4, 3, {800, 600});
  EXPECT_FALSE(off.run().marquesCalculades);
}

TEST(CalcularGrandariaPlafons, ScanningMarkZeroKeepsItsPlaceUntilPlaced) {
  // One row and no bars: no boundary to mark, so mark 0 stays where the last layout put it.
  Board b(4, 1, {800, 400});
  b.in.escaneigAutomatic = true;
  // The previous mark 0, visible at 65, is passed in, and a layout with no boundary has to keep
  // it.
  b.in.marcaZero = {65, true};
  LayoutPlafo l = b.run();
  EXPECT_TRUE(l.marques[0].visible);
  EXPECT_EQ(l.marques[0].top, 65);
  for (int k = 1; k < LayoutPlafo::kN; ++k) EXPECT_FALSE(l.marques[k].visible) << k;

  // Placed again as soon as there is a boundary.
  b.plafo.Rows = 2;
  l = b.run();
  EXPECT_TRUE(l.marques[0].visible);
  EXPECT_EQ(l.marques[0].top, 200);
}

TEST(CalcularGrandariaPlafons, TheLargestBoardUsesEveryScanningMark) {
  // 21 board rows plus the message bar make 22 rows: 660 / 22 = 30. The button bar's 65 plus k *
  // 30 places every mark.
  Board b(21, 21, {840, 660});  // rows of 660 / 22 = 30
  b.in.escaneigAutomatic = true;
  b.in.barraBotonsVisible = true;
  b.in.alcadaBarraBotons = 65;
  b.in.barraMissatgesVisible = true;
  const LayoutPlafo l = b.run();
  for (int k = 0; k < LayoutPlafo::kN; ++k) {
    EXPECT_TRUE(l.marques[k].visible) << k;
    EXPECT_EQ(l.marques[k].top, 65 + k * 30) << k;
  }
}

// 15 / 21 and 10 / 22 both give 0, so every cell is 0 x 0 and the frame insets make widths
// negative. A hit test then finds no cell.
TEST(CalcularGrandariaPlafons, TinyPanelGivesEmptyElementsWithoutCrashing) {
  Board b(21, 21, {15, 10});
  b.picture(21, 21, {50, 20}, "x");
  b.in.opcions.ImatgeProporcional = true;
  b.in.barraMissatgesVisible = true;
  const LayoutPlafo l = b.run();
  EXPECT_EQ(l.AmpladaCasella, 0);
  EXPECT_EQ(l.AlcadaCasella, 0);
  EXPECT_LE(l.caselles[21][21].marc.rect.width, 0);
  EXPECT_EQ(CasellaEnPunt(l, 21, 21, QPoint(1, 1), false), PuntCasella{});
}

// Where elements overlap, the picture wins over the caption, and the caption wins over the frame.
// Points between frames give an empty PuntCasella.
TEST(CasellaEnPunt, PictureOverCaptionOverFrame) {
  Board b(2, 2, {400, 400});
  b.picture(1, 1, {160, 160}, "Jo");
  b.picture(2, 2, {160, 160}, "Amagada");
  b.plafo.casella(2, 2).Visible = QStringLiteral("false");
  const LayoutPlafo l = b.run();
  using E = ElementCasella;
  struct Case {
    QPoint p;
    PuntCasella expected;
  };
  const Case cases[] = {
      {{100, 100}, {1, 1, E::Imatge}},
      {{10, 10}, {1, 1, E::Caption}},
      {{2, 2}, {1, 1, E::Marc}},      // the frame line
      {{197, 100}, {1, 1, E::Marc}},  // right of the picture, inside the frame
      {{0, 0}, {}},                   // the gap between frames
      {{199, 100}, {}},
      {{300, 300}, {2, 2, E::Marc}},    // a hidden cell answers with its frame
      {{250, 100}, {2, 1, E::Imatge}},  // an empty cell's picture box still takes the press
  };
  for (const Case &c : cases)
    EXPECT_EQ(CasellaEnPunt(l, 2, 2, c.p, false), c.expected) << c.p.x() << "," << c.p.y();
}

// Each coordinate is placed on its own. A point on or past one edge belongs to the next cell, so
// 198 falls in cell 2. Past the last edge, the coordinate gives 0: (10, 598) gives column 1, row
// 0.
TEST(CasellaPerVores, FindsTheCellByItsEdges) {
  Board b(4, 3, {800, 600});
  const LayoutPlafo l = b.run();
  struct Case {
    QPoint p;
    QPoint expected;
  };
  const Case cases[] = {
      {{1, 1}, {1, 1}},     {{197, 197}, {1, 1}}, {{198, 198}, {2, 2}},
      {{797, 597}, {4, 3}}, {{798, 10}, {0, 0}},  {{10, 598}, {1, 0}},
  };
  for (const Case &c : cases) EXPECT_EQ(CasellaPerVores(l, 4, 3, c.p), c.expected);
}

}  // namespace
