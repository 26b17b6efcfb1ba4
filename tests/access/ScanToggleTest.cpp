// Switching automatic scanning on and off, with each refusal.
#include <gtest/gtest.h>

#include "ScanTestBoard.h"

using ScanTest::Scanner;
using Outcome = ScanToggle::Outcome;

// A board with no cell to offer refuses the switch in both directions. The on/off flag keeps its
// value, the pause is cleared anyway, and neither panel restore nor left-click unchecking is asked
// for.
TEST(ScanToggle, ABoardOfSkippedAndEmptyCellsCanNeitherStartNorStopScanning) {
  Scanner s({"s.", ".s"});
  for (bool on : {false, true}) {
    s.estat.MenuEscaneigAutomatic = on;
    s.estat.PausaEscaneig = true;
    const ScanToggle t = s.estat.ActivarEscaneigAutomatic(s.in, 1000);
    EXPECT_EQ(t.outcome, Outcome::SenseContingut);
    EXPECT_EQ(s.estat.MenuEscaneigAutomatic, on);
    EXPECT_FALSE(s.estat.PausaEscaneig);  // cleared all the same
    EXPECT_FALSE(t.restorePanels);
    EXPECT_FALSE(t.uncheckEditWithLeftClick);
  }
}

// One hidden cell with a caption is enough to switch, whereas skip cells are not.
TEST(ScanToggle, HiddenCellsStillCountAsContentForSwitching) {
  Scanner s({"h."});
  s.estat.MenuEscaneigAutomatic = false;
  EXPECT_EQ(s.estat.ActivarEscaneigAutomatic(s.in, 0).outcome, Outcome::Activat);
}

// Each refusal pushes the lockout later, from 1150 to 1250 to 1350. A call made exactly at 1350 is
// accepted, so only times before the limit are refused.
TEST(ScanToggle, SwitchingWithinTheLockoutIsRefusedAndPushesItFurther) {
  Scanner s({"#"});
  s.estat.MenuEscaneigAutomatic = true;
  s.estat.ProximCanviEscaneigPermes = 1150;
  ScanToggle t = s.estat.ActivarEscaneigAutomatic(s.in, 1100);
  EXPECT_EQ(t.outcome, Outcome::Bloquejat);
  EXPECT_TRUE(s.estat.MenuEscaneigAutomatic);
  EXPECT_EQ(s.estat.ProximCanviEscaneigPermes, 1250);
  // The steps before the lockout still ran.
  EXPECT_TRUE(t.restorePanels);
  EXPECT_TRUE(t.uncheckEditWithLeftClick);
  EXPECT_FALSE(t.rememberPointer);  // scanning was on

  EXPECT_EQ(s.estat.ActivarEscaneigAutomatic(s.in, 1200).outcome, Outcome::Bloquejat);
  EXPECT_EQ(s.estat.ProximCanviEscaneigPermes, 1350);
  EXPECT_EQ(s.estat.ActivarEscaneigAutomatic(s.in, 1350).outcome, Outcome::Desactivat);
  EXPECT_FALSE(s.estat.MenuEscaneigAutomatic);
}

// Switching on sets the position back to -1, column 0 and the vertical phase. The interval comes
// from TextDecimesScan: "7" gives 700 ms.
TEST(ScanToggle, SwitchingOnResetsThePositionAndStartsTheTimer) {
  Scanner s({"##"});
  s.estat.MenuEscaneigAutomatic = false;
  s.estat.LiniaEscaneig = 1;
  s.estat.ColumnaEscaneig = 2;
  s.estat.FaseVertical = false;
  s.estat.PausaEscaneig = true;
  s.opcions().TextDecimesScan = QStringLiteral("7");
  s.opcions().MenuDesapareixerElCursor = true;
  s.opcions().MenuIntercanviarBarraMissatgesILaDeBotons = true;
  s.opcions().MenuPermetEdiciArrossegarIDeixar = true;

  const ScanToggle t = s.estat.ActivarEscaneigAutomatic(s.in, 0);
  EXPECT_EQ(t.outcome, Outcome::Activat);
  EXPECT_TRUE(s.estat.MenuEscaneigAutomatic);
  EXPECT_FALSE(s.estat.PausaEscaneig);
  EXPECT_EQ(s.estat.LiniaEscaneig, -1);
  EXPECT_EQ(s.estat.ColumnaEscaneig, 0);
  EXPECT_TRUE(s.estat.FaseVertical);
  EXPECT_EQ(t.intervalMs, 700);
  EXPECT_TRUE(t.startTimer);
  EXPECT_TRUE(t.showPanelLinea);
  EXPECT_TRUE(t.rememberPointer);
  EXPECT_TRUE(t.switchOffTabletSwap);
  EXPECT_FALSE(t.switchOffHoldInCell);
  EXPECT_TRUE(t.switchOffDragDrop);
  EXPECT_TRUE(t.scanCursor);
  EXPECT_TRUE(t.disableEdits);
  // installHooksAndStep, which the directed case below sets, stays false here.
  EXPECT_FALSE(t.installHooksAndStep);
  EXPECT_FALSE(t.startLevelInput || t.startStereoInput || t.startKeyHook);
}

// Linear mode has no line to mark, so no strip is shown. Directed scanning asks for hooks and a
// first step instead of a timer. Switching it off removes the hooks, stops the stereo input, hides
// the strip and enables editing again.
TEST(ScanToggle, LinearModeNeedsNoStripAndDirectedScanningNoTimer) {
  Scanner linear({"#"});
  linear.opcions().MenuSenseEscaneigVertical = true;
  linear.estat.MenuEscaneigAutomatic = false;
  EXPECT_FALSE(linear.estat.ActivarEscaneigAutomatic(linear.in, 0).showPanelLinea);

  Scanner directed({"#"});
  directed.opcions().MenuEscaneigDirigit = true;
  directed.opcions().MenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDeSo = true;
  directed.estat.MenuEscaneigAutomatic = false;
  ScanToggle t = directed.estat.ActivarEscaneigAutomatic(directed.in, 0);
  EXPECT_FALSE(t.startTimer);
  EXPECT_TRUE(t.installHooksAndStep);
  EXPECT_TRUE(t.startStereoInput);
  t = directed.estat.ActivarEscaneigAutomatic(directed.in, 0);
  EXPECT_EQ(t.outcome, Outcome::Desactivat);
  EXPECT_TRUE(t.removeHooks);
  EXPECT_TRUE(t.stopStereoInput);
  EXPECT_TRUE(t.hidePanelLinea);
  EXPECT_TRUE(t.enableEdits);
}

// Each row gives the five options, then the three inputs expected to start. Switching off stops
// every input whose option is on, even one that switching on did not start.
TEST(ScanToggle, SoundAndKeyInputsFollowTheirOptions) {
  struct Case {
    bool level, stereo, anyKey, external, directed;
    bool startLevel, startStereo, startKey;
  } cases[] = {
      {true, false, false, false, false, true, false, false},
      {true, true, false, false, true, true, false, false},     // the level input wins
      {false, true, false, false, false, false, false, false},  // stereo needs directed
      {false, true, false, false, true, false, true, false},
      {false, false, true, false, false, false, false, true},
      {false, false, true, true, false, false, false, false},  // not when sending out
      {false, false, true, false, true, false, false, false},  // not in directed scanning
  };
  for (const Case &c : cases) {
    Scanner s({"#"});
    s.opcions().MenuClicActivatPerUnSo = c.level;
    s.opcions().MenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDeSo = c.stereo;
    s.opcions().MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla = c.anyKey;
    s.opcions().MenuEnviarTeclesAFinestraExterna = c.external;
    s.opcions().MenuEscaneigDirigit = c.directed;
    s.estat.MenuEscaneigAutomatic = false;
    const ScanToggle on = s.estat.ActivarEscaneigAutomatic(s.in, 0);
    EXPECT_EQ(on.startLevelInput, c.startLevel);
    EXPECT_EQ(on.startStereoInput, c.startStereo);
    EXPECT_EQ(on.startKeyHook, c.startKey);
    const ScanToggle off = s.estat.ActivarEscaneigAutomatic(s.in, 0);
    EXPECT_EQ(off.stopLevelInput, c.level);
    EXPECT_EQ(off.stopStereoInput, c.stereo);
    EXPECT_EQ(off.stopKeyHook, c.anyKey);
  }
}

// The beep follows its option, but a board of a single cell never beeps. A row of two and a column
// of two both do.
TEST(ScanToggle, TheTickBeepsExceptOnASingleCellBoard) {
  Scanner one({"#"});
  one.opcions().MenuEnEscaneigFerSonarUnBeep = true;
  EXPECT_FALSE(ScanState::BeepAlTick(one.in));
  Scanner two({"##"});
  EXPECT_FALSE(ScanState::BeepAlTick(two.in));
  two.opcions().MenuEnEscaneigFerSonarUnBeep = true;
  EXPECT_TRUE(ScanState::BeepAlTick(two.in));
  Scanner column({"#", "#"});
  column.opcions().MenuEnEscaneigFerSonarUnBeep = true;
  EXPECT_TRUE(ScanState::BeepAlTick(column.in));
}
