// Automatic scanning in the real main window (offscreen): the menu item and its keys, the steps
// as the board paints them, the presses that choose, and the menus that stop scanning.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include "TestSupport.h"
#include "access/ScanController.h"
#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"
#include "platform/x11/X11QualsevolTecla.h"

namespace {

const QString kEscaneig = QStringLiteral("MenuEscaneigAutomatic");
const QColor kBlau(0, 0, 255);
constexpr int kGruix = 6;  // "GRUIXUDARIA ESCANEIG" in the fixture's configuration

// A 3 x 2 board of captions with both bars, the scanning frame blue and 6 pixels wide.
class EscaneigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::writeBytes(dir.path("vostrimal.ini"),
                            "[vostrimal]\r\nCOLOR MARC ESCANEIG=16711680\r\n"
                            "[MARC]\r\nGRUIXUDARIA ESCANEIG=6\r\n");
    config.Obrir(dir.path("vostrimal.ini"));
    TPlafo board;
    board.Columns = 3;
    board.Rows = 2;
    const char *captions[] = {"Jo", "Vull", "Hola", "Aigua", "Pa", "Adéu"};
    for (int n = 1; n <= 6; ++n) {
      TCasella &cell = board.casellaNumero(n);
      cell.Caption = QString::fromUtf8(captions[n - 1]);
      cell.Read = cell.Caption;
      cell.FrameCellColor = 0x000000;
      cell.Visible = QStringLiteral("true");
    }
    if (ajustar) ajustar(board);
    board.ShowButtonBar = true;
    board.ShowMessageBar = true;
    FitxerIniPla file;
    ASSERT_TRUE(BoardFile::EscriurePla(board, file, dir.path("prova.pla")));

    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
    form->LlegirConfiguracio(2, 2);  // the frame widths
    form->resize(700, 600);
    form->show();
    ASSERT_TRUE(form->CarregarDades(dir.path("prova.pla")));
    QElapsedTimer clock;
    clock.start();
    while (!form->CarregaAcabada() && clock.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    ASSERT_TRUE(form->CarregaAcabada());
  }

  static void esperar(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ScanController &scan() { return form->escaneig(); }
  bool actiu() { return form->menus().isChecked(kEscaneig); }
  void pas() {
    scan().TimerEscaneigTimer();
    QApplication::processEvents();
  }
  TPanelVostrimal &panel() { return *form->PanelVostrimal; }

  // The colour a cell's frame shows just inside its normal line: the scanning line is wider.
  QColor marc(int column, int row) {
    const QImage image = panel().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const RectLayout f = panel().layout().casella(column, row).marc.rect;
    return image.pixelColor(f.left + kGruix - 1, f.top + f.height / 2);
  }
  // Some of the caption's text is drawn.
  bool textVisible(int column, int row) {
    const QImage image = panel().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The caption's box reaches the frame's right-hand line: that part is left out.
    const QRect r =
        panel().layout().casella(column, row).caption.rect.qrect().adjusted(0, 0, -kGruix, 0);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.pixelColor(x, y).lightness() < 100) return true;
    return false;
  }
  QColor panell(QToolButton *button) {
    return button->parentWidget()->palette().color(QPalette::Window);
  }
  static void premer(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF local(at), global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    QApplication::processEvents();
  }
  void clicCasella(int column, int row) {
    premer(&panel(), panel().layout().casella(column, row).caption.rect.qrect().center());
  }
  void teclaF6() {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(&panel(), &release);
  }

  std::function<void(TPlafo &)> ajustar;
  RecordingMessageBoxes boxes;
  TestSupport::TempFolder dir;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

TEST_F(EscaneigTest, StepsHighlightRowsThenCellsAndAPressChoosesTheCellIntoTheMessage) {
  form->TextDecimesScan->setText(QStringLiteral("3"));
  form->menus().run(kEscaneig);
  ASSERT_TRUE(actiu());
  EXPECT_TRUE(form->PanelLinea->isVisible());
  EXPECT_TRUE(form->TimerEscaneig->isActive());
  EXPECT_EQ(form->TimerEscaneig->interval(), 300);
  EXPECT_FALSE(form->TextDecimesScan->isEnabled());

  // Line 0: the button bar, every panel in the scanning colour.
  pas();
  EXPECT_EQ(panell(form->SpeedButtonCasa), kBlau);
  EXPECT_EQ(panell(form->SpeedButtonImprimir), kBlau);
  EXPECT_NE(marc(1, 1), kBlau);

  // Line 1: the first row's frames, wide and blue; the bar back to normal.
  pas();
  EXPECT_NE(panell(form->SpeedButtonCasa), kBlau);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(marc(c, 1), kBlau) << c;
  for (int c = 1; c <= 3; ++c) EXPECT_NE(marc(c, 2), kBlau) << c;

  // A press on the scan-line strip chooses the row; the steps then go cell by cell.
  premer(form->PanelLinea, QPoint(10, 100));
  for (int c = 1; c <= 3; ++c) EXPECT_NE(marc(c, 1), kBlau) << c;
  pas();
  EXPECT_EQ(marc(1, 1), kBlau);
  pas();
  EXPECT_EQ(marc(2, 1), kBlau);
  EXPECT_NE(marc(1, 1), kBlau);

  // A click anywhere chooses what is highlighted: "Vull", not the cell under the click.
  clicCasella(3, 2);
  ASSERT_EQ(form->barraMissatges()->NumFitxes(), 1);
  EXPECT_EQ(form->plafo().casella(1, 0).Caption, QStringLiteral("Vull"));
  EXPECT_TRUE(form->EditEscriure->toPlainText().contains(QStringLiteral("Vull")));
  // The choice puts the scan back at its start, frames normal.
  EXPECT_NE(marc(2, 1), kBlau);
  EXPECT_EQ(scan().estat().LiniaEscaneig, -1);
  pas();
  EXPECT_EQ(panell(form->SpeedButtonCasa), kBlau);
}

TEST_F(EscaneigTest, ChoosingAButtonOfTheBarRunsItsCommand) {
  const bool parlar = form->menus().isChecked(QStringLiteral("MenuParlar"));
  form->menus().run(kEscaneig);
  pas();                                     // the bar
  premer(form->PanelLinea, QPoint(10, 20));  // chosen
  for (int i = 0; i < 7; ++i) pas();         // 1, 2, 4, 5, 6, 7, 8: "Última" passed over
  EXPECT_EQ(panell(form->SpeedButtonNoParlar), kBlau);
  EXPECT_NE(panell(form->SpeedButtonEsborrar), kBlau);
  // The press lands on the button under the pointer, as a switch's click does.
  form->SpeedButtonNoParlar->click();
  EXPECT_NE(form->menus().isChecked(QStringLiteral("MenuParlar")), parlar);
}

TEST_F(EscaneigTest, OpeningAMenuStopsScanningAndTheSameClickCannotStartItAgain) {
  form->menus().run(kEscaneig);
  ASSERT_TRUE(actiu());
  emit form->MenuControl->aboutToShow();
  EXPECT_FALSE(actiu());
  EXPECT_FALSE(form->TimerEscaneig->isActive());
  EXPECT_FALSE(form->PanelLinea->isVisible());
  EXPECT_TRUE(form->TextDecimesScan->isEnabled());
  // Within 150 ms the item is refused, and its tick stays as scanning is.
  form->menus().run(kEscaneig);
  EXPECT_FALSE(actiu());
  EXPECT_FALSE(form->TimerEscaneig->isActive());

  // "Fitxer" has no lockout.
  esperar(400);
  form->menus().run(kEscaneig);
  ASSERT_TRUE(actiu());
  emit form->MenuFitxer->aboutToShow();
  EXPECT_FALSE(actiu());
  form->menus().run(kEscaneig);
  EXPECT_TRUE(actiu());
}

TEST_F(EscaneigTest, F6AndARightPressOnACell) {
  teclaF6();
  ASSERT_TRUE(actiu());
  // F6 goes through the "Control" menu's stop: scanning ends and stays off.
  teclaF6();
  EXPECT_FALSE(actiu());

  esperar(400);
  form->menus().run(kEscaneig);
  ASSERT_TRUE(actiu());
  premer(&panel(), panel().layout().casella(1, 1).caption.rect.qrect().center(), Qt::RightButton);
  EXPECT_FALSE(actiu());
}

TEST_F(EscaneigTest, TheThreeScanningModesExcludeOneAnotherAndEachStartsScanningFromTheMenu) {
  MenuRegistry &m = form->menus();
  const QString dirigit = QStringLiteral("MenuEscaneigDirigit");
  const QString clicDret = QStringLiteral("MenuEscaneigAutomaticActivatAmbClicDretPremut");
  const QString teclat = QStringLiteral("MenuControlTeclat");
  const QString pressio = QStringLiteral("MenuClicALEstarElMouseDownEnUnaCasella");
  const QString edicio = QStringLiteral("MenuPermetEdicio");
  auto clau = [&](const char *key) {
    return config.Llegir(QStringLiteral("vostrimal"), QString::fromLatin1(key), QString());
  };
  // The way a user gets to an item: opening "Control" stops scanning and the modes that run
  // it; the item is clicked a moment later.
  auto desDelMenu = [&](const QString &item) {
    emit form->MenuControl->aboutToShow();
    esperar(200);
    m.run(item);
  };

  m.setChecked(pressio, true);
  m.setChecked(edicio, true);
  desDelMenu(clicDret);
  EXPECT_TRUE(m.isChecked(clicDret));
  EXPECT_FALSE(m.isChecked(pressio));
  EXPECT_FALSE(m.isChecked(edicio));
  EXPECT_TRUE(actiu());
  EXPECT_TRUE(form->TimerEscaneig->isActive());
  EXPECT_EQ(clau("MenuEscaneigAutomaticActivatAmbClicDret"), "SI");

  // Opening "Control" switches right-held scanning off with scanning; keyboard access then
  // runs scanning with its timer, as plain scanning does, and takes no keys.
  desDelMenu(teclat);
  EXPECT_FALSE(m.isChecked(clicDret));
  EXPECT_EQ(clau("MenuEscaneigAutomaticActivatAmbClicDret"), "NO");
  EXPECT_TRUE(m.isChecked(teclat));
  EXPECT_EQ(clau("MenuControlTeclat"), "SI");
  EXPECT_TRUE(actiu());
  EXPECT_TRUE(form->TimerEscaneig->isActive());
  EXPECT_FALSE(form->hooks().installed());

  // Directed scanning switches keyboard access off (the "Control" menu does not) and runs the
  // scan on its switches instead.
  desDelMenu(dirigit);
  EXPECT_FALSE(m.isChecked(teclat));
  EXPECT_EQ(clau("MenuControlTeclat"), "NO");
  EXPECT_TRUE(m.isChecked(dirigit));
  EXPECT_TRUE(actiu());
  EXPECT_FALSE(form->TimerEscaneig->isActive());
  EXPECT_TRUE(form->hooks().installed());

  desDelMenu(clicDret);
  EXPECT_FALSE(m.isChecked(dirigit));
  EXPECT_FALSE(form->hooks().installed());
  EXPECT_TRUE(m.isChecked(clicDret));
  EXPECT_TRUE(actiu());

  // Two modes ticked at once (a configuration can say so): switching one off ends with
  // neither, and does not run them against each other without end.
  emit form->MenuControl->aboutToShow();
  m.setChecked(dirigit, true);
  m.setChecked(clicDret, true);
  m.run(clicDret);
  EXPECT_FALSE(m.isChecked(clicDret));
  EXPECT_FALSE(m.isChecked(dirigit));
}

TEST_F(EscaneigTest, RightHeldScanningStandsStillWhileTheRightButtonIsUp) {
  MenuRegistry &m = form->menus();
  m.run(QStringLiteral("MenuEscaneigAutomaticActivatAmbClicDretPremut"));
  ASSERT_TRUE(actiu());
  // Offscreen there is no pointer with buttons: the button is up, and the scan stands still.
  for (int i = 0; i < 3; ++i) pas();
  EXPECT_EQ(scan().estat().LiniaEscaneig, -1);
  EXPECT_TRUE(form->TimerEscaneig->isActive());
  // A right press on a cell neither stops scanning nor opens anything.
  premer(&panel(), panel().layout().casella(1, 1).caption.rect.qrect().center(), Qt::RightButton);
  EXPECT_TRUE(actiu());

  // Nor on the message's text box, whose right press otherwise opens the font dialog: the
  // user holding the button to scan must not find a dialog in front of the board.
  auto dialegsDeFont = [&] {
    int oberts = 0;
    QTimer::singleShot(300, [&oberts] {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialeg = qobject_cast<QFontDialog *>(w); dialeg && dialeg->isVisible()) {
          ++oberts;
          dialeg->reject();
        }
    });
    premer(form->EditEscriure->viewport(), QPoint(10, 10), Qt::RightButton);
    esperar(400);
    return oberts;
  };
  EXPECT_EQ(dialegsDeFont(), 0);
  EXPECT_TRUE(actiu());
  // Without right-held scanning the same press opens it.
  m.run(QStringLiteral("MenuEscaneigAutomaticActivatAmbClicDretPremut"));
  ASSERT_FALSE(m.isChecked(QStringLiteral("MenuEscaneigAutomaticActivatAmbClicDretPremut")));
  EXPECT_EQ(dialegsDeFont(), 1);
}

TEST_F(EscaneigTest, OnlyTheHighlightedCellsShowTheirCaptions) {
  form->menus().setChecked(QStringLiteral("MenuEnEscaneigNomesMostrarCasellaActiva"), true);
  form->plafo().casella(3, 2).SpecialFunction = QStringLiteral("<SEMPRE VISIBLE>");
  form->menus().run(kEscaneig);
  ASSERT_TRUE(textVisible(1, 2));
  pas();  // the bar: every cell hidden but the one always shown
  EXPECT_FALSE(textVisible(1, 1));
  EXPECT_FALSE(textVisible(1, 2));
  EXPECT_TRUE(textVisible(3, 2));
  pas();  // row 1
  for (int c = 1; c <= 3; ++c) EXPECT_TRUE(textVisible(c, 1)) << c;
  EXPECT_FALSE(textVisible(1, 2));
  // Switching scanning off shows every cell again.
  form->menus().run(kEscaneig);
  EXPECT_TRUE(textVisible(1, 2));
}

TEST_F(EscaneigTest, ALoadPutsTheScanBackAndScanningGoesOn) {
  form->menus().run(kEscaneig);
  pas();
  pas();
  ASSERT_EQ(marc(1, 1), kBlau);
  ASSERT_TRUE(form->CarregarDades(dir.path("prova.pla")));
  QApplication::processEvents();
  EXPECT_TRUE(actiu());
  EXPECT_EQ(scan().estat().LiniaEscaneig, -1);
  for (int c = 1; c <= 3; ++c) EXPECT_NE(marc(c, 1), kBlau) << c;
}

TEST_F(EscaneigTest, StepTimeAndTheStartUpKeys) {
  form->TextDecimesScan->setText(QStringLiteral("0"));
  EXPECT_EQ(form->TextDecimesScan->text(), QStringLiteral("15"));
  form->TextDecimesScan->setText(QStringLiteral("dos"));
  EXPECT_EQ(form->TextDecimesScan->text(), QStringLiteral("15"));
  form->TextDecimesScan->setText(QStringLiteral("100"));
  EXPECT_EQ(form->TextDecimesScan->text(), QStringLiteral("100"));

  // "Escaneig automàtic=SÍ" runs the item at start-up, with the configured step.
  config.Escriure(QStringLiteral("vostrimal"), QStringLiteral("Escaneig automàtic"),
                  QStringLiteral("SÍ"));
  config.Escriure(QStringLiteral("vostrimal"),
                  QStringLiteral("Dècimes de segon que dura el pas d'escaneig"),
                  QStringLiteral("4"));
  form->LlegirConfiguracio(3, 3);
  form->LlegirConfiguracio(11, 11);
  EXPECT_TRUE(actiu());
  EXPECT_EQ(form->TimerEscaneig->interval(), 400);
  // Shut-down keeps both.
  form->DesarConfiguracio();
  EXPECT_EQ(
      config.Llegir(QStringLiteral("vostrimal"), QStringLiteral("Escaneig automàtic"), QString()),
      QStringLiteral("SÍ"));
}

class EscaneigSenseContingut : public EscaneigTest {
 protected:
  void SetUp() override {
    ajustar = [](TPlafo &board) {
      for (int n = 1; n <= 6; ++n)
        board.casellaNumero(n).SpecialFunction = QStringLiteral("<saltar escaneig>");
    };
    EscaneigTest::SetUp();
  }
};

TEST_F(EscaneigSenseContingut, ABoardOfSkippedCellsCannotBeScanned) {
  form->menus().run(kEscaneig);
  EXPECT_FALSE(actiu());
  EXPECT_FALSE(form->TimerEscaneig->isActive());
  EXPECT_FALSE(form->PanelLinea->isVisible());
}

class EscaneigAmbTokens : public EscaneigTest {
 protected:
  void SetUp() override {
    ajustar = [](TPlafo &board) {
      board.casella(1, 1).SpecialFunction = QStringLiteral("<NO HE DE CANVIAR DE LLOC>");
      board.casella(2, 1).SpecialFunction = QStringLiteral("<PARAR ESCANEIG>");
    };
    EscaneigTest::SetUp();
  }
};

TEST_F(EscaneigAmbTokens, ActivationTokensReachTheScan) {
  form->menus().run(kEscaneig);
  pas();                                      // the bar
  pas();                                      // row 1
  premer(form->PanelLinea, QPoint(10, 100));  // chosen
  pas();                                      // cell (1, 1)
  clicCasella(1, 1);
  EXPECT_EQ(form->barraMissatges()->NumFitxes(), 1);
  // "<NO HE DE CANVIAR DE LLOC>": the next tick shows the chosen cell again.
  pas();
  EXPECT_EQ(marc(1, 1), kBlau);
  pas();
  EXPECT_NE(marc(1, 1), kBlau);

  // "<PARAR ESCANEIG>" switches scanning off.
  scan().ReiniciarPosicioEscaneig();
  pas();
  pas();
  premer(form->PanelLinea, QPoint(10, 100));
  pas();
  pas();
  ASSERT_EQ(marc(2, 1), kBlau);
  clicCasella(2, 1);
  EXPECT_FALSE(actiu());
  EXPECT_FALSE(form->PanelLinea->isVisible());
}

}  // namespace

TEST(QualsevolTecla, WithoutXInput2TheComponentIsAbsentAndItsEntriesDoNothing) {
  // No X server stands for one without XInput2: the same constructor path gives up.
  const QByteArray display = qgetenv("DISPLAY");
  qunsetenv("DISPLAY");
  X11QualsevolTecla absent;
  if (!display.isEmpty()) qputenv("DISPLAY", display);
  EXPECT_FALSE(absent.present());
  absent.iniciar();
  EXPECT_FALSE(absent.actiu());
}
