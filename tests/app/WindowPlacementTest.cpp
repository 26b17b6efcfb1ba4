/*
 * Checks Colocar, which turns an Entrada into the window rectangle and the placement item to tick.
 * The Entrada holds the current window, the board's stored rectangle, a position number, the
 * screen size and flags. Also checks DinsDeLaPantalla, which moves a rectangle back onto the
 * screen. Every case starts from the same entrada, so the expected numbers can be traced against a
 * 632x452 board on a 1920x1080 screen.
 */
#include <gtest/gtest.h>

#include "app/WindowPlacement.h"

namespace {

using WindowPlacement::Colocar;
using WindowPlacement::DinsDeLaPantalla;
using WindowPlacement::Entrada;

// The current window is made to differ from the board's stored rectangle, so a test can tell which
// of the two Colocar kept.
Entrada entrada(int posicio) {
  Entrada e;
  e.actual = QRect(5, 6, 700, 500);
  e.plafo = QRect(305, 117, 632, 452);
  e.posicio = posicio;
  e.pantalla = QSize(1920, 1080);
  return e;
}

struct Cas {
  int posicio;
  QRect rect;
};

// The edges follow from the sizes. Centre is (1920-632)/2 = 644 across and (1080-452)/2 = 314
// down. Right is 1920-632 = 1288 and bottom is 1080-452 = 628. Position 0 keeps the stored
// rectangle, 1 fills the screen, and for every position from 0 to 8 the ticked item is the
// position itself.
TEST(WindowPlacement, EveryPositionOnA1920x1080Screen) {
  const Cas casos[] = {
      {0, QRect(305, 117, 632, 452)},  {1, QRect(0, 0, 1920, 1080)},
      {2, QRect(644, 314, 632, 452)},  {3, QRect(644, 628, 632, 452)},
      {4, QRect(644, 0, 632, 452)},    {5, QRect(0, 0, 632, 452)},
      {6, QRect(0, 628, 632, 452)},    {7, QRect(1288, 0, 632, 452)},
      {8, QRect(1288, 628, 632, 452)},
  };
  for (const Cas &cas : casos) {
    const auto s = Colocar(entrada(cas.posicio));
    EXPECT_EQ(s.rect, cas.rect) << cas.posicio;
    EXPECT_EQ(s.itemMarcat, cas.posicio);
  }
}

TEST(WindowPlacement, CentreTruncatesTowardZeroForBoardsWiderThanTheScreen) {
  Entrada e = entrada(2);
  e.plafo = QRect(0, 0, 1925, 1085);
  // (1920 - 1925) div 2 is -2, not -3.
  EXPECT_EQ(Colocar(e).rect.topLeft(), QPoint(-2, -2));
}

// With noLlegirEstatBarres set, the chosen position 8 is ignored and item 0 is ticked. Without
// hiHaPlafoInicial the stored rectangle is used, and with it the current window stays where it is.
TEST(WindowPlacement, KeepingTheWindowOrMaximisedTicksDefault) {
  Entrada e = entrada(8);
  e.noLlegirEstatBarres = true;
  // The first board of the run still applies its own placement.
  EXPECT_EQ(Colocar(e).rect, e.plafo);
  EXPECT_EQ(Colocar(e).itemMarcat, 0);
  e.hiHaPlafoInicial = true;
  EXPECT_EQ(Colocar(e).rect, e.actual);

  e.noLlegirEstatBarres = false;
  e.sempreMaximitzat = true;
  EXPECT_EQ(Colocar(e).rect, QRect(0, 0, 1920, 1080));
  EXPECT_EQ(Colocar(e).itemMarcat, 0);
}

// A number outside 0 to 8 falls back to the stored rectangle, and -1 means no item is ticked.
TEST(WindowPlacement, UnknownPositionKeepsTheStoredPlaceAndTicksNothing) {
  const auto s = Colocar(entrada(9));
  EXPECT_EQ(s.rect, QRect(305, 117, 632, 452));
  EXPECT_EQ(s.itemMarcat, -1);
}

// 1500+632 passes 1920, so the left edge becomes 1920-632 = 1288. 900+452 passes 1080, so the top
// becomes 628. Negative corners go to 0.
TEST(WindowPlacement, ClampingToTheScreen) {
  const QSize screen(1920, 1080);
  EXPECT_EQ(DinsDeLaPantalla(QRect(1500, 100, 632, 452), screen), QRect(1288, 100, 632, 452));
  EXPECT_EQ(DinsDeLaPantalla(QRect(100, 900, 632, 452), screen), QRect(100, 628, 632, 452));
  EXPECT_EQ(DinsDeLaPantalla(QRect(-50, -7, 632, 452), screen), QRect(0, 0, 632, 452));
  // Larger than the screen: the edge rule gives a negative left, which becomes 0.
  EXPECT_EQ(DinsDeLaPantalla(QRect(10, 10, 2000, 452), screen), QRect(0, 10, 2000, 452));
}

}  // namespace
