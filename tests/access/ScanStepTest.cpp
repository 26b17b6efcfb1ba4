// The scan step and the choice, as sequences of steps and presses on small boards.
#include <gtest/gtest.h>

#include "ScanTestBoard.h"

using ScanTest::Scanner;

namespace {

// Builds a QStringList from UTF-8 literals, so an expected sequence of descriptions can be written
// inline and compared with what Scanner::steps returns.
QStringList L(std::initializer_list<const char *> items) {
  QStringList out;
  for (const char *item : items) out << QString::fromUtf8(item);
  return out;
}

// Starts from default ScanOptions and sets only the two bar flags. In the cases below, the button
// bar is reached before row 1 and the message bar after the last row, so each bar changes the
// number of scan lines.
ScanOptions withBars(bool buttonBar, bool messageBar) {
  ScanOptions o;
  o.MenuVeureBarraDeBotons = buttonBar;
  o.MenuEscriureElMissatge = messageBar;
  return o;
}

}  // namespace

// Two full rows and no bars give NombreLinies 2. A press while row 2 is highlighted enters that
// row. The next steps walk its three cells, and the step past the last cell leaves the row for row
// 1, back in the vertical phase with ColumnaEscaneig reset to 0.
TEST(ScanStep, ThreeByTwoWithoutBarsGoesRowByRowThenCellByCellThenBackToTheTop) {
  Scanner s({"###", "###"});
  EXPECT_EQ(s.steps(4), L({"row 1", "row 2", "row 1", "row 2"}));
  EXPECT_EQ(s.estat.NombreLinies, 2);
  // The press comes while row 2 is lit, so the cell phase below runs along row 2 and not row 1.
  EXPECT_EQ(s.press(), "line");
  EXPECT_EQ(s.describe(), "nothing");  // the next step shows a single cell
  // The fourth step, past cell 3 of 3, does not wrap inside the row but returns to line scanning
  // at row 1.
  EXPECT_EQ(s.steps(4), L({"cell 1,2", "cell 2,2", "cell 3,2", "row 1"}));
  EXPECT_TRUE(s.estat.FaseVertical);
  EXPECT_EQ(s.estat.ColumnaEscaneig, 0);
  EXPECT_EQ(s.steps(2), L({"row 2", "row 1"}));
}

// Two steps reach row 2, the press enters it, two more steps reach its second cell, and only then
// does a press return a cell.
TEST(ScanStep, PressOnAHighlightedCellChoosesThatCell) {
  Scanner s({"###", "###"});
  s.steps(2);
  s.press();
  s.steps(2);
  EXPECT_EQ(s.press(), "cell 2,2");

  // With the button bar, the first step lights the whole bar and row 1 comes second.
  Scanner bar({"###", "###"}, withBars(true, false));
  EXPECT_EQ(bar.steps(2), L({"bar", "row 1"}));
  bar.press();
  EXPECT_EQ(bar.step(), "cell 1,1");
  EXPECT_EQ(bar.press(), "cell 1,1");  // line 1 is row 1 with the button bar
}

struct BarCase {
  const char *name;
  bool linear;
  bool textMode;
  bool external;
  const char *positions;
};

class ButtonBarPositions : public ::testing::TestWithParam<BarCase> {};

// Position 3 is expected only in text mode, or when keys go to an external window while scanning
// line-then-cell. The linearExternal case therefore omits it.
TEST_P(ButtonBarPositions, UltimaIsOfferedOnlyInTextModeOrWhenSendingOutInLineThenCellMode) {
  const BarCase c = GetParam();
  ScanOptions o = withBars(true, false);
  o.MenuSenseEscaneigVertical = c.linear;
  o.MenuMissatgeEscrit = c.textMode;
  o.MenuEnviarTeclesAFinestraExterna = c.external;
  Scanner s({"##", "##"}, o);
  // In line-then-cell mode the bar has to be highlighted and chosen as a line before its buttons
  // are stepped one by one. In linear mode the buttons are stepped from the start.
  if (!c.linear) {
    EXPECT_EQ(s.step(), "bar");
    EXPECT_EQ(s.press(), "line");
  }
  QStringList seen;
  // Steps while a single button is lit. mid(7) strips the "button " prefix, and each press must
  // return the same number, which shows that pressing a button does not move the scan.
  for (QString d = s.step(); d.startsWith(QLatin1String("button")); d = s.step()) {
    seen << d.mid(7);
    EXPECT_EQ(s.press(), QStringLiteral("button ") + d.mid(7));
  }
  // For example, lineThenCell collects "1,2,4,5,6,7,8,9": eight buttons with 3 passed over.
  EXPECT_EQ(seen.join(u','), QString::fromUtf8(c.positions));
  // After position 9: line 0 again in line-then-cell mode, the first cell in linear mode.
  EXPECT_EQ(s.describe(), c.linear ? "cell 1,1" : "bar");
}

// The last argument names each instance after its case, so a failure reports the mode it ran in.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonBarPositions,
    ::testing::Values(BarCase{"lineThenCell", false, false, false, "1,2,4,5,6,7,8,9"},
                      BarCase{"lineThenCellTextMode", false, true, false, "1,2,3,4,5,6,7,8,9"},
                      BarCase{"lineThenCellExternal", false, false, true, "1,2,3,4,5,6,7,8,9"},
                      BarCase{"linear", true, false, false, "1,2,4,5,6,7,8,9"},
                      BarCase{"linearTextMode", true, true, false, "1,2,3,4,5,6,7,8,9"},
                      BarCase{"linearExternal", true, false, true, "1,2,4,5,6,7,8,9"}),
    [](const auto &info) { return std::string(info.param.name); });

// Row 2 holds only a hidden cell, a skip cell and an empty cell, so it offers nothing. Row 3's
// picture with no caption still counts as something to offer.
TEST(ScanStep, HiddenAndSkippedCellsAreNeverHighlighted) {
  // Row 1: hidden, caption, skip token in lower case. Row 2: only such cells. Row 3: a
  // picture without caption.
  const QStringList rows = {"h#s", "hs.", "p.#"};

  Scanner lines(rows);
  EXPECT_EQ(lines.steps(3), L({"row 1", "row 3", "row 1"}));  // row 2 has nothing to offer
  lines.press();
  // In row 1 only the plain caption at column 2 is offered. Its hidden and skip neighbours are
  // passed over, so the step after it leaves the row.
  EXPECT_EQ(lines.steps(2), L({"cell 2,1", "row 1"}));

  ScanOptions linearOptions;
  linearOptions.MenuSenseEscaneigVertical = true;
  Scanner linear(rows, linearOptions);
  // Linear mode runs across rows: 2,1, then the picture 1,3, then 3,3 (the empty 2,3 is passed
  // over), then it wraps to 2,1.
  EXPECT_EQ(linear.steps(4), L({"cell 2,1", "cell 1,3", "cell 3,3", "cell 2,1"}));
}

TEST(ScanStep, TheLineAfterALinesEndIsLineZeroEvenWhenItIsAnEmptyRow) {
  Scanner s({"...", "#.#", "#.."});
  EXPECT_EQ(s.steps(3), L({"row 2", "row 3", "row 2"}));  // empty row 1 is skipped
  s.press();
  EXPECT_EQ(s.steps(3), L({"cell 1,2", "cell 3,2", "row 1"}));
  EXPECT_EQ(s.estat.LiniaEscaneig, 0);
  EXPECT_EQ(s.step(), "row 2");
}

// NombreLinies counts the message bar as one more line after the rows: 2 rows plus the bar gives
// 3.
TEST(ScanStep, MessageBarIsTheLastLineUnlessTheNoMessageBarOptionIsOn) {
  Scanner with({"##", "##"}, withBars(false, true));
  EXPECT_EQ(with.steps(4), L({"row 1", "row 2", "message", "row 1"}));
  EXPECT_EQ(with.estat.NombreLinies, 3);

  ScanOptions o = withBars(false, true);
  o.MenuEscaneigNopassarBarraEscriureElMissatge = true;
  Scanner without({"##", "##"}, o);
  EXPECT_EQ(without.steps(4), L({"row 1", "row 2", "row 1", "row 2"}));
  EXPECT_EQ(without.estat.NombreLinies, 2);

  o.MenuSenseEscaneigVertical = true;
  Scanner linearWithout({"##", "##"}, o);
  EXPECT_EQ(linearWithout.steps(5),
            L({"cell 1,1", "cell 2,1", "cell 1,2", "cell 2,2", "cell 1,1"}));
  // Linear mode still counts 3 lines with the option on, but the step after cell 2,2 wraps
  // straight to 1,1.
  EXPECT_EQ(linearWithout.estat.NombreLinies, 3);  // counted, but wrapped before

  ScanOptions linearWith = withBars(false, true);
  linearWith.MenuSenseEscaneigVertical = true;
  Scanner linear({"##", "##"}, linearWith);
  // Without the option, linear mode visits the message bar after the last cell and then wraps.
  EXPECT_EQ(linear.steps(6),
            L({"cell 1,1", "cell 2,1", "cell 1,2", "cell 2,2", "message", "cell 1,1"}));
}

// Row 2 is empty but is still highlighted here. Compare the next case, where the message bar is
// reachable and empty rows are passed over on the way to it.
TEST(ScanStep, WithTheNoMessageBarOptionAnEmptyLastRowStillStopsTheSkipping) {
  ScanOptions o = withBars(false, true);
  o.MenuEscaneigNopassarBarraEscriureElMissatge = true;
  Scanner s({"##", ".."}, o);
  EXPECT_EQ(s.steps(3), L({"row 1", "row 2", "row 1"}));
}

// Rows 2 and 3 are empty and skipped, so row 1 is followed directly by the message bar, and then
// the scan wraps to the button bar.
TEST(ScanStep, EmptyRowsAreSkippedUpToTheBars) {
  Scanner s({"##", "..", ".."}, withBars(true, true));
  EXPECT_EQ(s.steps(4), L({"bar", "row 1", "message", "bar"}));
}

// With botoLlegirActiu, choosing the message line reads the message and stays in the vertical
// phase, because there is no cell phase to enter.
TEST(ScanStep, ChoosingTheMessageBarLineReadsTheMessageWhenLlegirIsEnabled) {
  ScanOptions o = withBars(false, true);
  o.botoLlegirActiu = true;
  Scanner s({"##"}, o);
  EXPECT_EQ(s.steps(2), L({"row 1", "message"}));
  EXPECT_EQ(s.press(), "read message");
  EXPECT_TRUE(s.estat.FaseVertical);

  // Without "Llegir" the line is chosen like any other; it has no cell, so the scan returns
  // to the top.
  s.opcions().botoLlegirActiu = false;
  // The message line is still highlighted, so this second press chooses it as a plain line.
  EXPECT_EQ(s.press(), "line");
  EXPECT_EQ(s.step(), "row 1");
  EXPECT_TRUE(s.estat.FaseVertical);

  // In linear mode the message bar's position is chosen like a cell outside the board.
  o.MenuSenseEscaneigVertical = true;
  // A single-cell board in linear mode: the message bar comes right after cell 1,1, and a press on
  // it reports the bar and not a line.
  Scanner linear({"#"}, o);
  EXPECT_EQ(linear.steps(2), L({"cell 1,1", "message"}));
  EXPECT_EQ(linear.press(), "message bar");
}

// Row 1 starts with an empty cell. The second press on the same row returns "line" again, leaves
// the phase and column as they were, and still highlights nothing.
TEST(ScanStep, TwoPressesOnARowBeforeTheNextStepChangeNothingTheSecondTime) {
  Scanner s({".##", "###"});
  EXPECT_EQ(s.step(), "row 1");
  EXPECT_EQ(s.press(), "line");
  // A copy of the state after the first press, used to check that the second press changes
  // nothing.
  const ScanState after = s.estat;
  EXPECT_EQ(s.press(), "line");
  EXPECT_EQ(s.estat.FaseVertical, after.FaseVertical);
  EXPECT_EQ(s.estat.ColumnaEscaneig, 0);
  EXPECT_EQ(s.describe(), "nothing");
  EXPECT_EQ(s.step(), "cell 2,1");  // the row's first scannable cell
}

// Choosing the bar as a line keeps all nine buttons lit. Only the next step narrows the highlight
// to button 1.
TEST(ScanStep, ChoosingTheButtonBarLineKeepsItsHighlightUntilTheNextStep) {
  Scanner s({"#"}, withBars(true, false));
  EXPECT_EQ(s.step(), "bar");
  EXPECT_EQ(s.press(), "line");
  EXPECT_EQ(s.describe(), "bar");
  EXPECT_EQ(s.step(), "button 1");
}

// With no step taken yet, a press has nothing to choose. The phase stays vertical and the first
// step still starts at row 1.
TEST(ScanStep, PressBeforeTheFirstStepDoesNothing) {
  Scanner s({"##"});
  EXPECT_EQ(s.press(), "nothing");
  EXPECT_TRUE(s.estat.FaseVertical);
  EXPECT_EQ(s.step(), "row 1");
}

// The board ('ss', 'h.') offers no cell. The four combinations of message bar and no-message-bar
// option are tried. In linear mode, two steps in a row give the same result, either the message
// bar or nothing, which shows that the search ends without moving on.
TEST(ScanStep, ABoardOfSkippedCellsNeverHangsAndHighlightsNothingInLinearMode) {
  for (bool messageBar : {false, true}) {
    for (bool noMessageOption : {false, true}) {
      ScanOptions o = withBars(false, messageBar);
      o.MenuEscaneigNopassarBarraEscriureElMissatge = noMessageOption;
      o.MenuSenseEscaneigVertical = true;
      Scanner s({"ss", "h."}, o);
      // Cleared first, so the check below can see whether the step set it again.
      s.estat.LecturaPermesa = false;
      const QString expected =
          messageBar && !noMessageOption ? QStringLiteral("message") : QStringLiteral("nothing");
      EXPECT_EQ(s.step(), expected) << messageBar << noMessageOption;
      EXPECT_EQ(s.step(), expected) << messageBar << noMessageOption;
      // A step that found nowhere to stop leaves the reading under the pointer alone.
      EXPECT_EQ(s.estat.LecturaPermesa, expected == "message");

      o.MenuSenseEscaneigVertical = false;
      Scanner lines({"ss", "h."}, o);
      const QStringList got = lines.steps(3);
      EXPECT_EQ(got.size(), 3);  // line-then-cell walks the lines without skipping
    }
  }
}

// Five linear steps on a 2×2 board end on the message bar.
TEST(ScanStep, AStalePositionLeftByAnOptionChangeWrapsInsteadOfSearchingForever) {
  ScanOptions o = withBars(false, true);
  o.MenuSenseEscaneigVertical = true;
  Scanner s({"##", "##"}, o);
  EXPECT_EQ(s.steps(5).last(), "message");
  // The no-message-bar option is ticked while the message bar is highlighted.
  s.opcions().MenuEscaneigNopassarBarraEscriureElMissatge = true;
  // The message bar stopped being a place to stop while it was current. The step wraps to the
  // first cell.
  EXPECT_EQ(s.step(), "cell 1,1");
  // The message bar is hidden while a position beyond the board is current.
  s.estat.LiniaEscaneig = 7;
  s.estat.ColumnaEscaneig = 3;
  s.opcions().MenuEscriureElMissatge = false;
  EXPECT_EQ(s.step(), "cell 1,1");
}

// Text mode offers all nine buttons, so nine steps reach button 9. describe would report "frames
// and buttons" if button 9 stayed lit beside the cell, so "cell 1,1" shows that it was cleared.
TEST(ScanStep, LinearModeLeavesNoButtonHighlightedBesideTheNextCell) {
  ScanOptions o = withBars(true, false);
  o.MenuSenseEscaneigVertical = true;
  o.MenuMissatgeEscrit = true;
  Scanner s({"#"}, o);
  EXPECT_EQ(s.steps(9).last(), "button 9");
  EXPECT_EQ(s.step(), "cell 1,1");
  EXPECT_EQ(s.step(), "button 1");
}

// With right-held scanning and the right button up, a step returns no effects at all and leaves
// LecturaPermesa false. Compare the full step further down, which sets it.
TEST(ScanStep, RightHeldScanningStandsStillWhileTheRightButtonIsUp) {
  ScanOptions o;
  o.MenuEscaneigAutomaticActivatAmbClicDretPremut = true;
  Scanner s({"##", "##"}, o);
  s.estat.LecturaPermesa = false;
  EXPECT_EQ(s.step(), "nothing");
  EXPECT_TRUE(s.last.isEmpty());
  EXPECT_FALSE(s.estat.LecturaPermesa);
  s.in.botoDretPremut = true;
  EXPECT_EQ(s.steps(2), L({"row 1", "row 2"}));
  s.in.botoDretPremut = false;
  EXPECT_EQ(s.step(), "row 2");  // frozen
  EXPECT_EQ(s.press(), "line");  // a left click chooses the frozen item
}

// casellaAmagada takes the column then the row. Position 21,21 lies outside the 3×2 board and
// counts as hidden.
TEST(ScanStep, OnlyTheHighlightedCellsAreShownWithTheOnlyActiveCellOption) {
  ScanOptions o;
  o.MenuEnEscaneigNomesMostrarCasellaActiva = true;
  Scanner s({"#hv", "###"}, o);
  EXPECT_EQ(s.step(), "row 1");
  EXPECT_FALSE(s.looks.casellaAmagada(1, 1));
  EXPECT_TRUE(s.looks.casellaAmagada(2, 1));  // a hidden cell stays hidden in its row
  EXPECT_FALSE(s.looks.casellaAmagada(3, 1));
  EXPECT_TRUE(s.looks.casellaAmagada(1, 2));
  EXPECT_TRUE(s.looks.casellaAmagada(21, 21));
  EXPECT_EQ(s.step(), "row 2");
  EXPECT_TRUE(s.looks.casellaAmagada(1, 1));
  // Cell 3,1 is the 'v' cell, which stays shown while row 2 is highlighted.
  EXPECT_FALSE(s.looks.casellaAmagada(3, 1));  // "<SEMPRE VISIBLE>"
  s.press();
  EXPECT_EQ(s.step(), "cell 1,2");
  EXPECT_FALSE(s.looks.casellaAmagada(1, 2));
  // Once a single cell is highlighted, the other cells of its row are hidden as well.
  EXPECT_TRUE(s.looks.casellaAmagada(2, 2));
}

TEST(ScanStep, TheHighlightedCellIsReadWhenTheReadingOptionIsOn) {
  ScanOptions o = withBars(true, false);
  o.MenuLlegirFitxaOnEsTrobaElMouse = true;
  Scanner s({"##"}, o);
  // The text in angle brackets and in curly braces is left out of the reading, which leaves the
  // two spaces in "hola  amic".
  s.plafo.casella(1, 1).Read = QStringLiteral("<X>hola {no} amic");
  // Returns the text of the first reading effect of the last step, or "(none)" if that step read
  // nothing.
  auto reading = [](const Scanner &scanner) -> QString {
    for (const ScanEffect &e : scanner.last)
      if (e.kind == ScanEffect::Kind::LlegirCasella) return e.text;
    return QStringLiteral("(none)");
  };
  EXPECT_EQ(s.step(), "bar");
  EXPECT_EQ(reading(s), "(none)");
  EXPECT_EQ(s.step(), "row 1");
  EXPECT_EQ(reading(s), "(none)");  // a whole line is not read
  s.press();
  EXPECT_EQ(s.step(), "cell 1,1");
  EXPECT_EQ(reading(s), "hola  amic");
  EXPECT_EQ(s.last.last().kind, ScanEffect::Kind::LlegirCasella);  // after the pointer moved
  EXPECT_EQ(s.step(), "cell 2,1");
  // c21 is the caption the board helper gave cell 2,1.
  EXPECT_EQ(reading(s), "c21");  // no Read: the caption

  // With this option the caption is read even where a Read text exists.
  s.opcions().MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption = true;
  EXPECT_EQ(s.steps(2), L({"bar", "row 1"}));
  s.press();
  EXPECT_EQ(s.step(), "cell 1,1");
  EXPECT_EQ(reading(s), "c11");

  // The button bar is never read, in linear mode either.
  o.MenuSenseEscaneigVertical = true;
  Scanner linear({"#"}, o);
  EXPECT_EQ(linear.step(), "button 1");
  EXPECT_EQ(reading(linear), "(none)");
  // Without text mode, the linear bar offers buttons 1,2,4 to 9. That is seven more steps after
  // button 1, and the eighth step reaches the cell.
  EXPECT_EQ(linear.steps(8).last(), "cell 1,1");
  EXPECT_EQ(reading(linear), "c11");
}

TEST(ScanStep, EveryStepThatRunsToItsEndAllowsTheReadingUnderThePointer) {
  Scanner s({"#"});
  s.estat.LecturaPermesa = false;
  s.step();
  EXPECT_TRUE(s.estat.LecturaPermesa);
}

// Cells are 100 wide and 80 high, the scan-line strip is 33 wide, and the panel top is 65.
// pointer() takes the last pointer move of the step.
TEST(ScanStep, PointerGoesToTheHighlightedItem) {
  Scanner s({"###", "###"}, withBars(true, true));
  s.step();
  EXPECT_EQ(s.pointer(), QPoint(11, 25));  // the bar, left of button 1
  s.step();
  // 65 − 40 + 80 = 105, the vertical centre of row 1.
  EXPECT_EQ(s.pointer(), QPoint(11, 65 - 40 + 80));  // row 1, on the scan-line strip
  s.press();
  s.step();
  // 33 − 50 + 100 = 83, half a cell right of the strip. The cell uses the same y of 105 as its
  // row.
  EXPECT_EQ(s.pointer(), QPoint(33 - 50 + 100, 105));  // the centre of cell (1, 1)
}

// The cell chosen on row 2 is remembered as the place not to leave for one more tick.
TEST(ScanStep, NoHeDeCanviarDeLlocHoldsTheChosenCellForOneMoreTick) {
  Scanner s({"###", "###"});
  s.steps(2);
  s.press();
  s.steps(2);
  EXPECT_EQ(s.press(), "cell 2,2");
  // Activation resets the position and remembers the cell.
  s.estat.ReiniciarPosicioEscaneig();
  s.estat.MarcarNoCanviarDeLloc(2, 2);

  // The first tick only highlights the remembered cell's frame and does not step, so the position
  // stays at -1.
  ScanEffects tick = s.estat.PasDelTick(s.in);
  s.apply(tick);
  EXPECT_EQ(tick, ScanEffects{ScanEffect::cell(ScanEffect::Kind::ResaltarMarc, 2, 2)});
  EXPECT_EQ(s.estat.LiniaEscaneig, -1);  // no step was made

  // The second tick restores that frame before anything else, then steps to row 1, and clears
  // ColumnaNoCanviar to 0.
  tick = s.estat.PasDelTick(s.in);
  s.apply(tick);
  EXPECT_EQ(tick.first(), ScanEffect::cell(ScanEffect::Kind::RestaurarMarc, 2, 2));
  EXPECT_EQ(s.describe(), "row 1");
  EXPECT_EQ(s.estat.ColumnaNoCanviar, 0);
}
