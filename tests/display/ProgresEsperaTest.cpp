// The line a dwell or a hold draws along the inside of a cell's frame: its bands as a table,
// and the board drawing it in the main window from the wait's state on a simulated clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "TestSupport.h"
#include "access/ProgresEspera.h"
#include "base/FitxerConfiguracio.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "display/LiniaProgres.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"

namespace {

struct BandCase {
  double fraccio;
  QList<QRect> bandes;
};

class Bands : public ::testing::TestWithParam<BandCase> {};

}  // namespace

// A 100 x 50 rectangle at (10, 20): 300 pixels round, clockwise from the top-left corner.
TEST_P(Bands, RunClockwiseFromTheTopLeftCorner) {
  EXPECT_EQ(LiniaProgres::Bandes(QRect(10, 20, 100, 50), 3, GetParam().fraccio), GetParam().bandes);
}

INSTANTIATE_TEST_SUITE_P(
    LiniaProgres, Bands,
    ::testing::Values(
        BandCase{0.0, {}}, BandCase{-1.0, {}}, BandCase{std::nan(""), {}},
        BandCase{50.0 / 300, {QRect(10, 20, 50, 3)}},
        BandCase{0.5, {QRect(10, 20, 100, 3), QRect(107, 20, 3, 50)}},
        BandCase{0.75, {QRect(10, 20, 100, 3), QRect(107, 20, 3, 50), QRect(35, 67, 75, 3)}},
        BandCase{1.0,
                 {QRect(10, 20, 100, 3), QRect(107, 20, 3, 50), QRect(10, 67, 100, 3),
                  QRect(10, 20, 3, 50)}},
        BandCase{7.0,
                 {QRect(10, 20, 100, 3), QRect(107, 20, 3, 50), QRect(10, 67, 100, 3),
                  QRect(10, 20, 3, 50)}}));

TEST(LiniaProgres, AnEmptyOrThinRectangleGivesNoBandWiderThanItself) {
  EXPECT_TRUE(LiniaProgres::Bandes(QRect(0, 0, 0, 10), 3, 1).isEmpty());
  for (const QRect &b : LiniaProgres::Bandes(QRect(0, 0, 2, 40), 3, 1))
    EXPECT_TRUE(QRect(0, 0, 2, 40).contains(b)) << b.x() << "," << b.y();
}

namespace {

const QColor kVermell(255, 0, 0);  // the scanning colour by default

// A 2 x 2 board of blue-framed captions in the real main window; the waits' clock is ours.
class ProgresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    config.Obrir(dir.path("vostrimal.ini"));
    TPlafo board;
    board.Columns = 2;
    board.Rows = 2;
    for (int n = 1; n <= 4; ++n) {
      TCasella &cell = board.casellaNumero(n);
      cell.Caption = QStringLiteral("c%1").arg(n);
      cell.FrameCellColor = 0xFF0000;
      cell.Visible = QStringLiteral("true");
    }
    FitxerIniPla file;
    ASSERT_TRUE(BoardFile::EscriurePla(board, file, dir.path("prova.pla")));
    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
    form->resize(600, 500);
    form->show();
    ASSERT_TRUE(form->CarregarDades(dir.path("prova.pla")));
    QApplication::processEvents();
    form->progresEspera().setClock([this] { return ara; });
  }

  TPanelVostrimal &panel() { return *form->PanelVostrimal; }
  QRect dins(int column, int row) {
    const int g = std::max(panel().opcions().GruixMarc, panel().opcions().GruixMarcEscaneig);
    return panel().layout().casella(column, row).marc.rect.qrect().adjusted(g, g, -g, -g);
  }
  QColor pixel(QPoint at) {
    return panel().grab().toImage().convertToFormat(QImage::Format_RGB32).pixelColor(at);
  }
  // Where the line is at a quarter, half and the whole of the way round cell (column, row).
  QColor dalt(int column, int row) { return pixel(dins(column, row).topLeft() + QPoint(1, 1)); }
  QColor dreta(int column, int row) {
    return pixel(QPoint(dins(column, row).right() - 1, dins(column, row).bottom() - 2));
  }
  QColor esquerra(int column, int row) {
    return pixel(QPoint(dins(column, row).left() + 1, dins(column, row).top() + 4));
  }
  void sobre(int column, int row, QEvent::Type type = QEvent::MouseMove,
             Qt::MouseButton button = Qt::NoButton) {
    const QPointF local = panel().layout().casella(column, row).caption.rect.qrect().center();
    QMouseEvent e(type, local, panel().mapToGlobal(local), button,
                  type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&panel(), &e);
    QApplication::processEvents();
  }

  qint64 ara = 0;
  TestSupport::TempFolder dir;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

}  // namespace

TEST_F(ProgresTest, TheDwellDrawsALineThatGrowsToFullAndGoesWhenThePointerLeaves) {
  form->menus().run(QStringLiteral("MenuClicAutomaticALEstarEnUnacasella"));
  const QRect abans = panel().layout().casella(2, 1).marc.rect.qrect();
  sobre(2, 1);
  ASSERT_TRUE(panel().progresEsperaActiu());
  EXPECT_NE(dalt(2, 1), kVermell);  // nothing yet at the start

  ara = 250;  // a quarter of the 1000 ms
  EXPECT_EQ(dalt(2, 1), kVermell);
  EXPECT_NE(dreta(2, 1), kVermell);
  ara = 900;
  EXPECT_EQ(dreta(2, 1), kVermell);
  EXPECT_NE(esquerra(2, 1), kVermell);
  ara = 1000;
  EXPECT_EQ(esquerra(2, 1), kVermell);
  EXPECT_EQ(panel().layout().casella(2, 1).marc.rect.qrect(), abans);  // no layout change

  // Another cell starts its own line from nothing; the first cell's line has gone.
  sobre(1, 2);
  EXPECT_NE(dalt(2, 1), kVermell);
  EXPECT_NE(dalt(1, 2), kVermell);
  ara = 1500;
  EXPECT_EQ(dalt(1, 2), kVermell);

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&panel(), &leave);
  QApplication::processEvents();
  EXPECT_FALSE(panel().progresEsperaActiu());
  EXPECT_NE(dalt(1, 2), kVermell);
}

TEST_F(ProgresTest, TheHoldDrawsItsLineWhileThePressLasts) {
  form->menus().run(QStringLiteral("MenuClicALEstarElMouseDownEnUnaCasella"));
  sobre(1, 1, QEvent::MouseButtonPress, Qt::LeftButton);
  ASSERT_TRUE(panel().progresEsperaActiu());
  ara = 500;  // half of the ten tenths
  EXPECT_EQ(dreta(1, 1), kVermell);
  EXPECT_NE(esquerra(1, 1), kVermell);
  sobre(1, 1, QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_FALSE(panel().progresEsperaActiu());
}
