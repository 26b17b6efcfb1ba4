// Runs under a real X server (see tests/platform/x11_tests.sh): a window laid out like the
// main window (the scan-line strip at the left, the board beside it) is scanned with the real
// pointer. Every step must leave the pointer on the highlighted item, so that a click made by
// the X server at the pointer, as a switch interface makes it, chooses that very item.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "ScanTestBoard.h"
#include "access/ScanController.h"
#include "base/Tools.h"
#include "platform/ScreenPixels.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11MousePointer.h"

// Last: Xlib's macros clash with names in Qt's headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

class SilentSpeech final : public ScanSpeech {
 public:
  bool EsticLlegint() const override { return false; }
  void ReproduirOLlegir(const QString &) override {}
};

class Strip final : public QWidget {
 public:
  std::function<void(Qt::MouseButton)> pressed;

 protected:
  void mousePressEvent(QMouseEvent *event) override { pressed(event->button()); }
};

class Board final : public QWidget {
 public:
  const TPlafo *plafo = nullptr;
  const ScanHighlight *looks = nullptr;
  QPoint lastHit;  // the cell under the last click
  std::function<void()> clicked;

  QPoint cellAt(const QPoint &p) const {
    return QPoint(p.x() / (width() / plafo->Columns) + 1, p.y() / (height() / plafo->Rows) + 1);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    const int w = width() / plafo->Columns, h = height() / plafo->Rows;
    for (int r = 1; r <= plafo->Rows; ++r)
      for (int c = 1; c <= plafo->Columns; ++c) {
        const bool on = looks->marcRessaltat(c, r);
        painter.setPen(QPen(on ? Qt::red : Qt::black, on ? 4 : 2));
        painter.drawRect((c - 1) * w + 2, (r - 1) * h + 2, w - 4, h - 4);
      }
  }
  void mouseReleaseEvent(QMouseEvent *event) override {
    lastHit = cellAt(event->position().toPoint());
    clicked();
  }
};

class TestWindow final : public QWidget, public ScanWindow {
 public:
  explicit TestWindow(const QStringList &rows) : plafo(ScanTest::board(rows)) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    strip = new Strip;
    strip->setFixedWidth(33);
    strip->hide();  // shown while line-then-cell scanning runs
    board = new Board;
    board->plafo = &plafo;
    layout->addWidget(strip);
    layout->addWidget(board, 1);
    setFixedSize(33 + 3 * 150, 2 * 120);
  }

  ScanInputs inputs() const override {
    ScanInputs in;
    in.plafo = &plafo;
    in.opcions = opcions;
    in.geometria.AmpladaCasella = board->width() / plafo.Columns;
    in.geometria.AlcadaCasella = board->height() / plafo.Rows;
    in.geometria.amplePanelLinea = strip->isVisible() ? strip->width() : 0;
    return in;
  }
  QPoint toScreen(const QPoint &client) const override {
    return ScreenPixels::deGlobal(mapToGlobal(client));
  }
  void highlightChanged() override { board->update(); }
  void beep() override {}
  void bringToFront() override {}
  void PlafonsSHaClicat(int column, int row) override { chosen = QPoint(column, row); }
  void PlafonsSHaClicatForaDelPlafo() override {}
  void runButton(int) override {}
  void MenuLlegirMissatgeClick() override {}
  void applyToggle(const ScanToggle &t) override {
    if (t.showPanelLinea) strip->show();
    if (t.hidePanelLinea) strip->hide();
  }
  void CalcularGrandariaPlafons() override { layout()->activate(); }
  void installHooks() override {}
  void switchOffDirectedModes() override {}
  void bringExternalWindowToTop() override {}
  void openCellEditor(int, int) override {}

  TPlafo plafo;
  ScanOptions opcions;
  Strip *strip = nullptr;
  Board *board = nullptr;
  QPoint chosen;
};

// A left click by the X server wherever the pointer is.
void clickAtThePointer() {
  Display *display = X11Connection::display();
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  Tools::EsperarMs(200);
}

struct Scan {
  explicit Scan(const QStringList &rows) : window(rows) {
    window.board->looks = &controller.aspecte();
    window.strip->pressed = [this](Qt::MouseButton b) { controller.PanelLineaMouseDown(b); };
    window.board->clicked = [this] {
      if (controller.ClicDeCasella() == ScanController::ClicCasella::Activar)
        window.chosen = window.board->lastHit;
    };
    window.move(120, 90);
    window.show();
    Tools::EsperarMs(400);
  }
  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) controller.TimerEscaneigTimer();
    Tools::EsperarMs(50);
  }

  TestWindow window;
  SilentSpeech speech;
  X11MousePointer pointer;
  QTimer timer;  // never started here: the test makes each tick itself
  ScanController controller{window, speech, pointer, &timer};
};

}  // namespace

TEST(ScanOnScreen, AClickAtThePointerChoosesTheHighlightedRowThenTheHighlightedCell) {
  ASSERT_NE(X11Connection::display(), nullptr);
  Scan s({"###", "###"});
  s.controller.ActivarEscaneigAutomatic();
  s.timer.stop();
  Tools::EsperarMs(100);
  ASSERT_TRUE(s.window.strip->isVisible());

  s.tick(2);  // row 2, marked by the pointer on the strip
  EXPECT_TRUE(s.window.strip->rect().contains(s.window.strip->mapFromGlobal(QCursor::pos())));
  clickAtThePointer();
  EXPECT_FALSE(s.controller.estat().FaseVertical);

  for (int column = 1; column <= 3; ++column) {
    s.tick();
    EXPECT_EQ(s.window.board->cellAt(s.window.board->mapFromGlobal(QCursor::pos())),
              QPoint(column, 2));
  }
  clickAtThePointer();
  EXPECT_EQ(s.window.board->lastHit, QPoint(3, 2));  // the click landed on the cell...
  EXPECT_EQ(s.window.chosen, QPoint(3, 2));          // ...and chose it
}

TEST(ScanOnScreen, InLinearModeEveryCellIsReachedUnderThePointer) {
  Scan s({"#.#", "##."});
  s.window.opcions.MenuSenseEscaneigVertical = true;
  s.controller.ActivarEscaneigAutomatic();
  s.timer.stop();
  Tools::EsperarMs(100);
  EXPECT_FALSE(s.window.strip->isVisible());
  for (const QPoint &cell : {QPoint(1, 1), QPoint(3, 1), QPoint(1, 2), QPoint(2, 2)}) {
    s.tick();
    EXPECT_EQ(s.window.board->cellAt(s.window.board->mapFromGlobal(QCursor::pos())), cell);
    clickAtThePointer();
    EXPECT_EQ(s.window.chosen, cell);
    EXPECT_EQ(s.window.board->lastHit, cell);
  }
}

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
