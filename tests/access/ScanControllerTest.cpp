// The scan controller with a recording window, a scripted speech and a recording pointer:
// the timer's rhythm, the presses, the menus' lockout and directed scanning's extra step.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "ScanTestBoard.h"
#include "access/ScanController.h"
#include "base/Tools.h"
#include "platform/RecordingMousePointer.h"

namespace {

// Stands in for the window. Each callback appends a text line to log, so tests can check both
// which calls were made and their order. inputs returns the current board, options and test
// geometry each time it is asked, so an option a test changes is seen at the controller's next
// call.
class RecordingWindow final : public ScanWindow {
 public:
  explicit RecordingWindow(const QStringList &rows) : plafo(ScanTest::board(rows)) {}

  ScanInputs inputs() const override {
    ScanInputs in;
    in.plafo = &plafo;
    in.opcions = opcions;
    in.geometria = ScanTest::geometry();
    return in;
  }
  // The offset (1000, 500) makes recorded pointer moves screen points. For example, 1011,540 is
  // client point 11,40.
  QPoint toScreen(const QPoint &client) const override { return client + QPoint(1000, 500); }
  void highlightChanged() override { ++repaints; }
  void beep() override { log << QStringLiteral("beep"); }
  void bringToFront() override { log << QStringLiteral("front"); }
  void PlafonsSHaClicat(int column, int row) override {
    log << QStringLiteral("activate %1,%2").arg(column).arg(row);
    // onActivate runs after the log line, so a test can change the controller's state from inside
    // an activation.
    if (onActivate) onActivate(column, row);
  }
  void PlafonsSHaClicatForaDelPlafo() override { log << QStringLiteral("activate message bar"); }
  void runButton(int posicio) override { log << QStringLiteral("button %1").arg(posicio); }
  void MenuLlegirMissatgeClick() override { log << QStringLiteral("read message"); }
  void applyToggle(const ScanToggle &t) override {
    toggles.append(t);
    log << QStringLiteral("toggle");
  }
  void CalcularGrandariaPlafons() override { log << QStringLiteral("layout"); }
  void installHooks() override { log << QStringLiteral("hooks"); }
  void switchOffDirectedModes() override { log << QStringLiteral("directed off"); }
  void bringExternalWindowToTop() override { log << QStringLiteral("external on top"); }
  void openCellEditor(int column, int row) override {
    log << QStringLiteral("editor %1,%2").arg(column).arg(row);
  }

  TPlafo plafo;
  ScanOptions opcions;
  QStringList log;
  QList<ScanToggle> toggles;
  int repaints = 0;
  std::function<void(int, int)> onActivate;
};

// EsticLlegint reports busy, which the test flips to model an utterance in progress. Each
// utterance records its text and the number of pointer moves made so far, then sets busy to
// busyAfterSpeaking to model sound still playing after the call returns.
class ScriptedSpeech final : public ScanSpeech {
 public:
  explicit ScriptedSpeech(const RecordingMousePointer &pointer) : pointer_(pointer) {}
  bool EsticLlegint() const override { return busy; }
  void ReproduirOLlegir(const QString &text) override {
    spoken << text;
    movesWhenSpoken = pointer_.moves.size();
    busy = busyAfterSpeaking;
  }
  bool busy = false;
  bool busyAfterSpeaking = false;
  QStringList spoken;
  qsizetype movesWhenSpoken = -1;

 private:
  const RecordingMousePointer &pointer_;
};

// Members are built in declaration order, so window, pointer, speech and timer all exist before
// the controller that is handed them. speech also needs pointer declared before it.
struct Fixture {
  explicit Fixture(const QStringList &rows) : window(rows), speech(pointer) {
    // The controller's clock reads now, which only the tests change, so lockout times are exact
    // simulated milliseconds.
    controller.setClock([this] { return now; });
  }
  // Starts scanning and checks it started.
  void start() {
    // An ASSERT failure here returns from start only. The test goes on, and its later checks fail
    // too.
    controller.ActivarEscaneigAutomatic();
    ASSERT_TRUE(controller.actiu());
  }
  QString highlighted() const {
    // Lists the highlighted frames as "column,row" joined by spaces. For example, "1,1 2,1" is row
    // 1 of a two-column board.
    QStringList out;
    for (const QPoint &f : controller.aspecte().marcsRessaltats())
      out << QStringLiteral("%1,%2").arg(f.x()).arg(f.y());
    return out.join(u' ');
  }

  qint64 now = 10000;
  RecordingWindow window;
  RecordingMousePointer pointer;
  ScriptedSpeech speech;
  QTimer timer;
  ScanController controller{window, speech, pointer, &timer};
};

}  // namespace

// Starting logs the toggle, then the layout, sets rememberPointer, and emits escaneigCanviat once
// with true. "0" tenths falls back to 1500 ms, and "100" gives 10000 ms at the next start. The
// first tick highlights row 1 and makes one pointer move.
TEST(ScanController, StartingRunsTheTimerAndEachTickStepsAndRestartsIt) {
  Fixture f({"##", "##"});
  QList<bool> changed;
  QObject::connect(&f.controller, &ScanController::escaneigCanviat,
                   [&](bool on) { changed.append(on); });
  f.window.opcions.TextDecimesScan = QStringLiteral("0");  // invalid: 15 tenths
  f.start();
  EXPECT_EQ(f.window.log, QStringList({"toggle", "layout"}));
  EXPECT_TRUE(f.window.toggles.last().rememberPointer);
  EXPECT_TRUE(f.timer.isActive());
  EXPECT_EQ(f.timer.interval(), 1500);
  EXPECT_EQ(changed, QList<bool>({true}));

  f.controller.TimerEscaneigTimer();
  EXPECT_EQ(f.highlighted(), "1,1 2,1");
  ASSERT_EQ(f.pointer.moves.size(), 1);
  EXPECT_EQ(f.pointer.moves.last(), QPoint(1011, 540));  // the strip beside row 1, on screen
  EXPECT_TRUE(f.timer.isActive());

  f.window.opcions.TextDecimesScan = QStringLiteral("100");
  f.controller.ActivarEscaneigAutomatic();  // off
  EXPECT_FALSE(f.timer.isActive());
  EXPECT_TRUE(f.highlighted().isEmpty());   // the layout gives every frame its normal look
  f.controller.ActivarEscaneigAutomatic();  // on again
  EXPECT_EQ(f.timer.interval(), 10000);
}

// While speech is busy, a tick stops the timer and makes no step. A second tick during the wait
// adds no second step. Once busy clears, exactly one step runs within the 250 ms and the timer
// restarts.
TEST(ScanController, TheStepWaitsForAnUtteranceAndTheTimerRestartsAfterIt) {
  Fixture f({"##", "##"});
  f.start();
  f.speech.busy = true;
  f.controller.TimerEscaneigTimer();
  EXPECT_FALSE(f.timer.isActive());  // stopped for the whole tick
  EXPECT_TRUE(f.pointer.moves.isEmpty());
  f.controller.TimerEscaneigTimer();  // a second tick while waiting starts no second step
  Tools::EsperarMs(250);
  EXPECT_TRUE(f.pointer.moves.isEmpty());
  f.speech.busy = false;
  Tools::EsperarMs(250);
  EXPECT_EQ(f.pointer.moves.size(), 1);
  EXPECT_EQ(f.highlighted(), "1,1 2,1");
  EXPECT_TRUE(f.timer.isActive());
}

// Switching scanning off while the step waits cancels it. No move is made and the timer stays
// stopped.
TEST(ScanController, ScanningSwitchedOffDuringTheWaitMakesNoStep) {
  Fixture f({"##"});
  f.start();
  f.speech.busy = true;
  f.controller.TimerEscaneigTimer();
  f.controller.ActivarEscaneigAutomatic();
  f.speech.busy = false;
  Tools::EsperarMs(250);
  EXPECT_TRUE(f.pointer.moves.isEmpty());
  EXPECT_FALSE(f.timer.isActive());
}

// The first tick highlights row 1, the click chooses it, and the next tick steps to cell 1,1 and
// reads "c11". Two moves were made before it spoke.
TEST(ScanController, TheNextTickComesAfterTheReadingOfTheStepHasEnded) {
  Fixture f({"##"});
  f.window.opcions.MenuLlegirFitxaOnEsTrobaElMouse = true;
  f.start();
  f.controller.TimerEscaneigTimer();
  f.controller.ClicDeCasella();  // the row
  // The speech returns while its sound still plays.
  f.speech.busyAfterSpeaking = true;
  f.controller.TimerEscaneigTimer();
  EXPECT_EQ(f.speech.spoken, QStringList({"c11"}));
  EXPECT_EQ(f.speech.movesWhenSpoken, 2);  // the pointer was already on the cell
  EXPECT_FALSE(f.timer.isActive());
  f.speech.busy = false;
  Tools::EsperarMs(250);
  EXPECT_TRUE(f.timer.isActive());
}

// With the pause option, the first click chooses row 1 and pauses. Ticks while paused keep the
// timer running but make no step. The second click only resumes, choosing nothing. The next tick
// highlights 1,1, and the third click activates it and pauses again.
TEST(ScanController, WithThePauseOptionTheFirstClickChoosesAndPausesTheSecondOnlyResumes) {
  Fixture f({"##", "##"});
  f.window.opcions.MenuActivarDesactivarEscaneigAutomatic = true;
  f.start();
  f.controller.TimerEscaneigTimer();
  EXPECT_EQ(f.controller.ClicDeCasella(), ScanController::ClicCasella::Escaneig);
  EXPECT_FALSE(f.controller.estat().FaseVertical);  // row 1 chosen
  EXPECT_TRUE(f.controller.estat().PausaEscaneig);

  f.controller.TimerEscaneigTimer();
  EXPECT_EQ(f.pointer.moves.size(), 1);  // paused: no step
  EXPECT_TRUE(f.timer.isActive());       // but the timer keeps running

  f.controller.ClicDeCasella();
  EXPECT_FALSE(f.controller.estat().PausaEscaneig);
  EXPECT_EQ(f.controller.estat().ColumnaEscaneig, 0);  // nothing chosen
  f.controller.TimerEscaneigTimer();
  EXPECT_EQ(f.highlighted(), "1,1");

  f.controller.ClicDeCasella();
  EXPECT_EQ(f.window.log.last(), "activate 1,1");
  EXPECT_TRUE(f.controller.estat().PausaEscaneig);
}

// ClicEnCurs is set by hand. The tick makes no move, but the timer keeps running.
TEST(ScanController, AClickInProgressHoldsTheTickWithoutStoppingTheTimer) {
  Fixture f({"##"});
  f.start();
  f.controller.estat().ClicEnCurs = true;
  f.controller.TimerEscaneigTimer();
  EXPECT_TRUE(f.pointer.moves.isEmpty());
  EXPECT_TRUE(f.timer.isActive());
}

// Each board gets two ticks. "front" is logged on every tick for both boards, and "beep" only on
// the two-cell board.
TEST(ScanController, TheBeepSoundsAtEveryTickButNeverOnASingleCellBoard) {
  for (const QStringList &rows : {QStringList{"#"}, QStringList{"##"}}) {
    Fixture f(rows);
    f.window.opcions.MenuEnEscaneigFerSonarUnBeep = true;
    f.window.opcions.MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla = true;
    f.start();
    f.window.log.clear();
    f.controller.TimerEscaneigTimer();
    f.controller.TimerEscaneigTimer();
    const qsizetype beeps = f.window.log.count(QStringLiteral("beep"));
    EXPECT_EQ(beeps, rows.first().size() == 1 ? 0 : 2);
    EXPECT_EQ(f.window.log.count(QStringLiteral("front")), 2);
  }
}

// Row 1, row 2, the row is chosen, then cell 1,2, which is chosen. The token then keeps the
// highlight on 1,2 for one tick with no move. The following tick returns to row 1 with one move.
TEST(ScanController, NoHeDeCanviarDeLlocKeepsTheChosenCellOneIntervalLonger) {
  Fixture f({"##", "##"});
  f.start();
  // Activation: the position resets, the frame is restored, and the token remembers the cell.
  f.window.onActivate = [&](int column, int row) {
    f.controller.ReiniciarPosicioEscaneig();
    f.controller.aspecte().RestaurarMarc(column, row);
    f.controller.estat().MarcarNoCanviarDeLloc(column, row);
  };
  f.controller.TimerEscaneigTimer();  // row 1
  f.controller.TimerEscaneigTimer();  // row 2
  f.controller.ClicDeCasella();
  f.controller.TimerEscaneigTimer();  // cell 1,2
  f.controller.ClicDeCasella();
  EXPECT_EQ(f.window.log.last(), "activate 1,2");
  const qsizetype moves = f.pointer.moves.size();

  f.controller.TimerEscaneigTimer();
  EXPECT_EQ(f.highlighted(), "1,2");
  EXPECT_EQ(f.pointer.moves.size(), moves);  // no step
  f.controller.TimerEscaneigTimer();
  EXPECT_EQ(f.highlighted(), "1,1 2,1");
  EXPECT_EQ(f.pointer.moves.size(), moves + 1);
}

// The Control menu opens at 10000 and stops scanning. The toggle at 10100 is refused and pushes
// the lockout to 10250. The toggle at 10249 is refused and pushes it to 10399, where the toggle is
// accepted. The Fitxer menu stops scanning with no lockout.
TEST(ScanController, OpeningControlOrOptionsStopsScanningWithALockoutOtherMenusDoNot) {
  Fixture f({"#"});
  f.start();
  f.controller.MenuObert(ScanController::MenuPrincipal::Control);
  EXPECT_FALSE(f.controller.actiu());
  EXPECT_EQ(f.window.log.last(), "directed off");
  f.now += 100;
  f.controller.ActivarEscaneigAutomatic();  // the click that opened the menu
  EXPECT_FALSE(f.controller.actiu());
  EXPECT_EQ(f.window.toggles.last().outcome, ScanToggle::Outcome::Bloquejat);
  f.now += 149;  // the refusal pushed the lockout to 150 ms after it
  f.controller.ActivarEscaneigAutomatic();
  EXPECT_FALSE(f.controller.actiu());
  f.now += 150;
  f.controller.ActivarEscaneigAutomatic();
  EXPECT_TRUE(f.controller.actiu());

  f.controller.MenuObert(ScanController::MenuPrincipal::Fitxer);
  EXPECT_FALSE(f.controller.actiu());
  f.controller.ActivarEscaneigAutomatic();
  EXPECT_TRUE(f.controller.actiu());

  // With scanning off, opening a menu only switches the directed modes off.
  f.controller.ActivarEscaneigAutomatic();
  f.now += 1000;
  f.window.log.clear();
  f.controller.MenuObert(ScanController::MenuPrincipal::Opcions);
  EXPECT_EQ(f.window.log, QStringList({"directed off"}));
  f.controller.ActivarEscaneigAutomatic();
  EXPECT_TRUE(f.controller.actiu());
}

// The first press starts scanning, because the menu sets no lockout while scanning is off. The
// second press stops it, and its toggle is refused. The third press starts it again.
TEST(ScanController, F6StopsRunningScanningAndStartsStoppedScanning) {
  // F6 runs the "&Control" menu's opening, then the toggle.
  Fixture f({"#"});
  auto f6 = [&] {
    f.controller.MenuObert(ScanController::MenuPrincipal::Control);
    f.controller.ActivarEscaneigAutomatic();
  };
  f6();
  EXPECT_TRUE(f.controller.actiu());
  f.now += 1000;
  f6();
  EXPECT_FALSE(f.controller.actiu());  // the toggle after the menu is refused by the lockout
  f.now += 1000;
  f6();
  EXPECT_TRUE(f.controller.actiu());
}

// A left press on the strip chooses the highlighted line and brings the external window on top. A
// right press stops scanning, and a left press while it is off does nothing. With the on-top
// option, a right press starts scanning and does not bring the external window on top.
TEST(ScanController, PressesOnTheScanLineStrip) {
  Fixture f({"##"});
  f.window.opcions.MenuEnviarTeclesAFinestraExterna = true;
  f.window.opcions.hiHaFinestraExterna = true;
  f.start();
  f.controller.TimerEscaneigTimer();
  f.window.log.clear();
  f.controller.PanelLineaMouseDown(Qt::LeftButton);
  EXPECT_FALSE(f.controller.estat().FaseVertical);
  EXPECT_EQ(f.window.log, QStringList({"external on top"}));

  f.controller.PanelLineaMouseDown(Qt::RightButton);
  EXPECT_FALSE(f.controller.actiu());

  f.controller.PanelLineaMouseDown(Qt::LeftButton);  // scanning off: nothing
  EXPECT_FALSE(f.controller.actiu());

  f.window.opcions.MenuPlaForcingBeOnTop = true;
  f.window.log.clear();
  f.controller.PanelLineaMouseDown(Qt::RightButton);
  EXPECT_TRUE(f.controller.actiu());
  EXPECT_FALSE(f.window.log.contains("external on top"));

  f.window.opcions.MenuEscaneigDirigit = true;
  f.controller.PanelLineaMouseDown(Qt::RightButton);
  // Scanning is on before this press, and it stays on.
  EXPECT_TRUE(f.controller.actiu());  // directed scanning keeps the right button

  f.window.opcions.MenuEscaneigDirigit = false;
  f.window.opcions.MenuPlaForcingBeOnTop = false;
  f.window.opcions.MenuEscaneigAutomaticActivatAmbClicDretPremut = true;
  f.window.log.clear();
  f.controller.PanelLineaMouseDown(Qt::RightButton);
  EXPECT_TRUE(f.controller.actiu());
  EXPECT_TRUE(f.window.log.isEmpty());  // nothing at all
}

// A right press on the button bar starts scanning, and a left press there doesn't stop it. A right
// press on a cell stops scanning only when its third argument is true. While scanning is off, it
// opens the editor only if editing is allowed.
TEST(ScanController, RightPressesOnTheButtonBarAndOnCells) {
  Fixture f({"##"});
  f.controller.PanelCommandsMouseDown(Qt::RightButton);
  EXPECT_TRUE(f.controller.actiu());
  f.controller.PanelCommandsMouseDown(Qt::LeftButton);
  EXPECT_TRUE(f.controller.actiu());

  f.controller.CasellaBotoDretPremut(1, 1, false);  // before the first board: nothing
  EXPECT_TRUE(f.controller.actiu());
  f.controller.CasellaBotoDretPremut(1, 1, true);
  EXPECT_FALSE(f.controller.actiu());
  f.controller.CasellaBotoDretPremut(2, 1, true);  // off, no editing allowed: nothing
  EXPECT_FALSE(f.controller.actiu());
  f.window.opcions.MenuPermetEdicio = true;
  f.controller.CasellaBotoDretPremut(2, 1, true);
  EXPECT_EQ(f.window.log.last(), "editor 2,1");

  f.window.opcions.MenuEscaneigDirigit = true;
  f.window.log.clear();
  // With directed scanning, a right press on a cell logs nothing, until the
  // show-only-the-active-cell option is also on.
  f.controller.CasellaBotoDretPremut(2, 1, true);
  EXPECT_TRUE(f.window.log.isEmpty());
  f.window.opcions.MenuEnEscaneigNomesMostrarCasellaActiva = true;
  f.controller.CasellaBotoDretPremut(2, 1, true);
  EXPECT_EQ(f.window.log.last(), "editor 2,1");

  // With the right-held option, a right press on the bar followed by one on a cell leaves scanning
  // off.
  f.window.opcions.MenuEscaneigAutomaticActivatAmbClicDretPremut = true;
  f.controller.PanelCommandsMouseDown(Qt::RightButton);
  f.controller.CasellaBotoDretPremut(2, 1, true);
  EXPECT_FALSE(f.controller.actiu());
}

// When scanning is off and no release mode is set, a cell click goes to activation. With choosing
// at release it is ignored, both before scanning starts and after.
TEST(ScanController, CellClicksGoToActivationWhenScanningIsOffOrIgnoredInPressModes) {
  Fixture f({"##"});
  EXPECT_EQ(f.controller.ClicDeCasella(), ScanController::ClicCasella::Activar);
  f.window.opcions.MenuClicAlFerMouseUp = true;
  EXPECT_EQ(f.controller.ClicDeCasella(), ScanController::ClicCasella::Ignorat);
  f.start();
  EXPECT_EQ(f.controller.ClicDeCasella(), ScanController::ClicCasella::Ignorat);
}

// Directed scanning starts with no timer and installs hooks. It steps at once to row 1, at client
// point 11,40.
TEST(ScanController, DirectedScanningStepsAtOnceAndAfterEveryChoice) {
  Fixture f({"##", "##"});
  f.window.opcions.MenuEscaneigDirigit = true;
  f.start();
  EXPECT_FALSE(f.timer.isActive());
  EXPECT_EQ(f.window.log, QStringList({"toggle", "layout", "hooks"}));
  EXPECT_EQ(f.highlighted(), "1,1 2,1");
  EXPECT_EQ(f.pointer.moves.last(), QPoint(1011, 540));

  // One click chooses the row and steps straight to its first cell, at client point 83,40.
  f.controller.ClickEnEscaneigAutomatic();  // the row, then the step to its first cell
  EXPECT_EQ(f.highlighted(), "1,1");
  EXPECT_EQ(f.pointer.moves.last(), QPoint(1083, 540));  // the line's first cell

  f.window.onActivate = [&](int, int) { f.controller.ReiniciarPosicioEscaneig(); };
  f.controller.ClickEnEscaneigAutomatic();
  EXPECT_EQ(f.window.log.last(), "activate 1,1");
  EXPECT_EQ(f.highlighted(), "1,1 2,1");  // back to the first line

  // When a choice keeps the position, the highlight stays on the chosen cell.
  f.window.onActivate = nullptr;
  // With no reset on activation and the keep-position option, the clicks choose the row and then
  // 1,1. A further click activates 1,1 again without moving the pointer.
  f.window.opcions.MenuAlClicarNoIniciaPosicioMouse = true;
  f.controller.ClickEnEscaneigAutomatic();
  f.controller.ClickEnEscaneigAutomatic();
  const qsizetype moves = f.pointer.moves.size();
  f.controller.ClickEnEscaneigAutomatic();
  EXPECT_EQ(f.window.log.last(), "activate 1,1");
  EXPECT_EQ(f.pointer.moves.size(), moves);
}

// With the right-held option, a tick steps only when the pointer reports the right button held.
TEST(ScanController, RightHeldScanningAsksThePointerForTheButton) {
  Fixture f({"##"});
  f.window.opcions.MenuEscaneigAutomaticActivatAmbClicDretPremut = true;
  f.start();
  f.controller.TimerEscaneigTimer();
  EXPECT_TRUE(f.pointer.moves.isEmpty());
  f.pointer.rightHeld = true;
  f.controller.TimerEscaneigTimer();
  EXPECT_EQ(f.pointer.moves.size(), 1);
}

// A board holding only a skip token and empty cells refuses to start and logs nothing at all.
TEST(ScanController, ABoardWithNothingToScanNeverStartsAndChoicesOfTheBarRunTheirCommands) {
  Fixture empty({"s.", ".."});
  empty.controller.ActivarEscaneigAutomatic();
  EXPECT_FALSE(empty.controller.actiu());
  EXPECT_TRUE(empty.window.log.isEmpty());

  Fixture f({"#"});
  // With the bar shown, the first tick lights panel 5. After the bar is chosen and three more
  // ticks, panel 4 is lit and 5 is not, and choosing runs button 4.
  f.window.opcions.MenuVeureBarraDeBotons = true;
  f.start();
  f.controller.TimerEscaneigTimer();
  EXPECT_TRUE(f.controller.aspecte().panellRessaltat(5));
  f.controller.ClickEnEscaneigAutomatic();
  f.controller.TimerEscaneigTimer();
  f.controller.TimerEscaneigTimer();
  f.controller.TimerEscaneigTimer();
  EXPECT_TRUE(f.controller.aspecte().panellRessaltat(4));
  EXPECT_FALSE(f.controller.aspecte().panellRessaltat(5));
  f.controller.ClickEnEscaneigAutomatic();
  EXPECT_EQ(f.window.log.last(), "button 4");
}
