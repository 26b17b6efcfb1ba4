// Linear mode's keys in directed scanning: the arrows move the highlight in four directions,
// the keys 0..9 and A..Z jump to a button or a cell and click it.
#include <gtest/gtest.h>

#include <QTimer>

#include "ScanTestBoard.h"
#include "access/ScanController.h"
#include "base/Tools.h"
#include "platform/RecordingMousePointer.h"

using ScanTest::Scanner;

namespace {

ScanOptions linear(bool buttonBar, bool messageBar) {
  ScanOptions o;
  o.MenuSenseEscaneigVertical = true;
  o.MenuEscaneigDirigit = true;
  o.MenuVeureBarraDeBotons = buttonBar;
  o.MenuEscriureElMissatge = messageBar;
  return o;
}

// Moves with the arrows ('<' left, '^' up, 'v' down) and says where each leaves the highlight.
QStringList arrows(Scanner &s, const char *keys) {
  QStringList out;
  for (const char *k = keys; *k; ++k) {
    const int event = *k == '<' ? 3 : *k == '^' ? 4 : 5;
    s.last = s.estat.MoureAmbFletxa(event, s.in);
    s.apply(s.last);
    out << s.describe();
  }
  return out;
}

QStringList L(std::initializer_list<const char *> items) {
  QStringList out;
  for (const char *item : items) out << QString::fromUtf8(item);
  return out;
}

// Where the scan stands and what a jump key does from there.
struct ArrowCase {
  const char *name;
  bool buttonBar;
  bool messageBar;
  bool textMode;
  int line;
  int column;
  const char *keys;
  QStringList expected;
};

class Arrows : public ::testing::TestWithParam<ArrowCase> {};

}  // namespace

TEST_P(Arrows, MoveTheHighlight) {
  const ArrowCase &c = GetParam();
  ScanOptions o = linear(c.buttonBar, c.messageBar);
  o.MenuMissatgeEscrit = c.textMode;
  Scanner s({"####", "####", "####"}, o);
  s.estat.LiniaEscaneig = c.line;
  s.estat.ColumnaEscaneig = c.column;
  EXPECT_EQ(arrows(s, c.keys), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    LinearMode, Arrows,
    ::testing::Values(
        // The first cell of a row goes left to the last cell of the same row.
        ArrowCase{"LeftWrapsInTheRow", false, false, false, 0, 2, "<<<",
                  L({"cell 1,1", "cell 4,1", "cell 3,1"})},
        // Button 1 goes left to button 7, not 9; "Última" (3) is passed over from 4.
        ArrowCase{"LeftOnTheButtonBar", true, false, false, 0, 1, "<<<<<<",
                  L({"button 7", "button 6", "button 5", "button 4", "button 2", "button 1"})},
        ArrowCase{"LeftOnTheButtonBarInTextMode", true, false, true, 0, 4, "<", L({"button 3"})},
        // Down from the last row reaches the message bar at its one place, then the top.
        ArrowCase{"DownRoundTheLines", true, true, false, 2, 3, "vvvv",
                  L({"cell 3,3", "message", "button 1", "cell 1,1"})},
        ArrowCase{"UpFromTheTopWrapsToTheMessageBar", false, true, false, 0, 4, "^^",
                  L({"message", "cell 1,3"})},
        ArrowCase{"UpWithoutTheMessageBarKeepsTheColumn", false, false, false, 0, 4, "^^",
                  L({"cell 4,3", "cell 4,2"})},
        // Button 9 down to a four-column row stays inside the row; a cell up to the bar
        // stops at button 7.
        ArrowCase{"ColumnsAreKeptInsideTheLine", true, false, false, 0, 9, "v", L({"cell 4,1"})},
        ArrowCase{"ToTheBarAtMostButtonSeven", true, false, false, 1, 4, "^", L({"button 4"})}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DirectedKeys, ArrowsPutThePointerAtTheLinesLeftWhereChooseIsNotTakenForTheRightHalf) {
  Scanner s({"####", "####"}, linear(false, false));
  s.estat.LiniaEscaneig = 0;
  s.estat.ColumnaEscaneig = 1;
  arrows(s, "<");  // the last cell, far right
  EXPECT_EQ(s.describe(), "cell 4,1");
  EXPECT_EQ(s.pointer(), QPoint(50, 40));  // first column, the highlighted cell's line
  arrows(s, "v");
  EXPECT_EQ(s.pointer(), QPoint(50, 120));
  // Arrows never read the cell aloud.
  s.opcions().MenuLlegirFitxaOnEsTrobaElMouse = true;
  arrows(s, "<");
  for (const ScanEffect &e : s.last) EXPECT_NE(e.kind, ScanEffect::Kind::LlegirCasella);
}

TEST(DirectedKeys, ArrowsWithTheOnlyActiveCellOptionShowOnlyTheNewPosition) {
  ScanOptions o = linear(false, false);
  o.MenuEnEscaneigNomesMostrarCasellaActiva = true;
  Scanner s({"##", "#v"}, o);
  s.estat.LiniaEscaneig = 0;
  s.estat.ColumnaEscaneig = 1;
  arrows(s, "v");
  EXPECT_FALSE(s.looks.casellaAmagada(1, 2));
  EXPECT_TRUE(s.looks.casellaAmagada(1, 1));
  EXPECT_TRUE(s.looks.casellaAmagada(2, 1));
  EXPECT_FALSE(s.looks.casellaAmagada(2, 2));  // "<SEMPRE VISIBLE>"
}

struct JumpCase {
  const char *name;
  QStringList rows;
  bool buttonBar;
  int index;
  const char *highlighted;  // after the jump; "" when the key names nothing
  QPoint pointer;           // the target's centre, where the click lands
};

class Jumps : public ::testing::TestWithParam<JumpCase> {};

TEST_P(Jumps, HighlightTheTargetAndPutThePointerOnItsCentre) {
  const JumpCase &c = GetParam();
  Scanner s(c.rows, linear(c.buttonBar, true));
  s.step();
  const QString before = s.describe();
  const ScanState::Salt salt = s.estat.MouremPerTecla(c.index, s.in);
  s.last = salt.efectes;
  s.apply(salt.efectes);
  if (QString::fromUtf8(c.highlighted).isEmpty()) {
    EXPECT_FALSE(salt.clic);
    EXPECT_TRUE(salt.efectes.isEmpty());
    EXPECT_EQ(s.describe(), before);  // nothing visible moves
    return;
  }
  EXPECT_TRUE(salt.clic);
  EXPECT_EQ(s.describe(), c.highlighted);
  EXPECT_EQ(s.pointer(), c.pointer);
  const ScanChoice choice = s.estat.ClickEnEscaneigAutomatic(s.in);
  if (choice.kind == ScanChoice::Kind::Boto)
    EXPECT_EQ(QStringLiteral("button %1").arg(choice.boto), c.highlighted);
  else
    EXPECT_EQ(QStringLiteral("cell %1,%2").arg(choice.column).arg(choice.row), c.highlighted);
}

INSTANTIATE_TEST_SUITE_P(
    LinearMode, Jumps,
    ::testing::Values(
        // Key "B" (11) on a four-column board with the button bar: the third cell of row 1.
        JumpCase{"KeyBWithTheButtonBar",
                 {"####", "####", "####", "####"},
                 true,
                 11,
                 "cell 3,1",
                 {250, 105}},
        // Key "5" is the sixth button, "Paraula"; the pointer is on its centre.
        JumpCase{
            "Key5IsButtonSix", {"####", "####", "####", "####"}, true, 5, "button 6", {330, 25}},
        JumpCase{"KeyZBeyondAFourByFourBoard", {"####", "####", "####", "####"}, true, 35, "", {}},
        // Without the bar the keys number the cells from 0.
        JumpCase{"Key0WithoutTheBar", {"###", "###"}, false, 0, "cell 1,1", {50, 40}},
        JumpCase{"KeyAWithoutTheBar", {"###", "###"}, false, 10, "", {}},
        JumpCase{"Key5WithoutTheBar", {"###", "###"}, false, 5, "cell 3,2", {250, 120}},
        // A key may name an empty cell: the click lands there and chooses it.
        JumpCase{"AnEmptyCell", {"#.", "##"}, false, 1, "cell 2,1", {150, 40}}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

class JumpWindow final : public ScanWindow {
 public:
  JumpWindow() : plafo(ScanTest::board({"###", "###"})) {
    opcions.MenuSenseEscaneigVertical = true;
    opcions.MenuEscaneigDirigit = true;
  }
  ScanInputs inputs() const override {
    ScanInputs in;
    in.plafo = &plafo;
    in.opcions = opcions;
    in.geometria = ScanTest::geometry();
    return in;
  }
  QPoint toScreen(const QPoint &client) const override { return client + QPoint(1000, 500); }
  void highlightChanged() override {}
  void beep() override {}
  void bringToFront() override {}
  void PlafonsSHaClicat(int column, int row) override {
    log << QStringLiteral("activate %1,%2").arg(column).arg(row);
  }
  void PlafonsSHaClicatForaDelPlafo() override {}
  void runButton(int) override {}
  void MenuLlegirMissatgeClick() override {}
  void applyToggle(const ScanToggle &) override {}
  void CalcularGrandariaPlafons() override {}
  void installHooks() override { log << QStringLiteral("hooks in"); }
  void removeHooks() override { log << QStringLiteral("hooks out"); }
  void clicSintetic() override { log << QStringLiteral("click"); }
  void switchOffDirectedModes() override {}
  void bringExternalWindowToTop() override {}
  void openCellEditor(int, int) override {}

  TPlafo plafo;
  ScanOptions opcions;
  QStringList log;
};

class SilentSpeech final : public ScanSpeech {
 public:
  bool EsticLlegint() const override { return false; }
  void ReproduirOLlegir(const QString &) override {}
};

struct JumpFixture {
  JumpFixture() {
    controller.ActivarEscaneigAutomatic();
    window.log.clear();
  }
  JumpWindow window;
  RecordingMousePointer pointer;
  SilentSpeech speech;
  QTimer timer;
  ScanController controller{window, speech, pointer, &timer};
};

}  // namespace

TEST(DirectedKeys, AJumpClicksWithTheHooksAwayAndBringsThemBackAfterTheWait) {
  JumpFixture f;
  f.controller.MouremPerTecla(4);
  EXPECT_EQ(f.window.log, L({"hooks out", "click"}));
  EXPECT_EQ(f.pointer.moves.last(), QPoint(1150, 620));  // cell (2, 2) on the screen
  Tools::EsperarMs(ScanController::kSaltMs + 150);
  EXPECT_EQ(f.window.log, L({"hooks out", "click", "hooks in"}));

  // A key beyond the board: no click, and the hooks come back at once.
  f.window.log.clear();
  f.controller.MouremPerTecla(30);
  EXPECT_EQ(f.window.log, L({"hooks out", "hooks in"}));
}

TEST(DirectedKeys, HooksDoNotComeBackWhenScanningStoppedDuringTheWait) {
  JumpFixture f;
  f.controller.MouremPerTecla(0);
  f.controller.ActivarEscaneigAutomatic();  // the chosen cell stopped scanning
  ASSERT_FALSE(f.controller.actiu());
  f.window.log.clear();
  Tools::EsperarMs(ScanController::kSaltMs + 150);
  EXPECT_TRUE(f.window.log.isEmpty());
}
