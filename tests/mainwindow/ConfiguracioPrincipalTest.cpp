// The main window with its configuration and its board file: what the commands write.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "TestSupport.h"
#include "activation/Activacio.h"
#include "base/FitxerConfiguracio.h"
#include "base/IniDocument.h"
#include "base/TextEncoding.h"
#include "board/BoardFile.h"
#include "mainwindow/TFormDesarIni.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuItemTable.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

// Reads a file back as text decoded by TextEncoding::decodeUtf8OrWindows1252 and parsed as INI, so
// accented values such as "SÍ" compare equal to the QString literals in the checks.
IniDocument llegirIni(const QString &path) {
  return IniDocument::parse(TextEncoding::decodeUtf8OrWindows1252(TestSupport::readBytes(path)));
}

// Writes a 3 x 2 board whose cell (1, 1) has the caption "hola" and returns its path. A failed
// write is recorded with EXPECT_TRUE rather than ASSERT_TRUE, because an ASSERT cannot be used in
// a function that returns a value, so the path comes back either way.
QString escriurePlafo(const TestSupport::TempFolder &dir, const QString &name) {
  TPlafo plafo;
  plafo.reiniciar();
  plafo.Columns = 3;
  plafo.Rows = 2;
  plafo.casella(1, 1).Caption = QStringLiteral("hola");
  FitxerIniPla file;
  const QString path = dir.path(name);
  EXPECT_TRUE(BoardFile::EscriurePla(plafo, file, path));
  return path;
}

// One running copy of the program on a folder: vostrimal.ini in that folder, a main window over
// it, and message boxes that are recorded instead of shown. Members are built in declaration
// order, so boxes and config exist before the constructor body creates the form, and the form is
// destroyed first. Two Finestra on one folder act as two copies sharing one configuration.
struct Finestra {
  explicit Finestra(const TestSupport::TempFolder &dir) {
    config.Obrir(dir.path(QStringLiteral("vostrimal.ini")));
    // The folder is passed with a trailing slash as the program's folder, where saved .ini files
    // and the configuration are looked for.
    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
  }
  RecordingMessageBoxes boxes;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

// Options that start-up restores exactly as DesarConfiguracio wrote them, each switched away
// from its default.
const char *const kRoundTrip[] = {
    "MenuParlar",
    "MenuSenseEscaneigVertical",
    "MenuDesactivarEsborrarUltima",
    "MenuDesactivarEsborrarUltimaParaula",
    "MenuDesactivarEsborrar",
    "MenuDesactivarImprimir",
    "MenuEnEscaneigNomesMostrarCasellaActiva",
    // ("MenuDesapareixerElCursor" is left out: "Treure el cursor en  les caselles", read later,
    // unticks it when it runs.)
    "MenuLLegirPrimeraCasella",
    "MenuColorFonsDibuixosNoTransparent",
    "MenuColorFonsPlafoIgualQueEl1rMarc",
    // ("MenuClicAlFerMouseDown" is left out: it unticks directed scanning, which is read before
    // it; "Tablet. Clic \"mouse down\"" has a round trip of its own below.)
    "MenuNomesUnClic",
    "MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption",
    "MenuEnviarCasellesFinestraTipusWordPad",
    "MenuNoLlegirEstatBarres",
    "MenuBeepsEnOpcioTabletPCMouseDown",
    "MenuCaptionsASota",
    "MenuEscaneigNopassarBarraEscriureElMissatge",
    "MenuNoDesactivarBloqNum",
    "MenuBorrarAutomaticamentBarraMissatges",
    "MenuTreureElCursorEnElsPlafons",
    "MenuEscaneigAuditiu",
    "MenuActivarDesactivarEscaneigAutomatic",
    "MenuClicAutomaticALEstarEnUnacasella",
    "MenuEscaneigDirigit",
    "MenuCatala",
};

// Each option in kRoundTrip is flipped from its default and saved by one window, then a second
// window on the same folder reads it back. Each option must then still differ from its
// MenuItemTable default.
TEST(DesarConfiguracio, ReadBackGivesTheSameState) {
  TestSupport::TempFolder dir;
  {
    Finestra f(dir);
    MenuRegistry &m = f.form->menus();
    for (const char *item : kRoundTrip) {
      const QString name = QString::fromUtf8(item);
      // MenuCatala is ticked with checkOnly rather than toggled. After reading back it is checked
      // for being ticked, not for differing from its default.
      if (name == QLatin1String("MenuCatala"))
        m.checkOnly(name);
      else
        m.setChecked(name, !m.isChecked(name));
    }
    m.setChecked(QStringLiteral("MenuPermetEdicio"), false);  // directed scanning takes it
    m.setChecked(QStringLiteral("MenuBMPiPNGMesQualitat"), false);
    f.form->TextDecimesScan->setText(QStringLiteral("27"));
    f.form->EditNumeroFitxesMissatges->setText(QStringLiteral("11"));
    f.form->activacio()->guarda().setIntervalEntreClics(400);
    f.form->valors().MilisegonsClicAutomatic = 1700;
    f.form->valors().DecimesClicMouseDown = 12;
    f.form->valors().NomDirectoriRecurs = QStringLiteral("recursos");
    f.form->valors().FontDialog.name = QStringLiteral("DejaVu Serif");
    f.form->valors().FontDialog.size = 14;
    f.form->valors().FontDialog.italic = true;
    f.form->DesarConfiguracio();
  }
  Finestra f(dir);
  f.form->LlegirConfiguracio(1, 16);
  MenuRegistry &m = f.form->menus();
  for (const char *item : kRoundTrip) {
    const QString name = QString::fromUtf8(item);
    // The expectation below holds only while every listed item, MenuCatala aside, was switched
    // away from its table default on writing.
    const bool byDefault = MenuItemTable::find(item)->checked;
    if (name == QLatin1String("MenuCatala"))
      EXPECT_TRUE(m.isChecked(name));
    else
      EXPECT_NE(m.isChecked(name), byDefault) << item;
  }
  EXPECT_FALSE(m.isChecked(QStringLiteral("MenuPermetEdicio")));
  EXPECT_FALSE(m.isChecked(QStringLiteral("MenuBMPiPNGMesQualitat")));
  EXPECT_EQ(f.form->TextDecimesScan->text(), QStringLiteral("27"));
  // The 27 tenths typed into TextDecimesScan come back as a 2700 ms scan timer, tenths times 100.
  EXPECT_EQ(f.form->TimerEscaneig->interval(), 2700);
  EXPECT_EQ(f.form->EditNumeroFitxesMissatges->text(), QStringLiteral("11"));
  EXPECT_EQ(f.form->activacio()->guarda().IntervalEntreClics(), 400);
  EXPECT_EQ(f.form->valors().MilisegonsClicAutomatic, 1700);
  // The automatic-click milliseconds are applied directly as the timer's interval.
  EXPECT_EQ(f.form->TimerClicAutomatic->interval(), 1700);
  EXPECT_EQ(f.form->valors().DecimesClicMouseDown, 12);
  EXPECT_EQ(f.form->valors().NomDirectoriRecurs, QStringLiteral("recursos"));
  EXPECT_EQ(f.form->valors().FontDialog.name, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(f.form->valors().FontDialog.size, 14);
  EXPECT_TRUE(f.form->valors().FontDialog.italic);
}

// Each of the four board commands writes "1" under its own key in "Menu Options 2" of the loaded
// board file. The memo's text from before the commands becomes the undo text. WordWrap is also
// written to vostrimal.ini.
TEST(BoardOptions, CommandsWriteTheirKeyAndTakeTheUndoText) {
  TestSupport::TempFolder dir;
  const QString board = escriurePlafo(dir, QStringLiteral("plafo.pla"));
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(board));
  // Taken before any command runs, because StringUndo must equal the memo as it was loaded.
  const QString before = f.form->MemoPelFitxer->toPlainText();
  MenuRegistry &m = f.form->menus();

  m.run(QStringLiteral("MenuCentrarcaptions"));
  m.run(QStringLiteral("MenuVeureBarraDeBotons"));
  m.run(QStringLiteral("MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb"));
  m.run(QStringLiteral("MenuForcingBeOnTop"));
  // Read once after all four commands, so finding every key shows that each write kept the earlier
  // ones.
  IniDocument doc = llegirIni(board);
  const QString opts = QStringLiteral("Menu Options 2");
  EXPECT_EQ(doc.value(opts, QStringLiteral("Center Captions"), {}), QStringLiteral("1"));
  EXPECT_EQ(doc.value(opts, QStringLiteral("Show Button Bar"), {}), QStringLiteral("1"));
  EXPECT_EQ(doc.value(opts, QStringLiteral("WordWrap"), {}), QStringLiteral("1"));
  EXPECT_EQ(doc.value(opts, QStringLiteral("MenuPlaForcingBeOnTop"), {}), QStringLiteral("1"));
  EXPECT_EQ(f.form->activacio()->StringUndo(), before);
  EXPECT_EQ(llegirIni(dir.path(QStringLiteral("vostrimal.ini")))
                .value(QStringLiteral("vostrimal"), QStringLiteral("WordWrap"), {}),
            QStringLiteral("SÍ"));
  // The cells are untouched by an option write.
  EXPECT_EQ(doc.value(QStringLiteral("Cell 1"), QStringLiteral("Caption"), {}),
            QStringLiteral("\"hola\""));

  // Position items form a group. This one is stored as 8, and ticking it unticks the default
  // position.
  m.run(QStringLiteral("MenuPositionBottomRight"));
  EXPECT_EQ(llegirIni(board).value(opts, QStringLiteral("MenuPlaPosition"), {}),
            QStringLiteral("8"));
  EXPECT_TRUE(m.isChecked(QStringLiteral("MenuPositionBottomRight")));
  EXPECT_FALSE(m.isChecked(QStringLiteral("MenuPositionDefault")));
}

// With no board loaded, MenuSempreVisible still ticks and sets the in-memory board's
// AlwaysVisible, but the window does not gain the stay-on-top flag.
TEST(BoardOptions, WithoutABoardOnlyTheTickChanges) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  f.form->menus().run(QStringLiteral("MenuSempreVisible"));
  EXPECT_TRUE(f.form->menus().isChecked(QStringLiteral("MenuSempreVisible")));
  EXPECT_TRUE(f.form->plafo().AlwaysVisible);
  EXPECT_FALSE(f.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Under a window manager a drag reaches the program after the button's release: any move the
// program did not make is the user's and is stored; the program's own placing is not.
TEST(WindowPosition, MovesFromOutsideAreStoredTheProgramsOwnAreNot) {
  TestSupport::TempFolder dir;
  const QString board = escriurePlafo(dir, QStringLiteral("plafo.pla"));
  Finestra f(dir);
  f.form->show();
  ASSERT_TRUE(f.form->CarregarDades(board));
  // Past the time in which a window just shown is the window manager's to place.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 1700) QApplication::processEvents(QEventLoop::AllEvents, 50);
  // Rereads the board file on each call and returns Left and Top from its "Position" section.
  const auto position = [&] {
    const IniDocument doc = llegirIni(board);
    return QStringList{doc.value(QStringLiteral("Position"), QStringLiteral("Left"), {}),
                       doc.value(QStringLiteral("Position"), QStringLiteral("Top"), {})};
  };
  // The baseline is taken after the settling wait, so any placing done by the window manager has
  // already been stored or ignored.
  const QStringList stored = position();

  // A position item places the window by the program's hand.
  f.form->menus().run(QStringLiteral("MenuPositionBottomRight"));
  QApplication::processEvents();
  EXPECT_EQ(position(), stored);

  // A move by the test counts as one from outside. The stored values are the frame geometry's
  // top-left, not the client area's.
  f.form->move(60, 70);
  QApplication::processEvents();
  EXPECT_EQ(position(), (QStringList{QString::number(f.form->frameGeometry().left()),
                                     QString::number(f.form->frameGeometry().top())}));
  EXPECT_NE(position(), stored);
}

// MenuNiTeMenees locks the window: later moves and resizes are undone back to the locked frame
// geometry. Running the item again releases the lock.
TEST(WindowPosition, TabletLockPutsTheWindowBack) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  f.form->show();
  f.form->move(100, 120);
  QApplication::processEvents();
  f.form->menus().run(QStringLiteral("MenuNiTeMenees"));
  ASSERT_TRUE(f.form->FinestraBloquejada());
  const QRect locked = f.form->frameGeometry();
  f.form->move(300, 330);
  f.form->resize(200, 150);
  // Several rounds of event processing, so the queued move and resize events and the corrections
  // they trigger are all delivered before the geometry is compared.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(f.form->frameGeometry(), locked);

  f.form->menus().run(QStringLiteral("MenuNiTeMenees"));
  f.form->move(300, 330);
  QApplication::processEvents();
  EXPECT_EQ(f.form->frameGeometry().topLeft(), QPoint(300, 330));
}

// MenuNoMenuNoCaption makes the window frameless and publishes its window id under "HANDLE
// FINESTRA". F5 sent to EditEscriure brings the frame back and unticks the item.
TEST(WindowPosition, HiddenMenuAndCaptionComeBackWithF5) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  f.form->show();
  f.form->menus().run(QStringLiteral("MenuNoMenuNoCaption"));
  EXPECT_TRUE(f.form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(f.form->menus().isChecked(QStringLiteral("MenuNoMenuNoCaption")));
  const QString handle = llegirIni(dir.path(QStringLiteral("vostrimal.ini")))
                             .value(QStringLiteral("LlibreriaExternaVostrimal"),
                                    QStringLiteral("HANDLE FINESTRA"), {});
  // The handle is stored as the decimal form of winId().
  EXPECT_EQ(handle, QString::number(f.form->winId()));

  QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  QApplication::sendEvent(f.form->EditEscriure, &press);
  EXPECT_FALSE(f.form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(f.form->menus().isChecked(QStringLiteral("MenuNoMenuNoCaption")));
}

// Drives the modal TFormDesarIni: types `name` and confirms, or cancels when `name` is empty.
void respondreDialeg(const QString &name) {
  // The zero-delay timer fires inside the modal dialog's own event loop, so it must be armed
  // before the call that opens the dialog. That call returns only after accept() or reject().
  QTimer::singleShot(0, [name] {
    auto *dialog = qobject_cast<TFormDesarIni *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    if (name.isEmpty()) {
      dialog->reject();
      return;
    }
    dialog->EditNomFitxerINI->setText(name);
    dialog->accept();
  });
}

// Saving under the name "escola" adds ".ini" and writes a file byte for byte equal to
// vostrimal.ini. Parlar reads "NO" because the menu item was run once before saving.
TEST(ConfigurationFiles, SaveAddsIniAndAsksBeforeReplacing) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  f.form->menus().run(QStringLiteral("MenuParlar"));
  respondreDialeg(QStringLiteral("escola"));
  f.form->menus().run(QStringLiteral("MenuDesarINI"));
  const QString saved = dir.path(QStringLiteral("escola.ini"));
  ASSERT_TRUE(QFile::exists(saved));
  EXPECT_EQ(llegirIni(saved).value(QStringLiteral("vostrimal"), QStringLiteral("Parlar"), {}),
            QStringLiteral("NO"));
  EXPECT_EQ(TestSupport::readBytes(saved),
            TestSupport::readBytes(dir.path(QStringLiteral("vostrimal.ini"))));

  // Refusing to replace it asks for a name again; cancelling then writes nothing.
  TestSupport::writeBytes(saved, "[vostrimal]\r\nParlar=SÍ\r\n");
  // The recorded boxes answer No to the overwrite question, which sends the program back to the
  // name dialog.
  f.boxes.answer = MessageBoxes::Answer::No;
  respondreDialeg(QStringLiteral("escola"));
  // The 50 ms timer arms the cancelling response only after the first response has been used, so
  // it is the reopened dialog that gets cancelled.
  QTimer::singleShot(50, [] { respondreDialeg(QString()); });
  f.form->menus().run(QStringLiteral("MenuDesarINI"));
  // QList::value returns an empty string when no box was shown, so a missing question fails the
  // comparison instead of reading past the list.
  EXPECT_EQ(f.boxes.shown.value(0),
            QStringLiteral("Aquest fitxer ja existeix. Vols sobreescriure?"));
  EXPECT_EQ(TestSupport::readBytes(saved), QByteArray("[vostrimal]\r\nParlar=SÍ\r\n"));
}

// A name with no matching file leaves no chosen configuration. An existing one is remembered by
// full path, the loaded board is kept for the restart, and the window then hides.
TEST(ConfigurationFiles, OpeningRemembersTheFileAndTheBoardForTheRestart) {
  TestSupport::TempFolder dir;
  // The board's file name contains spaces; it is this name that PlafoPerReiniciar must hold.
  const QString board = escriurePlafo(dir, QStringLiteral("plafo amb espais.pla"));
  TestSupport::writeBytes(dir.path(QStringLiteral("altra.ini")), "[vostrimal]\r\nParlar=NO\r\n");
  Finestra f(dir);
  f.form->show();
  ASSERT_TRUE(f.form->CarregarDades(board));
  respondreDialeg(QStringLiteral("no-existeix"));
  f.form->menus().run(QStringLiteral("MenuObrirINI"));
  EXPECT_TRUE(f.form->FitxerConfiguracioTriat().isEmpty());

  respondreDialeg(QStringLiteral("altra"));
  f.form->menus().run(QStringLiteral("MenuObrirINI"));
  EXPECT_EQ(f.form->FitxerConfiguracioTriat(), dir.path(QStringLiteral("altra.ini")));
  EXPECT_EQ(f.form->PlafoPerReiniciar(), f.form->plafo().NomFitxerActual);
  QApplication::processEvents();
  // The hiding is seen only after pending events have been processed.
  EXPECT_FALSE(f.form->isVisible());
}

// Two copies of the program on one program folder: what each changes survives the other's
// writes and the other's shut-down.
// The tablet press modes come back as they were written; each one unticks the others.
TEST(DesarConfiguracio, TheTabletPressModeComesBack) {
  // For each tablet press mode, a fresh folder gets a save with only that mode run. On reading
  // back, exactly that mode is ticked: qstrcmp gives 0 only for the same item.
  for (const char *item : {"MenuClicAlFerMouseDown", "MenuClicAlFerMouseUp",
                           "MenuClicALEstarElMouseDownEnUnaCasella"}) {
    // A new TempFolder on each pass, so no configuration carries over from the previous mode.
    TestSupport::TempFolder dir;
    {
      Finestra f(dir);
      f.form->menus().run(QString::fromUtf8(item));
      f.form->DesarConfiguracio();
    }
    Finestra f(dir);
    f.form->LlegirConfiguracio(1, 16);
    for (const char *other : {"MenuClicAlFerMouseDown", "MenuClicAlFerMouseUp",
                              "MenuClicALEstarElMouseDownEnUnaCasella"})
      EXPECT_EQ(f.form->menus().isChecked(QString::fromUtf8(other)), qstrcmp(item, other) == 0)
          << item << " " << other;
  }
}

TEST(DesarConfiguracio, TwoRunningCopiesKeepEachOthersSettings) {
  TestSupport::TempFolder dir;
  {
    // This save creates vostrimal.ini, so both copies below open an existing configuration.
    Finestra first(dir);
    first.form->DesarConfiguracio();
  }  // a configuration exists
  Finestra a(dir);
  Finestra b(dir);
  a.form->menus().run(QStringLiteral("MenuEnEscaneigFerSonarUnBeep"));
  b.form->menus().run(QStringLiteral("MenuLlegirFitxaOnEsTrobaElMouse"));
  a.form->menus().run(QStringLiteral("MenuSenseEscaneigVertical"));  // kept until shut-down
  // a saves first and b saves last. The checks below show that b's save did not overwrite a's
  // changes with the values b read at start-up.
  a.form->DesarConfiguracio();
  b.form->DesarConfiguracio();
  const IniDocument ini = llegirIni(dir.path(QStringLiteral("vostrimal.ini")));
  const QString v = QStringLiteral("vostrimal");
  EXPECT_EQ(ini.value(v, QStringLiteral("BEEP"), {}), QStringLiteral("SÍ"));
  // This key's value has no accent, unlike BEEP. Comparisons are exact, so each key is checked
  // with the spelling it is written with.
  EXPECT_EQ(ini.value(v, QStringLiteral("LLEGIR LA FITXA ON ES TROBA EL MOUSE"), {}),
            QStringLiteral("SI"));
  EXPECT_EQ(ini.value(v, QStringLiteral("Sense Escaneig vertical"), {}), QStringLiteral("SÍ"));
}

}  // namespace
