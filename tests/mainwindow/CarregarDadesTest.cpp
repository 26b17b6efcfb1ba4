// The board load sequence and the commands that open and save boards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "activation/Activacio.h"
#include "base/FitxerConfiguracio.h"
#include "base/IniDocument.h"
#include "base/TextEncoding.h"
#include "board/BoardFile.h"
#include "mainwindow/TFormConvertirANouFormatPla2.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

// The exact message expected when a named board does not exist; tests compare it whole, so a
// change to the message must be made here too.
const QString kNoTrobo = QStringLiteral("No trobo aquest fitxer");

// Writes a fresh board of the given size to path and returns the path, so a call can sit inside
// CarregarDades. Cell (1,1) always gets an accented caption, which lets the encoding tests see
// whether non-ASCII text survives a load. change runs after the defaults and before the write, so
// it can override any field, size included.
QString escriurePlafo(const QString &path, int columns = 2, int rows = 2,
                      const std::function<void(TPlafo &)> &change = {}) {
  TPlafo plafo;
  // Reset first so every field starts from its default before size and caption are set.
  plafo.reiniciar();
  plafo.Columns = columns;
  plafo.Rows = rows;
  plafo.casella(1, 1).Caption = QStringLiteral("ú");
  if (change) change(plafo);
  FitxerIniPla file;
  // EXPECT rather than ASSERT, since a gtest ASSERT cannot be used in a function that returns a
  // value; a failed write is reported but the path is still returned.
  EXPECT_TRUE(BoardFile::EscriurePla(plafo, file, path));
  return path;
}

// The same board as the program would have got it from Windows: ANSI, no byte-order mark.
QString escriurePlafoAnsi(const QString &path) {
  // Writes the normal UTF-8 board, then rewrites its decoded text in Windows-1252, where the
  // accented caption becomes a single byte; a load that misread the encoding would then show the
  // wrong caption.
  escriurePlafo(path);
  QString text = TextEncoding::decodeUtf8(TestSupport::readBytes(path));
  TestSupport::writeBytes(path, TextEncoding::toWindows1252(text));
  return path;
}

// Test fixture that builds a main window on a configuration file inside the temp folder. Members
// are built in order, so boxes exists before the window is made, and config is opened before the
// window is built and outlives it.
struct Finestra {
  explicit Finestra(const TestSupport::TempFolder &dir) {
    config.Obrir(dir.path(QStringLiteral("vostrimal.ini")));
    // The second argument is the temp folder with a trailing slash.
    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
  }
  RecordingMessageBoxes boxes;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

// The first load of an ANSI board copies its old bytes to "<name>.bak", rewrites the board with a
// UTF-8 mark and keeps the accented caption.
TEST(CarregarDades, AnsiBoardKeepsItsOldBytesOnceAndIsReencoded) {
  TestSupport::TempFolder dir;
  const QString board = escriurePlafoAnsi(dir.path(QStringLiteral("ansi.pla")));
  const QByteArray oldBytes = TestSupport::readBytes(board);
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(board));
  EXPECT_EQ(TestSupport::readBytes(board + QStringLiteral(".bak")), oldBytes);
  const QByteArray now = TestSupport::readBytes(board);
  EXPECT_TRUE(TextEncoding::hasUtf8Bom(now));
  EXPECT_EQ(f.form->plafo().casella(1, 1).Caption, QStringLiteral("ú"));

  // A second load finds the mark and makes no new copy.
  TestSupport::writeBytes(board + QStringLiteral(".bak"), "marker");
  ASSERT_TRUE(f.form->CarregarDades(board));
  EXPECT_EQ(TestSupport::readBytes(board + QStringLiteral(".bak")), QByteArray("marker"));
  EXPECT_EQ(TestSupport::readBytes(board), now);
  // No message box was shown across both loads.
  EXPECT_TRUE(f.boxes.shown.isEmpty());
}

TEST(CarregarDades, ExtensionDecidesWhatIsABoard) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  // The extension check ignores case: an upper-case .PLA is accepted.
  EXPECT_TRUE(f.form->CarregarDades(escriurePlafo(dir.path(QStringLiteral("GRAN.PLA")))));

  // A valid board under another extension is refused and never copied or rewritten.
  const QString txt = escriurePlafoAnsi(dir.path(QStringLiteral("plafo.txt")));
  const QByteArray bytes = TestSupport::readBytes(txt);
  EXPECT_FALSE(f.form->CarregarDades(txt));
  // Exactly one box for the refused .txt file.
  ASSERT_EQ(f.boxes.shown.size(), 1);
  EXPECT_TRUE(f.boxes.shown[0].startsWith(
      QStringLiteral("No és un fitxer amb el format VOSTRIMAL o bé és un format .pla antic.")));
  EXPECT_EQ(TestSupport::readBytes(txt), bytes);
  EXPECT_FALSE(QFile::exists(txt + QStringLiteral(".bak")));

  // A missing .pla shows kNoTrobo, while an empty name is refused with no box at all, so the count
  // stays at 2.
  EXPECT_FALSE(f.form->CarregarDades(dir.path(QStringLiteral("cap.pla"))));
  EXPECT_EQ(f.boxes.shown.last(), kNoTrobo);
  EXPECT_FALSE(f.form->CarregarDades(QString()));
  EXPECT_EQ(f.boxes.shown.size(), 2);
}

TEST(CarregarDades, ChoicesWithin100MsOfALoadAreRefused) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  // The clock starts before the load, so the elapsed time is an upper bound on the time since the
  // load.
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(f.form->CarregarDades(escriurePlafo(dir.path(QStringLiteral("a.pla")))));
  // Checked straight after the load, before any event has been processed.
  EXPECT_FALSE(f.form->CarregaAcabada());
  // Pumps events in waits of up to 10 ms, checking the flag stays false during the first 100 ms;
  // the 5-second cap makes a load that never finishes fail instead of hang.
  while (!f.form->CarregaAcabada() && clock.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (clock.elapsed() < 100) {
      EXPECT_FALSE(f.form->CarregaAcabada());
    }
  }
  EXPECT_TRUE(f.form->CarregaAcabada());
  // The flag turned true no earlier than 100 ms after the clock started.
  EXPECT_GE(clock.elapsed(), 100);
}

TEST(CarregarDades, FoldersHomeBoardAndPreviousBoard) {
  TestSupport::TempFolder dir;
  QDir(dir.path()).mkdir(QStringLiteral("sub"));
  const QString a = escriurePlafo(dir.path(QStringLiteral("a.pla")));
  const QString b = escriurePlafo(dir.path(QStringLiteral("sub/b.pla")));
  escriurePlafo(dir.path(QStringLiteral("sub/c.pla")));
  Finestra f(dir);
  // Before any load, the home button and Save As are disabled.
  EXPECT_FALSE(f.form->SpeedButtonCasa->isEnabled());
  EXPECT_FALSE(f.form->menus().action(QStringLiteral("MenuSaveAs"))->isEnabled());
  ASSERT_TRUE(f.form->CarregarDades(a));
  EXPECT_EQ(f.form->plafo().NomFitxerInicial, a);
  EXPECT_TRUE(f.form->SpeedButtonCasa->isEnabled());
  EXPECT_TRUE(f.form->menus().action(QStringLiteral("MenuSaveAs"))->isEnabled());
  // The window title begins with the board's full path followed by " - ".
  EXPECT_TRUE(f.form->windowTitle().startsWith(a + QStringLiteral(" - ")));

  ASSERT_TRUE(f.form->CarregarDades(b));
  // Loading b makes a the previous board, while the home board stays a; the process's current
  // folder and DirectoriActual follow b's folder.
  EXPECT_EQ(f.form->NomFitxerAnterior(), a);
  EXPECT_EQ(f.form->plafo().NomFitxerInicial, a);
  EXPECT_EQ(QDir::currentPath(), dir.path(QStringLiteral("sub")));
  EXPECT_EQ(f.form->DirectoriActual(), dir.path(QStringLiteral("sub")));

  // A name without a folder is taken in the current board's folder.
  ASSERT_TRUE(f.form->CarregarDades(QStringLiteral("c.pla")));
  // Resolved against "sub" because the load of b moved the current folder there.
  EXPECT_EQ(f.form->plafo().NomFitxerActual, dir.path(QStringLiteral("sub/c.pla")));

  // Reloading the board shown makes it its own previous board.
  ASSERT_TRUE(f.form->CarregarDades(f.form->plafo().NomFitxerActual));
  EXPECT_EQ(f.form->NomFitxerAnterior(), dir.path(QStringLiteral("sub/c.pla")));
  // The memo holds the file's lines (its line breaks are the text box's own).
  EXPECT_EQ(f.form->MemoPelFitxer->toPlainText(),
            TextEncoding::decodeUtf8(TestSupport::readBytes(dir.path(QStringLiteral("sub/c.pla"))))
                .remove(u'\r'));
}

TEST(CarregarDades, BoardOptionsGoToTheMenusAndBars) {
  TestSupport::TempFolder dir;
  const QString board = escriurePlafo(dir.path(QStringLiteral("o.pla")), 2, 2, [](TPlafo &p) {
    p.CenterCaptions = true;
    p.ShowButtonBar = false;
    p.ShowMessageBar = true;
    p.WordWrap = true;
    p.WriteOnlyLettersOrWords = true;
    p.MenuPlaForcingBeOnTop = true;
    p.MenuPlaPosition = 5;
  });
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(board));
  MenuRegistry &m = f.form->menus();
  // Each board option is reflected in its menu check; the button bar unchecked hides
  // PanelCommands, and the message bar checked shows PanelMissatges.
  EXPECT_TRUE(m.isChecked(QStringLiteral("MenuCentrarcaptions")));
  EXPECT_TRUE(m.isChecked(QStringLiteral("MenuForcingBeOnTop")));
  EXPECT_FALSE(m.isChecked(QStringLiteral("MenuVeureBarraDeBotons")));
  EXPECT_TRUE(f.form->PanelCommands->isHidden());
  EXPECT_TRUE(m.isChecked(QStringLiteral("MenuEscriureElMissatge")));
  EXPECT_FALSE(f.form->PanelMissatges->isHidden());
  EXPECT_TRUE(m.isChecked(QStringLiteral("MenuMissatgeEscrit")));
  EXPECT_TRUE(
      m.isChecked(QStringLiteral("MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb")));
  EXPECT_TRUE(m.isChecked(QStringLiteral("MenuPositionTopLeft")));
  EXPECT_EQ(f.form->frameGeometry().topLeft(), QPoint(0, 0));
  // The word-wrap choice is also stored in vostrimal.ini under [vostrimal], decoded as UTF-8 or
  // Windows-1252 and compared as text.
  EXPECT_EQ(IniDocument::parse(TextEncoding::decodeUtf8OrWindows1252(TestSupport::readBytes(
                                   dir.path(QStringLiteral("vostrimal.ini")))))
                .value(QStringLiteral("vostrimal"), QStringLiteral("WordWrap"), {}),
            QStringLiteral("SÍ"));
  // Word wrap is applied again by running its command twice: the board keeps the option.
  EXPECT_EQ(IniDocument::parse(TextEncoding::decodeUtf8(TestSupport::readBytes(board)))
                .value(QStringLiteral("Menu Options 2"), QStringLiteral("WordWrap"), {}),
            QStringLiteral("1"));
}

TEST(CarregarDades, KeepingTheWindowStateAppliesOnlyTheFirstBoard) {
  TestSupport::TempFolder dir;
  const QString a = escriurePlafo(dir.path(QStringLiteral("a.pla")), 2, 2, [](TPlafo &p) {
    p.Left = 10;
    p.Top = 20;
    p.Width = 400;
    p.Height = 300;
    p.ShowButtonBar = true;
  });
  const QString b = escriurePlafo(dir.path(QStringLiteral("b.pla")), 2, 2, [](TPlafo &p) {
    p.Left = 50;
    p.Top = 60;
    p.Width = 500;
    p.Height = 350;
    p.ShowButtonBar = false;
  });
  Finestra f(dir);
  f.form->show();
  // Run before the first load, so the first board's geometry applies and later boards' geometry,
  // button bar and position are not read.
  f.form->menus().run(QStringLiteral("MenuNoLlegirEstatBarres"));
  ASSERT_TRUE(f.form->CarregarDades(a));
  const QRect first = f.form->frameGeometry();
  EXPECT_EQ(first.topLeft(), QPoint(10, 20));
  ASSERT_TRUE(f.form->CarregarDades(b));
  // b's position 50,60 and its hidden button bar have no effect; the window keeps a's frame and
  // default position.
  EXPECT_EQ(f.form->frameGeometry(), first);
  EXPECT_FALSE(f.form->PanelCommands->isHidden());
  EXPECT_TRUE(f.form->menus().isChecked(QStringLiteral("MenuPositionDefault")));
}

TEST(DesarFitxer, SaveAsWritesLoadsAndTakesTheUndoText) {
  TestSupport::TempFolder dir;
  const QString a = escriurePlafo(dir.path(QStringLiteral("a.pla")), 3, 2);
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(a));
  // Ticked after loading, so the saved copy must carry a change made in the window and not only
  // what was on disk.
  f.form->menus().setChecked(QStringLiteral("MenuCentrarcaptions"), true);

  const QString copy = dir.path(QStringLiteral("copia.pla"));
  // Stands in for the save dialog: it receives the proposed name, here the current board's path,
  // and returns the path to save to.
  f.form->dialegDesar = [&](const QString &proposed) {
    EXPECT_EQ(proposed, a);
    return copy;
  };
  f.form->menus().run(QStringLiteral("MenuSaveAs"));
  // After Save As the copy is the current board, with the original's columns and the option ticked
  // in the window.
  EXPECT_EQ(f.form->plafo().NomFitxerActual, copy);
  EXPECT_EQ(f.form->plafo().Columns, 3);
  EXPECT_TRUE(f.form->plafo().CenterCaptions);
  // The file's text as the hidden memo holds it (its lines end in LF).
  EXPECT_EQ(f.form->activacio()->StringUndo(),
            TextEncoding::decodeUtf8(TestSupport::readBytes(copy)).replace("\r\n", "\n"));
  // No dialog stays open after the command, on success or failure.
  EXPECT_TRUE(f.form->SenseDialegObert());

  // A folder that does not exist: the message, and the board stays the one on disk.
  f.form->dialegDesar = [&](const QString &) { return dir.path(QStringLiteral("no/x.pla")); };
  f.form->menus().run(QStringLiteral("MenuSaveAs"));
  EXPECT_EQ(f.boxes.shown.last(),
            QStringLiteral("No he pogut desar el fitxer. Podria ser disc ple o protegit o ...?"));
  // The failed save leaves the current board name on the earlier copy.
  EXPECT_EQ(f.form->plafo().NomFitxerActual, copy);
  EXPECT_TRUE(f.form->SenseDialegObert());
}

TEST(DesarFitxer, OpenLoadsRemembersTheFolderAndMakesItHome) {
  TestSupport::TempFolder dir;
  const QString a = escriurePlafo(dir.path(QStringLiteral("a.pla")));
  const QString b = escriurePlafo(dir.path(QStringLiteral("b.pla")));
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(a));
  // Stands in for the open dialog, which receives the current board's folder and returns the
  // chosen file.
  f.form->dialegObrir = [&](const QString &folder) {
    EXPECT_EQ(folder, dir.path());
    return b;
  };
  f.form->menus().run(QStringLiteral("MenuObrirArxiu"));
  EXPECT_EQ(f.form->plafo().NomFitxerActual, b);
  // Open sets both the current and the home board to the chosen file.
  EXPECT_EQ(f.form->plafo().NomFitxerInicial, b);
  // The file's text as the hidden memo holds it (its lines end in LF).
  EXPECT_EQ(f.form->activacio()->StringUndo(),
            TextEncoding::decodeUtf8(TestSupport::readBytes(b)).replace("\r\n", "\n"));
  // The chosen folder is stored in the configuration under DirectoriActual, key DirectoriActual.
  EXPECT_EQ(
      f.config.Llegir(QStringLiteral("DirectoriActual"), QStringLiteral("DirectoriActual"), {}),
      dir.path());

  // Cancelling still makes the board shown the home board.
  f.form->dialegObrir = [](const QString &) { return QString(); };
  f.form->menus().run(QStringLiteral("MenuObrirArxiu"));
  EXPECT_EQ(f.form->plafo().NomFitxerInicial, b);
}

TEST(ConvertirANouFormatPla, LoadsEveryBoardOfTheFolder) {
  TestSupport::TempFolder dir;
  QDir(dir.path()).mkdir(QStringLiteral("boards"));
  const QString ansi = escriurePlafoAnsi(dir.path(QStringLiteral("boards/ansi.PLA")));
  const QString current = escriurePlafo(dir.path(QStringLiteral("boards/actual.pla")));
  const QString other = escriurePlafoAnsi(dir.path(QStringLiteral("boards/notes.txt")));
  const QByteArray currentBytes = TestSupport::readBytes(current);
  const QByteArray otherBytes = TestSupport::readBytes(other);
  Finestra f(dir);
  QStringList loaded;
  // The form hands each file it converts to this callback, which records the name and loads it
  // through the main window, so the conversion itself is done by CarregarDades.
  TFormConvertirANouFormatPla2 form([&](const QString &path) {
    loaded << QFileInfo(path).fileName();
    f.form->CarregarDades(path);
  });
  form.setCarpeta(dir.path(QStringLiteral("boards")));
  form.Convertir();
  // Only the two files ending in .pla, in either case, are loaded, in this order; notes.txt is
  // skipped.
  EXPECT_EQ(loaded, (QStringList{QStringLiteral("actual.pla"), QStringLiteral("ansi.PLA")}));
  EXPECT_TRUE(TextEncoding::hasUtf8Bom(TestSupport::readBytes(ansi)));
  EXPECT_TRUE(QFile::exists(ansi + QStringLiteral(".bak")));
  // The board already in UTF-8 and the .txt file keep their bytes.
  EXPECT_EQ(TestSupport::readBytes(current), currentBytes);
  EXPECT_EQ(TestSupport::readBytes(other), otherBytes);
  // The convert button is enabled again after the run.
  EXPECT_TRUE(form.BitBtnConvertir->isEnabled());
  // The list now shows the backup too.
  EXPECT_EQ(form.FileListBox->count(), 4);
}

// Waits until the 100 ms after a load have passed and cells react again.
void esperarCarregaAcabada(TFormPrincipal &form) {
  // Capped at 5 seconds so a load that never finishes fails the caller's expectation instead of
  // hanging.
  QElapsedTimer clock;
  clock.start();
  while (!form.CarregaAcabada() && clock.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// Menu item used below to toggle word wrap.
const QString kWordWrapItem =
    QStringLiteral("MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb");

// A legacy board whose header switches the message bar and word wrap on, refused (a cell line
// too few) or stopped by an unreadable value (MC="zz"): the option commands its header runs
// must not write into it, a second opening keeps the first backup, and the window stays on the
// board it showed, with "Anterior" and cell activation as they were.
TEST(CarregarDades, ARefusedLegacyBoardIsNeverOverwrittenAndTheWindowStaysAsItWas) {
  // The fixture with its WORDWRAP header value replaced; badValue below also replaces an MC value
  // with "zz" that cannot be read.
  const QByteArray tooFew =
      TestSupport::readBytes(TestSupport::fixture(QStringLiteral("legacy/too_few_cells.pla")))
          .replace("WORDWRAP = NO", "WORDWRAP = S\xCD");
  QByteArray badValue =
      TestSupport::readBytes(TestSupport::fixture(QStringLiteral("legacy/layout2013.pla")));
  badValue.replace("WORDWRAP = NO", "WORDWRAP = S\xCD").replace("MC=\"0\"", "MC=\"zz\"");
  for (const QByteArray &legacy : {tooFew, badValue}) {
    // The byte count tells the two cases apart in failure output.
    SCOPED_TRACE(legacy.size());
    TestSupport::TempFolder dir;
    const QString a = escriurePlafo(dir.path(QStringLiteral("a.pla")));
    const QString b = escriurePlafo(dir.path(QStringLiteral("b.pla")));
    const QString vell = dir.path(QStringLiteral("vell.pla"));
    TestSupport::writeBytes(vell, legacy);
    // The original text, to compare with the backup copy.
    const QString text = TextEncoding::fromWindows1252(legacy);
    Finestra f(dir);
    // Two loads set both the previous and the current board, and the wait lets the 100 ms after a
    // load pass, so later checks of both are meaningful.
    ASSERT_TRUE(f.form->CarregarDades(a));
    ASSERT_TRUE(f.form->CarregarDades(b));
    esperarCarregaAcabada(*f.form);
    ASSERT_TRUE(f.form->CarregaAcabada());

    for (int opening = 0; opening < 2; ++opening) {
      // Each opening is refused; afterwards the file still starts with "VOSTRIMAL", has no [Menu
      // Options 2] section and keeps its caption, so the header's commands wrote nothing.
      EXPECT_FALSE(f.form->CarregarDades(vell));
      const QString now = TextEncoding::decodeUtf8OrWindows1252(TestSupport::readBytes(vell));
      EXPECT_TRUE(now.startsWith(QStringLiteral("VOSTRIMAL"))) << now.left(200).toStdString();
      EXPECT_FALSE(now.contains(QStringLiteral("[Menu Options 2]")));
      EXPECT_TRUE(now.contains(QStringLiteral("CAPTION=\"Pa amb tomàquet\"")));
      // The backup matches the original on both openings, so the second opening did not replace
      // the first backup.
      EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252(
                    TestSupport::readBytes(dir.path(QStringLiteral("BackupOldPla/vell.pla")))),
                text);
      // Current board, previous board and title are those from before the refused load.
      EXPECT_EQ(f.form->plafo().NomFitxerActual, b);
      EXPECT_EQ(f.form->NomFitxerAnterior(), a);
      EXPECT_TRUE(f.form->windowTitle().startsWith(b + QStringLiteral(" - ")));
      esperarCarregaAcabada(*f.form);
      EXPECT_TRUE(f.form->CarregaAcabada());
    }
    // The next option tick goes to the board shown, not to the legacy file.
    const QByteArray vellBytes = TestSupport::readBytes(vell);
    // Two runs turn word wrap one way and back; each time the legacy file is unchanged and b, read
    // back from disk, has WordWrap equal to the menu check.
    for (int tick = 0; tick < 2; ++tick) {
      f.form->menus().run(kWordWrapItem);
      EXPECT_EQ(TestSupport::readBytes(vell), vellBytes);
      TPlafo shown;
      FitxerIniPla file;
      ASSERT_EQ(BoardFile::LlegirPla(shown, file, b), BoardFile::ReadResult::Read);
      EXPECT_EQ(shown.WordWrap, f.form->menus().isChecked(kWordWrapItem));
    }
  }
}

// A board refused for its grid (22 columns) leaves the window on the board before.
TEST(CarregarDades, ABoardRefusedForItsGridLeavesTheWindowAsItWas) {
  TestSupport::TempFolder dir;
  const QString a = escriurePlafo(dir.path(QStringLiteral("a.pla")));
  const QString b = escriurePlafo(dir.path(QStringLiteral("b.pla")));
  const QString gran = dir.path(QStringLiteral("gran.pla"));
  // A board with a UTF-8 mark whose grid has 22 columns.
  TestSupport::writeBytes(gran,
                          "\xEF\xBB\xBF[Vostrimal]\r\nName=Vostrimal\r\nAutor=Quimbort\r\n"
                          "\r\n[Grid]\r\nColumns=22\r\nRows=2\r\n");
  const QByteArray granBytes = TestSupport::readBytes(gran);
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(a));
  ASSERT_TRUE(f.form->CarregarDades(b));
  esperarCarregaAcabada(*f.form);
  EXPECT_FALSE(f.form->CarregarDades(gran));
  // Still true after the refusal: the refused load did not start a new 100 ms wait.
  EXPECT_TRUE(f.form->CarregaAcabada());
  EXPECT_EQ(f.form->plafo().NomFitxerActual, b);
  EXPECT_EQ(f.form->NomFitxerAnterior(), a);
  // A later option command writes into b, not into the refused file.
  f.form->menus().run(kWordWrapItem);
  EXPECT_EQ(TestSupport::readBytes(gran), granBytes);
}

// The board's grid font and the font dialog's are one: "Desar com..." keeps the board's.
TEST(DesarFitxer, SaveAsKeepsTheBoardsGridFont) {
  TestSupport::TempFolder dir;
  const QString a = escriurePlafo(dir.path(QStringLiteral("a.pla")), 2, 2, [](TPlafo &p) {
    p.GridFont.name = QStringLiteral("DejaVu Sans");
    p.GridFont.size = 18;
    p.GridFont.height = -24;
    p.GridFont.bold = true;
  });
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(a));
  const QString copy = dir.path(QStringLiteral("copia.pla"));
  f.form->dialegDesar = [&](const QString &) { return copy; };
  f.form->menus().run(QStringLiteral("MenuSaveAs"));
  TPlafo saved;
  FitxerIniPla file;
  // Reads the copy back from disk and checks each font field set above.
  ASSERT_EQ(BoardFile::LlegirPla(saved, file, copy), BoardFile::ReadResult::Read);
  EXPECT_EQ(saved.GridFont.name, QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(saved.GridFont.size, 18);
  EXPECT_EQ(saved.GridFont.height, -24);
  EXPECT_TRUE(saved.GridFont.bold);
}

// Boards that cannot be, or must not be, re-encoded still read as they were written: UTF-16
// (re-encoded by its mark) and Windows-1252 on a folder that cannot be written (read in
// memory, the file left alone).
TEST(CarregarDades, Utf16AndReadOnlyAnsiBoardsReadWithTheirAccents) {
  TestSupport::TempFolder dir;
  const QString text =
      TextEncoding::decodeUtf8(TestSupport::readBytes(escriurePlafo(dir.path("model.pla"))));
  Finestra f(dir);
  // Builds UTF-16 files by hand from the model text, little- then big-endian, each with its mark;
  // each code unit's low and high bytes are written in that order, so 'ú' (0x00FA) gives FA 00
  // little-endian and 00 FA big-endian.
  for (const bool little : {true, false}) {
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
      const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
      bytes.append(little ? lo : hi).append(little ? hi : lo);
    }
    const QString path = dir.path(little ? QStringLiteral("le.pla") : QStringLiteral("be.pla"));
    TestSupport::writeBytes(path, bytes);
    ASSERT_TRUE(f.form->CarregarDades(path));
    EXPECT_EQ(f.form->plafo().casella(1, 1).Caption, QStringLiteral("ú"));
    // After the load the file is the UTF-8 mark followed by the text in UTF-8, and the backup
    // holds the UTF-16 bytes.
    EXPECT_EQ(TestSupport::readBytes(path), "\xEF\xBB\xBF" + text.toUtf8());
    EXPECT_EQ(TestSupport::readBytes(path + QStringLiteral(".bak")), bytes);
  }

  QDir(dir.path()).mkdir(QStringLiteral("ro"));
  const QString ansi = escriurePlafoAnsi(dir.path(QStringLiteral("ro/ansi.pla")));
  const QByteArray before = TestSupport::readBytes(ansi);
  ReadOnlyFolder locked(dir.path(QStringLiteral("ro")));
  // The read-only half is skipped where the folder cannot be locked.
  if (!locked.effective()) GTEST_SKIP() << "this machine cannot make a folder read-only";
  ASSERT_TRUE(f.form->CarregarDades(ansi));
  EXPECT_EQ(f.form->plafo().casella(1, 1).Caption, QStringLiteral("ú"));
  EXPECT_EQ(TestSupport::readBytes(ansi), before);
  // No box since the start of the test, so the UTF-16 loads showed none either.
  EXPECT_TRUE(f.boxes.shown.isEmpty());
}

// No backup, no conversion: the legacy board is shown from memory, the file left as it was,
// and the user told once why; an option ticked afterwards does not write into it either.
TEST(CarregarDades, ALegacyBoardWithoutItsBackupIsShownButNotConverted) {
  TestSupport::TempFolder dir;
  const QByteArray legacy =
      TestSupport::readBytes(TestSupport::fixture(QStringLiteral("legacy/layout2013.pla")));
  const QString vell = dir.path(QStringLiteral("vell.pla"));
  // The fixture re-encoded into UTF-8 with a mark, so the file is not re-encoded and the legacy
  // layout is what calls for conversion.
  TestSupport::writeBytes(vell, "\xEF\xBB\xBF" + TextEncoding::fromWindows1252(legacy).toUtf8());
  const QByteArray before = TestSupport::readBytes(vell);
  // A plain file named BackupOldPla stands where the backup folder would go, so no backup can be
  // made.
  TestSupport::writeBytes(dir.path(QStringLiteral("BackupOldPla")), "a file, not a folder");
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(vell));
  EXPECT_EQ(f.form->plafo().casella(1, 2).Caption, QStringLiteral("Pa amb tomàquet"));
  EXPECT_EQ(TestSupport::readBytes(vell), before);
  // Exactly one box, naming BackupOldPla.
  ASSERT_EQ(f.boxes.shown.size(), 1);
  EXPECT_TRUE(f.boxes.shown[0].contains(QStringLiteral("BackupOldPla")));
  // Waits out the load so the two menu commands after it are run rather than refused.
  esperarCarregaAcabada(*f.form);
  f.form->menus().run(kWordWrapItem);
  f.form->menus().run(QStringLiteral("MenuCentrarcaptions"));
  EXPECT_EQ(TestSupport::readBytes(vell), before);
}

// Special files never hang the window: a FIFO board is refused at once, a FIFO picture is a
// cell without a picture, and a board above 64 MB is refused with a message.
TEST(CarregarDades, SpecialFilesNeverHangTheWindow) {
  TestSupport::TempFolder dir;
  const QString fifo = dir.path(QStringLiteral("fifo.pla"));
  // A FIFO board, which would block a plain read waiting for a writer.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const QString zero = dir.path(QStringLiteral("zero.pla"));
  // A link to /dev/zero, a file that never ends.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
  const QString big = dir.path(QStringLiteral("big.pla"));
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte above 64 MB.
    ASSERT_TRUE(file.resize(qint64(64) * 1024 * 1024 + 1));
  }
  const QString picture = dir.path(QStringLiteral("foto.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(picture).constData(), 0644), 0);
  const QString board = escriurePlafo(dir.path(QStringLiteral("amb_foto.pla")), 2, 2,
                                      [](TPlafo &p) { p.casella(1, 1).Picture = "foto.png"; });
  Finestra f(dir);
  // All three are refused with a box starting "No puc obrir aquest fitxer"; the last, for the big
  // file, names the 64 MB limit, and no backup is made.
  for (const QString &path : {fifo, zero, big}) {
    EXPECT_FALSE(f.form->CarregarDades(path));
    EXPECT_TRUE(f.boxes.shown.last().startsWith(QStringLiteral("No puc obrir aquest fitxer")));
  }
  EXPECT_TRUE(f.boxes.shown.last().contains(QStringLiteral("64 MB")));
  EXPECT_FALSE(QFile::exists(big + QStringLiteral(".bak")));
  ASSERT_TRUE(f.form->CarregarDades(board));
  // The board loads, but its cell whose picture is a FIFO has no picture.
  EXPECT_FALSE(f.form->plafo().casella(1, 1).TeImatge);
}

}  // namespace
