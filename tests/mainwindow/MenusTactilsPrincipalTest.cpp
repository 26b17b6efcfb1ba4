// The touch menus from the real main window (offscreen): the menu sequence opened by F1 and by
// a cell's "<OBRIR FORM MENU>", what it does to scanning and to "Sempre visible", and a command
// run from a window after navigating to it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <functional>

#include "TestSupport.h"
#include "access/ScanController.h"
#include "base/FitxerConfiguracio.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "menus/touch/ControlGran.h"
#include "menus/touch/TFormMenuTactil.h"

namespace {

const QString kEscaneig = QStringLiteral("MenuEscaneigAutomatic");
const QString kSempreVisible = QStringLiteral("MenuSempreVisible");
const QString kTeclaWindows = QStringLiteral("MenuActivarMenusAmbquadresDeDialegAmbLaTeclaWindows");

// Builds a real main window over a temporary config and a two-cell board. Cell 1 carries the
// "<OBRIR FORM MENU>" token and cell 2 is a plain cell. The fixture then waits until loading has
// finished.
class MenusTactilsPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    // Writes an ini file that holds only the [vostrimal] section header, so Obrir opens an
    // existing but otherwise empty file.
    TestSupport::writeBytes(dir.path("vostrimal.ini"), "[vostrimal]\r\n");
    config.Obrir(dir.path("vostrimal.ini"));
    TPlafo board;
    board.Columns = 2;
    board.Rows = 1;
    board.casellaNumero(1).Caption = QStringLiteral("Menú");
    board.casellaNumero(1).SpecialFunction = QStringLiteral("<OBRIR FORM MENU>");
    board.casellaNumero(2).Caption = QStringLiteral("Hola");
    // Both cells are marked visible explicitly, with the string "true" as the board file stores
    // it.
    for (int n = 1; n <= 2; ++n) board.casellaNumero(n).Visible = QStringLiteral("true");
    board.ShowButtonBar = true;
    FitxerIniPla file;
    ASSERT_TRUE(BoardFile::EscriurePla(board, file, dir.path("prova.pla")));
    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
    form->resize(600, 400);
    form->show();
    ASSERT_TRUE(form->CarregarDades(dir.path("prova.pla")));
    QElapsedTimer clock;
    clock.start();
    // Loading can still be in progress after CarregarDades returns. The loop processes events
    // until CarregaAcabada reports completion or 5 s have passed, and the ASSERT below fails the
    // test on a timeout.
    while (!form->CarregaAcabada() && clock.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    ASSERT_TRUE(form->CarregaAcabada());
    // This flag tells the window that no dialog is open. The F1 path and the menu sequence both
    // check it.
    form->setSenseDialegObert(true);  // start-up has ended
  }

  // What to do in each window the sequence shows, in order: the window's object name and an
  // action on it. Runs while the windows are shown modally; a window that is not expected is
  // closed, and counts as a failure.
  using Pas = std::pair<QString, std::function<void(TFormMenuTactil &)>>;
  void enCadaFinestra(std::deque<Pas> passos) {
    passos_ = std::move(passos);
    vistes.clear();
    // MenuPerForms shows the windows with a blocking modal loop, so each step has to run from
    // inside that loop. A timer owned by the form polls every 10 ms for the active modal
    // TFormMenuTactil.
    auto *timer = new QTimer(form.get());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
      auto *w = qobject_cast<TFormMenuTactil *>(QApplication::activeModalWidget());
      if (!w || !w->isVisible()) return;
      vistes << w->objectName();
      // A window that was not expected is still recorded in vistes before it is rejected. The
      // test's check on vistes is therefore what reports the failure.
      if (passos_.empty() || passos_.front().first != w->objectName()) {
        w->reject();
        return;
      }
      // The step is copied before pop_front destroys it. Running the step may close the window and
      // re-enter the event loop.
      Pas pas = passos_.front();
      passos_.pop_front();
      pas.second(*w);
      // The timer removes itself only after the last step has run. If some steps are never
      // consumed, the timer keeps polling until the form is destroyed.
      if (passos_.empty()) timer->deleteLater();
    });
    timer->start();
  }

  static void tocar(TFormMenuTactil &w, const char *nom) {
    ControlGran *c = w.control(QString::fromLatin1(nom));
    // The ASSERT here leaves only tocar. The calling step goes on to its next line.
    ASSERT_NE(c, nullptr) << nom;
    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
  }

  // sendEvent delivers both events synchronously to the QWindow, without any need for keyboard
  // focus. Any modal menu opened by the key therefore runs and closes before this function
  // returns.
  static void deixarTecla(QWindow *window, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QApplication::sendEvent(window, &release);
  }

  TestSupport::TempFolder dir;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
  QStringList vistes;
  std::deque<Pas> passos_;
};

// Scanning is stopped while the menus are open, the window runs its own automatic scan, and the
// dialog flag is cleared. After the window closes, scanning stays off and its menu tick is
// cleared, while SenseDialegObert is set again.
TEST_F(MenusTactilsPrincipal, ScanningStopsForTheMenusAndStaysOffWhileTheWindowsScan) {
  form->ActivarEscaneigAutomatic();
  ASSERT_TRUE(form->menus().isChecked(kEscaneig));
  bool scanningInWindow = false;
  enCadaFinestra({{"TFormMenu", [&](TFormMenuTactil &w) {
                     scanningInWindow = w.modeEscaneig() == ModeEscaneigMenus::Automatic;
                     EXPECT_FALSE(form->escaneig().actiu());
                     EXPECT_FALSE(form->SenseDialegObert());
                     tocar(w, "BitBtnClose");
                   }}});
  form->MenuPerForms();
  EXPECT_EQ(vistes, QStringList({"TFormMenu"}));
  EXPECT_TRUE(scanningInWindow);
  EXPECT_FALSE(form->escaneig().actiu());
  EXPECT_FALSE(form->menus().isChecked(kEscaneig));
  EXPECT_TRUE(form->SenseDialegObert());
}

// Choosing automatic scanning in the Control window ends the whole sequence with no modal window
// left open, and turns scanning on with its tick set.
TEST_F(MenusTactilsPrincipal, ControlThenAutomaticScanningClosesEveryWindowAndStartsScanning) {
  enCadaFinestra(
      {{"TFormMenu", [](TFormMenuTactil &w) { tocar(w, "ButtonControl"); }},
       {"TFormMenuControl", [](TFormMenuTactil &w) { tocar(w, "PanelMenuEscaneigAutomatic"); }}});
  form->MenuPerForms();
  EXPECT_EQ(vistes, QStringList({"TFormMenu", "TFormMenuControl"}));
  EXPECT_TRUE(form->escaneig().actiu());
  EXPECT_TRUE(form->menus().isChecked(kEscaneig));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  form->ActivarEscaneigAutomatic();
}

// The first pass turns Sempre visible on, then rejects the window. The option is off while the
// window is shown and comes back on afterwards.
TEST_F(MenusTactilsPrincipal, SempreVisibleIsOffDuringTheMenusAndComesBackUnlessFlipped) {
  form->menus().run(kSempreVisible);
  ASSERT_TRUE(form->menus().isChecked(kSempreVisible));
  enCadaFinestra({{"TFormMenu", [&](TFormMenuTactil &w) {
                     EXPECT_FALSE(form->menus().isChecked(kSempreVisible));
                     w.reject();
                   }}});
  form->MenuPerForms();
  EXPECT_TRUE(form->menus().isChecked(kSempreVisible));

  // The second pass flips the panel in Opcions2, which changes the state the sequence will
  // restore. The option therefore stays off after the sequence ends.
  enCadaFinestra({{"TFormMenu", [](TFormMenuTactil &w) { tocar(w, "ButtonOpcions2"); }},
                  {"TFormMenuOpcions2", [](TFormMenuTactil &w) {
                     EXPECT_TRUE(w.control("PanelMenuSempreVisible")->marcat());
                     tocar(w, "PanelMenuSempreVisible");
                     EXPECT_FALSE(w.control("PanelMenuSempreVisible")->marcat());
                     tocar(w, "BitBtnClose");
                   }}});
  form->MenuPerForms();
  EXPECT_EQ(vistes, QStringList({"TFormMenu", "TFormMenuOpcions2"}));
  EXPECT_FALSE(form->menus().isChecked(kSempreVisible));
}

TEST_F(MenusTactilsPrincipal, TheCellTokenOpensTheMenusAndAPanelFlipsTheMainMenusOption) {
  enCadaFinestra({{"TFormMenu", [](TFormMenuTactil &w) { tocar(w, "ButtonOpcions"); }},
                  {"TFormMenuOpcions", [](TFormMenuTactil &w) {
                     tocar(w, "PanelMenuParlar");
                     tocar(w, "BitBtnClose");
                   }}});
  ASSERT_TRUE(form->menus().isChecked("MenuParlar"));
  // Clicking the cell that carries the token opens the same menu sequence as MenuPerForms. The
  // panel inside it flips MenuParlar in the main menus.
  form->PlafonsSHaClicat(1, 1);
  EXPECT_EQ(vistes, QStringList({"TFormMenu", "TFormMenuOpcions"}));
  EXPECT_FALSE(form->menus().isChecked("MenuParlar"));
}

TEST_F(MenusTactilsPrincipal, SortirInTheFileWindowEndsTheProgramAsTheMenuItemDoes) {
  enCadaFinestra({{"TFormMenu", [](TFormMenuTactil &w) { tocar(w, "BitBtn10"); }}});
  form->MenuPerForms();
  EXPECT_EQ(vistes, QStringList({"TFormMenu"}));
  // BitBtn10 in the file window runs the same shut-down path as the Sortir item, so the form
  // reports itself closed and is hidden.
  EXPECT_TRUE(form->tancat());  // the shut-down sequence ran
  EXPECT_FALSE(form->isVisible());
}

TEST_F(MenusTactilsPrincipal, F1OpensTheMenusOnlyWithTheOptionTickedAndNoDialogOpen) {
  QWindow *window = form->windowHandle();
  ASSERT_NE(window, nullptr);
  enCadaFinestra({{"TFormMenu", [](TFormMenuTactil &w) { w.reject(); }}});
  // The first F1 press comes while the Windows-key option is unticked, so no window opens.
  deixarTecla(window, Qt::Key_F1);
  QTest::qWait(50);
  EXPECT_TRUE(vistes.isEmpty());

  form->menus().run(kTeclaWindows);
  // The option is now ticked, but the dialog flag says a dialog is open, so F1 is still ignored.
  form->setSenseDialegObert(false);
  deixarTecla(window, Qt::Key_F1);
  QTest::qWait(50);
  EXPECT_TRUE(vistes.isEmpty());

  form->setSenseDialegObert(true);
  // No wait is needed here, because sendEvent returns only after the modal window has been shown,
  // rejected and closed.
  deixarTecla(window, Qt::Key_F1);
  EXPECT_EQ(vistes, QStringList({"TFormMenu"}));
  EXPECT_TRUE(form->SenseDialegObert());

  // The Windows key waits for TimerWindowsKey instead, and takes the dialog flag at once.
  deixarTecla(window, Qt::Key_Super_L);
  EXPECT_TRUE(form->TimerWindowsKey->isActive());
  EXPECT_FALSE(form->SenseDialegObert());
  // The timer is stopped so that it cannot fire after the test has finished.
  form->TimerWindowsKey->stop();
}

}  // namespace
