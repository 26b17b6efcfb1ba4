// The board load sequence and the commands that open and save boards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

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

const QString kNoTrobo = QStringLiteral("No trobo aquest fitxer");

QString escriurePlafo(const QString &path, int columns = 2, int rows = 2,
                      const std::function<void(TPlafo &)> &change = {}) {
  TPlafo plafo;
  plafo.reiniciar();
  plafo.Columns = columns;
  plafo.Rows = rows;
  plafo.casella(1, 1).Caption = QStringLiteral("ú");
  if (change) change(plafo);
  FitxerIniPla file;
  EXPECT_TRUE(BoardFile::EscriurePla(plafo, file, path));
  return path;
}

// The same board as the program would have got it from Windows: ANSI, no byte-order mark.
QString escriurePlafoAnsi(const QString &path) {
  escriurePlafo(path);
  QString text = TextEncoding::decodeUtf8(TestSupport::readBytes(path));
  TestSupport::writeBytes(path, TextEncoding::toWindows1252(text));
  return path;
}

struct Finestra {
  explicit Finestra(const TestSupport::TempFolder &dir) {
    config.Obrir(dir.path(QStringLiteral("vostrimal.ini")));
    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
  }
  RecordingMessageBoxes boxes;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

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
  EXPECT_TRUE(f.boxes.shown.isEmpty());
}

TEST(CarregarDades, ExtensionDecidesWhatIsABoard) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  EXPECT_TRUE(f.form->CarregarDades(escriurePlafo(dir.path(QStringLiteral("GRAN.PLA")))));

  // A valid board under another extension is refused and never copied or rewritten.
  const QString txt = escriurePlafoAnsi(dir.path(QStringLiteral("plafo.txt")));
  const QByteArray bytes = TestSupport::readBytes(txt);
  EXPECT_FALSE(f.form->CarregarDades(txt));
  ASSERT_EQ(f.boxes.shown.size(), 1);
  EXPECT_TRUE(f.boxes.shown[0].startsWith(
      QStringLiteral("No és un fitxer amb el format VOSTRIMAL o bé és un format .pla antic.")));
  EXPECT_EQ(TestSupport::readBytes(txt), bytes);
  EXPECT_FALSE(QFile::exists(txt + QStringLiteral(".bak")));

  EXPECT_FALSE(f.form->CarregarDades(dir.path(QStringLiteral("cap.pla"))));
  EXPECT_EQ(f.boxes.shown.last(), kNoTrobo);
  EXPECT_FALSE(f.form->CarregarDades(QString()));
  EXPECT_EQ(f.boxes.shown.size(), 2);
}

TEST(CarregarDades, ChoicesWithin100MsOfALoadAreRefused) {
  TestSupport::TempFolder dir;
  Finestra f(dir);
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(f.form->CarregarDades(escriurePlafo(dir.path(QStringLiteral("a.pla")))));
  EXPECT_FALSE(f.form->CarregaAcabada());
  while (!f.form->CarregaAcabada() && clock.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (clock.elapsed() < 100) {
      EXPECT_FALSE(f.form->CarregaAcabada());
    }
  }
  EXPECT_TRUE(f.form->CarregaAcabada());
  EXPECT_GE(clock.elapsed(), 100);
}

TEST(CarregarDades, FoldersHomeBoardAndPreviousBoard) {
  TestSupport::TempFolder dir;
  QDir(dir.path()).mkdir(QStringLiteral("sub"));
  const QString a = escriurePlafo(dir.path(QStringLiteral("a.pla")));
  const QString b = escriurePlafo(dir.path(QStringLiteral("sub/b.pla")));
  escriurePlafo(dir.path(QStringLiteral("sub/c.pla")));
  Finestra f(dir);
  EXPECT_FALSE(f.form->SpeedButtonCasa->isEnabled());
  EXPECT_FALSE(f.form->menus().action(QStringLiteral("MenuSaveAs"))->isEnabled());
  ASSERT_TRUE(f.form->CarregarDades(a));
  EXPECT_EQ(f.form->plafo().NomFitxerInicial, a);
  EXPECT_TRUE(f.form->SpeedButtonCasa->isEnabled());
  EXPECT_TRUE(f.form->menus().action(QStringLiteral("MenuSaveAs"))->isEnabled());
  EXPECT_TRUE(f.form->windowTitle().startsWith(a + QStringLiteral(" - ")));

  ASSERT_TRUE(f.form->CarregarDades(b));
  EXPECT_EQ(f.form->NomFitxerAnterior(), a);
  EXPECT_EQ(f.form->plafo().NomFitxerInicial, a);
  EXPECT_EQ(QDir::currentPath(), dir.path(QStringLiteral("sub")));
  EXPECT_EQ(f.form->DirectoriActual(), dir.path(QStringLiteral("sub")));

  // A name without a folder is taken in the current board's folder.
  ASSERT_TRUE(f.form->CarregarDades(QStringLiteral("c.pla")));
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
  f.form->menus().run(QStringLiteral("MenuNoLlegirEstatBarres"));
  ASSERT_TRUE(f.form->CarregarDades(a));
  const QRect first = f.form->frameGeometry();
  EXPECT_EQ(first.topLeft(), QPoint(10, 20));
  ASSERT_TRUE(f.form->CarregarDades(b));
  EXPECT_EQ(f.form->frameGeometry(), first);
  EXPECT_FALSE(f.form->PanelCommands->isHidden());
  EXPECT_TRUE(f.form->menus().isChecked(QStringLiteral("MenuPositionDefault")));
}

TEST(DesarFitxer, SaveAsWritesLoadsAndTakesTheUndoText) {
  TestSupport::TempFolder dir;
  const QString a = escriurePlafo(dir.path(QStringLiteral("a.pla")), 3, 2);
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(a));
  f.form->menus().setChecked(QStringLiteral("MenuCentrarcaptions"), true);

  const QString copy = dir.path(QStringLiteral("copia.pla"));
  f.form->dialegDesar = [&](const QString &proposed) {
    EXPECT_EQ(proposed, a);
    return copy;
  };
  f.form->menus().run(QStringLiteral("MenuSaveAs"));
  EXPECT_EQ(f.form->plafo().NomFitxerActual, copy);
  EXPECT_EQ(f.form->plafo().Columns, 3);
  EXPECT_TRUE(f.form->plafo().CenterCaptions);
  // The file's text as the hidden memo holds it (its lines end in LF).
  EXPECT_EQ(f.form->activacio()->StringUndo(),
            TextEncoding::decodeUtf8(TestSupport::readBytes(copy)).replace("\r\n", "\n"));
  EXPECT_TRUE(f.form->SenseDialegObert());

  // A folder that does not exist: the message, and the board stays the one on disk.
  f.form->dialegDesar = [&](const QString &) { return dir.path(QStringLiteral("no/x.pla")); };
  f.form->menus().run(QStringLiteral("MenuSaveAs"));
  EXPECT_EQ(f.boxes.shown.last(),
            QStringLiteral("No he pogut desar el fitxer. Podria ser disc ple o protegit o ...?"));
  EXPECT_EQ(f.form->plafo().NomFitxerActual, copy);
  EXPECT_TRUE(f.form->SenseDialegObert());
}

TEST(DesarFitxer, OpenLoadsRemembersTheFolderAndMakesItHome) {
  TestSupport::TempFolder dir;
  const QString a = escriurePlafo(dir.path(QStringLiteral("a.pla")));
  const QString b = escriurePlafo(dir.path(QStringLiteral("b.pla")));
  Finestra f(dir);
  ASSERT_TRUE(f.form->CarregarDades(a));
  f.form->dialegObrir = [&](const QString &folder) {
    EXPECT_EQ(folder, dir.path());
    return b;
  };
  f.form->menus().run(QStringLiteral("MenuObrirArxiu"));
  EXPECT_EQ(f.form->plafo().NomFitxerActual, b);
  EXPECT_EQ(f.form->plafo().NomFitxerInicial, b);
  // The file's text as the hidden memo holds it (its lines end in LF).
  EXPECT_EQ(f.form->activacio()->StringUndo(),
            TextEncoding::decodeUtf8(TestSupport::readBytes(b)).replace("\r\n", "\n"));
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
  TFormConvertirANouFormatPla2 form([&](const QString &path) {
    loaded << QFileInfo(path).fileName();
    f.form->CarregarDades(path);
  });
  form.setCarpeta(dir.path(QStringLiteral("boards")));
  form.Convertir();
  EXPECT_EQ(loaded, (QStringList{QStringLiteral("actual.pla"), QStringLiteral("ansi.PLA")}));
  EXPECT_TRUE(TextEncoding::hasUtf8Bom(TestSupport::readBytes(ansi)));
  EXPECT_TRUE(QFile::exists(ansi + QStringLiteral(".bak")));
  EXPECT_EQ(TestSupport::readBytes(current), currentBytes);
  EXPECT_EQ(TestSupport::readBytes(other), otherBytes);
  EXPECT_TRUE(form.BitBtnConvertir->isEnabled());
  // The list now shows the backup too.
  EXPECT_EQ(form.FileListBox->count(), 4);
}

}  // namespace
