// Making and changing boards through the main window, the way the user does: the cell editor
// opened by activation or a right press, "Plafó nou", the row and column commands and the font.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "EditingSupport.h"
#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "display/TPanelVostrimal.h"
#include "editing/TFormEdicioPlafo.h"
#include "editing/TFormPlafoNou.h"
#include "external/TFormKeyCombination.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"

using namespace EditingSupport;

namespace {

// `boxes` is declared first, so it is built before the main window and destroyed after it; the
// configuration is opened from a temporary program folder whose path, ending in `/`, is passed to
// the window.
struct Finestra {
  Finestra() {
    config.Obrir(programa.path(QStringLiteral("vostrimal.ini")));
    form = std::make_unique<TFormPrincipal>(config, programa.path() + u'/');
    board = escriurePlafo(dir.path(QStringLiteral("plafo.pla")), 3, 2);
  }
  // Both helpers reach menu items by their registered name, as the menus do.
  bool marcat(const char *item) const { return form->menus().isChecked(QLatin1String(item)); }
  void executar(const char *item) { form->menus().run(QLatin1String(item)); }
  // Loading may finish after `CarregarDades` returns, so this waits in steps of 10 ms up to 200
  // times, about 2 seconds, and reports whether loading ended.
  bool carregar(const QString &path) {
    if (!form->CarregarDades(path)) return false;
    for (int i = 0; i < 200 && !form->CarregaAcabada(); ++i) Tools::EsperarMs(10);
    return form->CarregaAcabada();
  }
  RecordingMessageBoxes boxes;
  TestSupport::TempFolder programa;
  TestSupport::TempFolder dir;    // the board's folder
  TestSupport::TempFolder other;  // pictures and sounds chosen from elsewhere
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
  QString board;
};

// Selecting everything first makes the typed text replace the field's contents instead of being
// added to them.
void escriure(QLineEdit *edit, const QString &text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// A click on the field opens the function list; the single exact match is scrolled into view
// before clicking its centre, because a click at a point outside the viewport would miss the item.
void triarFuncio(TFormEdicioPlafo &ed, const QString &token) {
  QTest::mouseClick(ed.EditSpecialFunction, Qt::LeftButton);
  ASSERT_TRUE(ed.ListBoxFuncioEspecial->isVisible());
  const auto items = ed.ListBoxFuncioEspecial->findItems(token, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  ed.ListBoxFuncioEspecial->scrollToItem(items[0]);
  QTest::mouseClick(ed.ListBoxFuncioEspecial->viewport(), Qt::LeftButton, {},
                    ed.ListBoxFuncioEspecial->visualItemRect(items[0]).center());
}

QString png(const QString &path) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::green);
  image.save(path, "PNG");
  return path;
}

}  // namespace

TEST(EdicioPrincipal, EditingACellWritesOnlyItsSectionAndUndoBringsItBack) {
  Finestra f;
  const QString picture = png(f.other.path(QStringLiteral("gat.png")));
  TestSupport::writeBytes(f.other.path(QStringLiteral("gat.wav")), "RIFF miau");
  ASSERT_TRUE(f.carregar(f.board));
  const auto before = seccions(f.board);
  // Left-click editing is switched on so that activating a cell opens the editor.
  f.form->menus().setChecked(QStringLiteral("MenuEdicioAmbElClicEsquerra"), true);

  bool opened = false;
  // The handler runs on the editor once it is shown; `opened` tells afterwards whether it ran at
  // all.
  quanEsMostri<TFormEdicioPlafo>(
      [&](TFormEdicioPlafo &ed) {
        EXPECT_EQ(ed.windowTitle(), QStringLiteral("Edició d'un Plafó. Casella: 2 , 1"));
        EXPECT_EQ(ed.EditCaption->text(), QStringLiteral("c2"));
        EXPECT_EQ(ed.EditRead->text(), QStringLiteral("llegir 2"));
        // Makes the Load button take this picture without showing a file dialog.
        ed.dialegRecurs = [picture] { return picture; };
        QTest::mouseClick(ed.BitBtnCarregar, Qt::LeftButton);
        EXPECT_EQ(ed.EditNomFitxer->text(), QStringLiteral("gat.png"));
        EXPECT_EQ(ed.EditRead->text(), QStringLiteral("gat.wav"));  // the sound beside it
        EXPECT_FALSE(ed.Imatge->pixmap().isNull());
        escriure(ed.EditCaption, QStringLiteral("un gat|negre"));
        escriure(ed.EditLink, QStringLiteral("animals"));
        triarFuncio(ed, QStringLiteral("<CASA>"));
        EXPECT_EQ(ed.EditSpecialFunction->text(), QStringLiteral("<CASA>"));
        EXPECT_FALSE(ed.ListBoxFuncioEspecial->isVisible());
        // Colour index 7 is expected in the file as 255.
        ed.ComboBoxColorMarcCasellaIndividual->setCurrentIndex(7);
        QTest::mouseClick(ed.BitBtnOK, Qt::LeftButton);
      },
      &opened);
  f.form->PlafonsSHaClicat(2, 1);  // activation's step 3 opens the editor
  ASSERT_TRUE(opened);
  EXPECT_TRUE(f.boxes.shown.isEmpty()) << f.boxes.shown.join(u'|').toStdString();

  const auto after = seccions(f.board);
  // Only the section of cell 2, at (2, 1), may differ from what was there before.
  ASSERT_EQ(after.keys(), before.keys());
  for (const QString &name : before.keys()) {
    if (name == QStringLiteral("Cell 2")) continue;
    EXPECT_EQ(after[name], before[name]) << name.toStdString();
  }
  const TCasella cell = readCell(f.board, 2);
  EXPECT_EQ(cell.Caption, QStringLiteral("un gat\rnegre"));
  EXPECT_EQ(cell.Picture, QStringLiteral("gat.png"));
  EXPECT_EQ(cell.Read, QStringLiteral("gat.wav"));
  // "animals" is stored with `.pla` appended.
  EXPECT_EQ(cell.Link, QStringLiteral("animals.pla"));
  EXPECT_EQ(cell.SpecialFunction, QStringLiteral("<CASA>"));
  EXPECT_EQ(cell.FrameCellColor, 255);
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gat.png"))),
            TestSupport::readBytes(picture));
  EXPECT_EQ(TestSupport::readBytes(f.dir.path(QStringLiteral("gat.wav"))), QByteArray("RIFF miau"));
  // The board shown is the one on disk, picture included.
  EXPECT_EQ(f.form->plafo().casella(2, 1).Caption, QStringLiteral("un gat\rnegre"));
  // The reload after OK shows the new picture in the cell as well.
  EXPECT_TRUE(f.form->plafo().casella(2, 1).TeImatge);

  // Undo writes back the file saved before the edit and reloads it, so both the disk and the shown
  // board have "c2" again.
  f.executar("MenuUndo");
  EXPECT_EQ(readCell(f.board, 2).Caption, QStringLiteral("c2"));
  EXPECT_EQ(f.form->plafo().casella(2, 1).Caption, QStringLiteral("c2"));
}

TEST(EdicioPrincipal, CancelAfterAnyEditingWritesAndCopiesNothing) {
  Finestra f;
  const QString picture = png(f.other.path(QStringLiteral("gos.png")));
  TestSupport::writeBytes(f.other.path(QStringLiteral("gos.mp3")), "mp3");
  ASSERT_TRUE(f.carregar(f.board));
  const auto before = llistat(f.dir.path());
  // Editing is switched on here and the editor is opened by a right press instead of activation.
  f.form->menus().setChecked(QStringLiteral("MenuPermetEdicio"), true);

  bool opened = false;
  quanEsMostri<TFormEdicioPlafo>(
      [&](TFormEdicioPlafo &ed) {
        ed.dialegRecurs = [picture] { return picture; };
        QTest::mouseClick(ed.BitBtnCarregar, Qt::LeftButton);
        // Supplies the image that the Paste button takes.
        ed.imatgePortaretalls = [] {
          QImage image(3, 3, QImage::Format_RGB32);
          image.fill(Qt::blue);
          return image;
        };
        QTest::mouseClick(ed.BitBtnEnganxar, Qt::LeftButton);
        escriure(ed.EditCaption, QStringLiteral("res"));
        triarFuncio(ed, QStringLiteral("<ESBORRAR TOT>"));
        ed.CheckBoxVisible->setChecked(false);
        QTest::mouseClick(ed.BitBtnCancelar, Qt::LeftButton);
      },
      &opened);
  // A right press on a cell, with right-button editing on.
  emit f.form->PanelVostrimal->mouseDownCasella(PuntCasella{3, 2, ElementCasella::Imatge},
                                                Qt::RightButton, QPoint());
  ASSERT_TRUE(opened);
  // Load, paste, caption, function and visibility were all changed before Cancel, and still
  // nothing in the board's folder differs.
  EXPECT_EQ(llistat(f.dir.path()), before);
  EXPECT_EQ(f.form->plafo().casella(3, 2).Caption, QStringLiteral("c6"));
}

TEST(EdicioPrincipal, ReplacingAPictureAsksAndCancelKeepsTheWindowOpen) {
  Finestra f;
  // A different file already has the chosen picture's name beside the board, so OK has to ask
  // before replacing it.
  TestSupport::writeBytes(f.dir.path(QStringLiteral("gat.png")), "someone's picture");
  const QString picture = png(f.other.path(QStringLiteral("gat.png")));
  ASSERT_TRUE(f.carregar(f.board));
  const auto before = llistat(f.dir.path());
  f.form->menus().setChecked(QStringLiteral("MenuEdicioAmbElClicEsquerra"), true);
  f.boxes.answer = MessageBoxes::Answer::Cancel;

  bool stayedOpen = false;
  quanEsMostri<TFormEdicioPlafo>([&](TFormEdicioPlafo &ed) {
    ed.dialegRecurs = [picture] { return picture; };
    QTest::mouseClick(ed.BitBtnCarregar, Qt::LeftButton);
    QTest::mouseClick(ed.BitBtnOK, Qt::LeftButton);
    stayedOpen = ed.isVisible();
    // After a Cancel answer the dialog stays open with focus on the file name, so another name can
    // be typed.
    EXPECT_EQ(ed.focusWidget(), ed.EditNomFitxer);
    QTest::mouseClick(ed.BitBtnCancelar, Qt::LeftButton);
  });
  f.form->PlafonsSHaClicat(1, 1);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(f.boxes.shown.size(), 1);
  EXPECT_TRUE(f.boxes.shown[0].contains(QStringLiteral("Aquest fitxer ja existeix")));
  EXPECT_EQ(llistat(f.dir.path()), before);
}

TEST(EdicioPrincipal, NewBoardWithAWordList) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  // Editing is off before the new board, so the check at the end shows that creating a board
  // switches it on.
  f.form->menus().setChecked(QStringLiteral("MenuPermetEdicio"), false);
  const QString nou = f.dir.path(QStringLiteral("nou.pla"));
  QString proposed;
  // Records the path offered to the save dialog and answers with `nou`.
  f.form->dialegDesar = [&](const QString &p) {
    proposed = p;
    return nou;
  };
  quanEsMostri<TFormPlafoNou>([&](TFormPlafoNou &d) {
    // An empty name is refused and the dialog stays.
    QTest::mouseClick(d.BitBtnDAcord, Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(f.boxes.shown, QStringList{QStringLiteral("Cal escriure el nom d'un fitxer")});
    QTest::keyClicks(d.EditNomFitxer, QStringLiteral("nou"));
    d.SpinEditColumnes->setValue(3);
    d.SpinEditFiles->setValue(2);
    d.ComboBoxColor->setCurrentIndex(5);
    d.MemoCaptions->setPlainText(QStringLiteral("sí\nno\naigua\nmenjar"));
    d.CheckBoxBuscarPicto->setChecked(false);
    QTest::mouseClick(d.BitBtnDAcord, Qt::LeftButton);
  });
  f.executar("MenuPlafoNou");
  // The offered path is the typed name with `.pla`, inside the shown board's folder.
  EXPECT_EQ(proposed, f.dir.path(QStringLiteral("nou.pla")));
  ASSERT_EQ(f.form->plafo().NomFitxerActual, nou);
  TPlafo p = llegir(nou);
  EXPECT_EQ(p.Columns, 3);
  EXPECT_EQ(p.Rows, 2);
  EXPECT_EQ(p.FrameColor, 5);
  // Four words over 3 x 2 = 6 cells: cells 1 to 4 get one word each as both caption and sound, and
  // cells 5 and 6 stay empty.
  const char *words[] = {"sí", "no", "aigua", "menjar", "", ""};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(p.casellaNumero(n).Caption, QString::fromUtf8(words[n - 1]));
    EXPECT_EQ(p.casellaNumero(n).Read, QString::fromUtf8(words[n - 1]));
  }
  EXPECT_TRUE(f.marcat("MenuPermetEdicio"));
  // The old board is untouched.
  EXPECT_EQ(readCell(f.board, 1).Caption, QStringLiteral("c1"));
}

TEST(EdicioPrincipal, CancellingTheSaveDialogLeavesTheBoardShown) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  // An empty string from the save dialog counts as cancelling it.
  f.form->dialegDesar = [](const QString &) { return QString(); };
  quanEsMostri<TFormPlafoNou>([&](TFormPlafoNou &d) {
    QTest::keyClicks(d.EditNomFitxer, QStringLiteral("x"));
    QTest::mouseClick(d.BitBtnDAcord, Qt::LeftButton);
  });
  f.executar("MenuPlafoNou");
  EXPECT_EQ(f.form->plafo().NomFitxerActual, f.board);
  EXPECT_EQ(f.form->plafo().Columns, 3);
  EXPECT_EQ(f.form->plafo().casella(1, 1).Caption, QStringLiteral("c1"));
}

TEST(EdicioPrincipal, ThePictogramFolderIsOfferedAgain) {
  TestSupport::TempFolder pictos;
  TestSupport::writeBytes(pictos.path(QStringLiteral("casa.png")), "x");
  {
    Finestra f;
    quanEsMostri<TFormPlafoNou>([&](TFormPlafoNou &d) {
      // The folder chosen in the new-board dialog is remembered even though the dialog is then
      // cancelled.
      d.obrirCarpeta(pictos.path());
      EXPECT_EQ(d.LlistaArxius->count(), 1);
      QTest::mouseClick(d.BitBtnCancelar, Qt::LeftButton);
    });
    f.executar("MenuPlafoNou");
    // The configuration is reopened so that the value is read from the file on disk rather than
    // from memory.
    f.config.Obrir(f.programa.path(QStringLiteral("vostrimal.ini")));
    EXPECT_EQ(
        f.config.Llegir(QStringLiteral("DirectoriRecursos"), QStringLiteral("Carpeta"), QString()),
        QDir(pictos.path()).absolutePath());
    // A fresh dialog starts in the remembered folder and lists its one file.
    TFormPlafoNou again(f.config);
    EXPECT_EQ(again.carpeta(), QDir(pictos.path()).absolutePath());
    EXPECT_EQ(again.LlistaArxius->count(), 1);
  }
}

TEST(EdicioPrincipal, RowAndColumnCommandsKeepEveryOtherCellAndUndoRestores) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  // The row and column commands start disabled and are enabled by executing the option, which
  // checks it.
  EXPECT_FALSE(f.form->menus().action(QStringLiteral("MenuAfegeixUnaColumna"))->isEnabled());
  f.executar("MenuPermetAfegirIilesIOColumnes");
  EXPECT_TRUE(f.form->menus().action(QStringLiteral("MenuAfegeixUnaColumna"))->isEnabled());
  EXPECT_TRUE(f.form->menus().action(QStringLiteral("MenuEdicioAmbElClicEsquerra"))->isEnabled());
  const auto original = seccions(f.board);

  // The cells of the original board within `kept` rows are as they were; all others empty.
  auto cellsIntact = [&](int columns, int rows, int kept = 2) {
    const TPlafo p = llegir(f.board);
    EXPECT_EQ(p.Columns, columns);
    EXPECT_EQ(p.Rows, rows);
    for (int c = 1; c <= std::min(columns, 3); ++c)
      for (int r = 1; r <= std::min(rows, kept); ++r) {
        // Numbers cells by the original 3-column layout, so after removing a column cell (2, 1)
        // must still hold "c2" and after adding one cell (1, 2) must still hold "c4".
        const int n = TPlafo::NumeroDeCasella(c, r, 3);
        EXPECT_EQ(p.casella(c, r).Caption, QStringLiteral("c%1").arg(n)) << c << "," << r;
        EXPECT_EQ(p.casella(c, r).Font.name, QStringLiteral("Font %1").arg(n));
        EXPECT_EQ(p.casella(c, r).FrameCellColor, 255);
      }
    for (int c = 1; c <= columns; ++c)
      for (int r = 1; r <= rows; ++r)
        if (c > 3 || r > kept) {
          EXPECT_TRUE(p.casella(c, r).Caption.isEmpty());
        }
  };

  f.executar("MenuAfegeixUnaColumna");
  cellsIntact(4, 2);
  EXPECT_EQ(f.form->plafo().Columns, 4);
  // Undo returns both the file and the shown board to 3 columns.
  f.executar("MenuUndo");
  EXPECT_EQ(llegir(f.board).Columns, 3);
  EXPECT_EQ(f.form->plafo().Columns, 3);
  // The grid goes 3 x 2, then 3 x 3, 3 x 2, 3 x 1 and finally 2 x 1, and every remaining cell
  // keeps its contents.
  f.executar("MenuAfegeixUnaFila");
  cellsIntact(3, 3);
  f.executar("MenuEliminarUnaFila");
  f.executar("MenuEliminarUnaFila");
  cellsIntact(3, 1);
  f.executar("MenuEliminarUnaColumna");
  cellsIntact(2, 1);
  EXPECT_TRUE(f.boxes.shown.isEmpty());
  // Cells that were removed come back empty.
  f.executar("MenuAfegeixUnaFila");
  // Back to 2 x 2 with only row 1 kept: row 2 comes back empty although it held c4 and c5 before
  // it was removed.
  cellsIntact(2, 2, 1);

  // A single row is not removed; the file is not even rewritten.
  f.executar("MenuEliminarUnaFila");
  const QByteArray oneRow = TestSupport::readBytes(f.board);
  f.executar("MenuEliminarUnaFila");
  EXPECT_EQ(TestSupport::readBytes(f.board), oneRow);
  EXPECT_TRUE(f.boxes.shown.isEmpty());

  // Switching the option off disables the commands and left-click editing.
  f.form->menus().setChecked(QStringLiteral("MenuEdicioAmbElClicEsquerra"), true);
  // Executing the option again unchecks it, disables the commands and also switches left-click
  // editing off.
  f.executar("MenuPermetAfegirIilesIOColumnes");
  EXPECT_FALSE(f.form->menus().action(QStringLiteral("MenuAfegeixUnaFila"))->isEnabled());
  EXPECT_FALSE(f.marcat("MenuEdicioAmbElClicEsquerra"));
}

TEST(EdicioPrincipal, TheMaximumIsToldInCatalanOrSpanish) {
  for (bool catala : {true, false}) {
    Finestra f;
    // The board already has 21 rows, so adding another must be refused.
    escriurePlafo(f.board, 3, 21);
    ASSERT_TRUE(f.carregar(f.board));
    f.executar("MenuPermetAfegirIilesIOColumnes");
    f.form->menus().setChecked(QStringLiteral("MenuCatala"), catala);
    f.form->menus().setChecked(QStringLiteral("MenuCastellano"), !catala);
    const QByteArray before = TestSupport::readBytes(f.board);
    f.executar("MenuAfegeixUnaFila");
    ASSERT_EQ(f.boxes.shown.size(), 1);
    EXPECT_EQ(f.boxes.shown[0],
              catala
                  ? QStringLiteral("Ja hi ha el nombre màxim de files, 21, i no es pot augmentar")
                  : QStringLiteral(
                        "Ya tenemos el número máximo de filas, 21, y no es posible aumentarlas"));
    // The refusal writes nothing and the shown board keeps 21 rows.
    EXPECT_EQ(TestSupport::readBytes(f.board), before);
    EXPECT_EQ(f.form->plafo().Rows, 21);
  }
}

TEST(EdicioPrincipal, OneFontForTheWholeBoard) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  const auto before = seccions(f.board);
  CellFont font;
  font.name = QStringLiteral("DejaVu Serif");
  font.size = 18;
  font.italic = true;
  // The font dialog is replaced by one that always returns this font.
  f.form->dialegFontPlafo = [font](const CellFont &) { return font; };
  f.executar("MenuCanviarLaFont");
  const TPlafo p = llegir(f.board);
  // The chosen font becomes the board's font and every cell's font, while the captions keep their
  // original numbering.
  EXPECT_EQ(p.GridFont, font);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 2; ++r) {
      EXPECT_EQ(p.casella(c, r).Font, font);
      EXPECT_EQ(p.casella(c, r).Caption,
                QStringLiteral("c%1").arg(TPlafo::NumeroDeCasella(c, r, 3)));
    }
  // Only font keys were written: the window's placement is as it was.
  EXPECT_EQ(seccions(f.board)[QStringLiteral("Position")], before[QStringLiteral("Position")]);
  // The message bar's slots in row 0 get the font as well.
  EXPECT_EQ(f.form->plafo().casella(1, 0).Font, font);  // the message bar's slots
  f.executar("MenuUndo");
  EXPECT_EQ(llegir(f.board).casella(1, 1).Font.name, QStringLiteral("Font 1"));

  // A cancelled dialog changes nothing.
  const QByteArray now = TestSupport::readBytes(f.board);
  // An empty optional counts as a cancelled dialog.
  f.form->dialegFontPlafo = [](const CellFont &) { return std::optional<CellFont>(); };
  f.executar("MenuCanviarLaFont");
  EXPECT_EQ(TestSupport::readBytes(f.board), now);
}

TEST(EdicioPrincipal, PickListEntriesThatAskForMore) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  f.form->menus().setChecked(QStringLiteral("MenuEdicioAmbElClicEsquerra"), true);
  QStringList seen;
  CellFont chosen;
  chosen.name = QStringLiteral("DejaVu Sans Mono");
  chosen.size = 16;
  quanEsMostri<TFormEdicioPlafo>([&](TFormEdicioPlafo &ed) {
    // The chosen program's path is put into the token in place of "...".
    ed.dialegExecutar = [] { return QStringLiteral("/usr/bin/calculadora"); };
    triarFuncio(ed, QStringLiteral("<EXECUTAR ...>"));
    seen << ed.EditSpecialFunction->text();
    // The key-combination recorder, cancelled, changes nothing; with keys, they are written.
    ed.gravarCombinacioDeTecles = [] { return QString(); };
    triarFuncio(ed, QStringLiteral("<KEY_COMBINATION ...>"));
    seen << ed.EditSpecialFunction->text();
    ed.gravarCombinacioDeTecles = [] { return QStringLiteral("17+65"); };
    triarFuncio(ed, QStringLiteral("<KEY_COMBINATION ...>"));
    seen << ed.EditSpecialFunction->text();
    // A click on the field opens the list and a second one closes it.
    QTest::mouseClick(ed.EditSpecialFunction, Qt::LeftButton);
    seen << (ed.ListBoxFuncioEspecial->isVisible() ? QStringLiteral("shown")
                                                   : QStringLiteral("hidden"));
    QTest::mouseClick(ed.EditSpecialFunction, Qt::LeftButton);
    seen << (ed.ListBoxFuncioEspecial->isVisible() ? QStringLiteral("shown")
                                                   : QStringLiteral("hidden"));
    // The font chosen for one cell is written only into that cell on OK, together with the last
    // function chosen.
    ed.dialegFont = [chosen](const CellFont &) { return chosen; };
    QTest::mouseClick(ed.BitBtnFont, Qt::LeftButton);
    QTest::mouseClick(ed.BitBtnOK, Qt::LeftButton);
  });
  f.form->PlafonsSHaClicat(1, 1);
  EXPECT_EQ(seen, (QStringList{QStringLiteral("<EXECUTAR /usr/bin/calculadora>"),
                               QStringLiteral("<KEY_COMBINATION ...>"),
                               QStringLiteral("<KEY_COMBINATION 17+65>"), QStringLiteral("shown"),
                               QStringLiteral("hidden")}));
  const TCasella cell = readCell(f.board, 1);
  EXPECT_EQ(cell.SpecialFunction, QStringLiteral("<KEY_COMBINATION 17+65>"));
  EXPECT_EQ(cell.Font.name, chosen.name);
  EXPECT_EQ(cell.Font.size, 16);
}

TEST(EdicioPrincipal, KeyCombinationEntryRecordsInTheRecorderWindow) {
  Finestra f;
  ASSERT_TRUE(f.carregar(f.board));
  // The main window's own editor comes with a key recorder already set; calling it shows the
  // recorder window.
  TFormEdicioPlafo &ed = f.form->formEdicio();
  ASSERT_TRUE(ed.gravarCombinacioDeTecles);
  // Cancelled: nothing.
  bool opened = false;
  // A rejected recorder returns an empty text.
  quanEsMostri<TFormKeyCombination>([](TFormKeyCombination &rec) { rec.reject(); }, &opened);
  EXPECT_EQ(ed.gravarCombinacioDeTecles(), QString());
  EXPECT_TRUE(opened);
  // Recorded and accepted: the recorder's keys.
  QString recorded;
  quanEsMostri<TFormKeyCombination>([&recorded](TFormKeyCombination &rec) {
    QTest::mouseClick(rec.SpeedButtonGravar, Qt::LeftButton);
    // Ctrl+A is pressed between Record and Stop; whatever the recorder reports as its result is
    // what the editor receives.
    QTest::keyClick(rec.MemoKeys, Qt::Key_A, Qt::ControlModifier);
    QTest::mouseClick(rec.SpeedButtonParar, Qt::LeftButton);
    recorded = rec.Resultat();
    QTest::mouseClick(rec.BitBtnOK, Qt::LeftButton);
  });
  const QString keys = ed.gravarCombinacioDeTecles();
  EXPECT_FALSE(keys.isEmpty());
  EXPECT_EQ(keys, recorded);
}
