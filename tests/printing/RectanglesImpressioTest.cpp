#include <gtest/gtest.h>

#include "printing/RectanglesImpressio.h"

namespace {

using namespace RectanglesImpressio;

// A window with the scan line panel shown (PanelFons at 33), the button bar above the board
// (65) and the message bar below it: client 726 x 548, board 693 x 380 at (33, 65), message
// bar 693 x 103 at (33, 445), slots 115 wide.
GeometriaFinestra finestra(int numFitxes) {
  GeometriaFinestra g;
  g.client = QSize(726, 548);
  g.fonsLeft = 33;
  g.plafo = QRect(33, 65, 693, 380);
  g.missatges = QRect(33, 445, 693, 103);
  g.ampladaFitxa = 115;
  g.numFitxes = numFitxes;
  return g;
}

// Rectangles as left, top, right, bottom.
struct Vores {
  int left, top, right, bottom;
};
Vores vores(const QRect &r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
#define EXPECT_VORES(rect, l, t, r, b) \
  do {                                 \
    const Vores v = vores(rect);       \
    EXPECT_EQ(v.left, l);              \
    EXPECT_EQ(v.top, t);               \
    EXPECT_EQ(v.right, r);             \
    EXPECT_EQ(v.bottom, b);            \
  } while (false)

TEST(RectanglesImpressio, ScreenRectangles) {
  const GeometriaFinestra tres = finestra(3);
  EXPECT_VORES(AreaPlafo(tres), 33, 65, 33 + 693, 65 + 380);
  // From the board's corner to the client's: the message bar below is printed with it.
  EXPECT_VORES(OrigenPlafo(tres), 33, 65, 726, 548);
  // Three symbols: three slots wide.
  EXPECT_VORES(OrigenMissatge(tres), 33, 445, 33 + 3 * 115, 445 + 103);
  EXPECT_VORES(AreaCopiaMissatge(tres), 35, 447, 33 + 3 * 115, 445 + 103 - 4);

  // An empty message: the whole width of the bar.
  const GeometriaFinestra buit = finestra(0);
  EXPECT_VORES(OrigenMissatge(buit), 33, 445, 33 + 693, 445 + 103);
  EXPECT_VORES(AreaCopiaMissatge(buit), 35, 447, 33 + 693 - 4, 445 + 103 - 4);
}

TEST(RectanglesImpressio, TheBoardOnThePage) {
  struct Cas {
    const char *nom;
    QSize pagina;
    QSize client;
    QRect esperat;
  };
  const Cas casos[] = {
      // The page's ratio inside its margins is the window's: the board fills it.
      {"same ratio", QSize(1000, 800), QSize(400, 300), QRect(100, 100, 800, 600)},
      // A window wider than the page: full width, centred vertically.
      // 800 x 800 inside; 800 / (400/200) = 400 high; y = 100 + (400 - 200) = 300.
      {"wide window", QSize(1000, 1000), QSize(400, 200), QRect(100, 300, 800, 400)},
      // A window taller than the page: full height, centred horizontally.
      // 800 x 400 inside; 400 * (300/600) = 200 wide; x = 100 + (400 - 100) = 400.
      {"tall window", QSize(1000, 600), QSize(300, 600), QRect(400, 100, 200, 400)},
      // Rounding: 7016 x 4760 dots (A4 landscape at 600 dpi less the margins), window 900 x 760.
      // Width = round(900 * 4760 / 760) = round(5636.84) = 5637; x = 100 + round((7016 * 760 -
      // 4760 * 900) / 1520) = 100 + round(689.58) = 790.
      {"a4", QSize(7216, 4960), QSize(900, 760), QRect(790, 100, 5637, 4760)},
      // Nothing to place.
      {"no page", QSize(200, 500), QSize(400, 300), QRect()},
      {"no window", QSize(1000, 800), QSize(0, 300), QRect()},
  };
  for (const Cas &c : casos) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(DestiPlafo(c.pagina, c.client), c.esperat);
  }
}

TEST(RectanglesImpressio, TheMessageOnThePage) {
  // Across the page's width, in the source's proportion: 345 x 103 on 4960 dots is
  // round(103 * 4960 / 345) = round(1480.81) = 1481 high.
  EXPECT_EQ(DestiMissatge(4960, QSize(345, 103)), QRect(0, 0, 4960, 1481));
  EXPECT_EQ(DestiMissatge(4960, QSize(0, 103)), QRect());
  EXPECT_EQ(DestiMissatge(0, QSize(345, 103)), QRect());
}

}  // namespace
