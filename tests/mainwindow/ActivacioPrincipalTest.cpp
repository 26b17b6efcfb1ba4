#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "TestSupport.h"
#include "activation/Activacio.h"
#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "base/IniDocument.h"
#include "base/TextEncoding.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/ButtonPictures.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

struct Finestra {
  Finestra() {
    config.Obrir(folder.path("vostrimal.ini"));
    form = std::make_unique<TFormPrincipal>(config, folder.path() + '/');
  }
  bool marcat(const char *item) const { return form->menus().isChecked(QLatin1String(item)); }
  void executar(const char *item) { form->menus().run(QLatin1String(item)); }
  // Loads a board and waits until its cells may be chosen.
  bool carregar(const QString &path) {
    if (!form->CarregarDades(path)) return false;
    for (int i = 0; i < 200 && !form->CarregaAcabada(); ++i) Tools::EsperarMs(10);
    return form->CarregaAcabada();
  }
  RecordingMessageBoxes boxes;
  TestSupport::TempFolder folder;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

// A board of three cells in a row with the message bar shown; `change` adjusts it.
QString escriurePlafo(const QString &path, const std::function<void(TPlafo &)> &change = {}) {
  TPlafo plafo;
  plafo.reiniciar();
  plafo.Columns = 3;
  plafo.Rows = 1;
  plafo.ShowMessageBar = true;
  const char *captions[] = {"hola", "adéu", "sí"};
  for (int c = 1; c <= 3; ++c) {
    plafo.casella(c, 1).Caption = QString::fromUtf8(captions[c - 1]);
    plafo.casella(c, 1).Read = QStringLiteral("llegir ") + QString::fromUtf8(captions[c - 1]);
  }
  if (change) change(plafo);
  FitxerIniPla file;
  EXPECT_TRUE(BoardFile::EscriurePla(plafo, file, path));
  return path;
}

QString opcioDelPla(const QString &path, const char *key) {
  const IniDocument doc =
      IniDocument::parse(TextEncoding::decodeUtf8(TestSupport::readBytes(path)));
  return doc.value(QStringLiteral("Menu Options 2"), QLatin1String(key), QString());
}

bool mateixaIcona(const QIcon &a, const QIcon &b) {
  return a.pixmap(30).toImage() == b.pixmap(30).toImage();
}

TCasella cel(const QString &caption) {
  TCasella c;
  c.Caption = caption;
  c.Read = caption;
  return c;
}

TEST(ActivacioPrincipal, TheTextBoxAndTheModelFollowEachOther) {
  Finestra f;
  TBarraMissatges &barra = *f.form->barraMissatges();
  barra.AfegirText(QStringLiteral("Bon dia"));
  EXPECT_EQ(f.form->EditEscriure->toPlainText(), "Bon dia");
  EXPECT_EQ(f.form->EditEscriure->textCursor().position(), 7);
  f.form->EditEscriure->setPlainText(QStringLiteral("Escrit a mà"));
  EXPECT_EQ(barra.Text(), "Escrit a mà");
}

TEST(ActivacioPrincipal, ButtonsFollowTheMessage) {
  Finestra f;
  EXPECT_FALSE(f.form->SpeedButtonEsborraUltim->isEnabled());
  EXPECT_FALSE(f.form->SpeedButtonEsborrar->isEnabled());
  EXPECT_TRUE(f.form->SpeedButtonEsborrarUltimaParaula->isEnabled());
  f.form->barraMissatges()->AfegirFitxa(cel("Hola"), 1, 1);
  f.form->barraMissatges()->HabilitarComandes(f.form->HiHaSo());
  EXPECT_TRUE(f.form->SpeedButtonEsborraUltim->isEnabled());
  EXPECT_TRUE(f.form->SpeedButtonImprimir->isEnabled());
  EXPECT_EQ(f.form->SpeedButtonLlegir->isEnabled(), f.form->HiHaSo());

  f.form->SpeedButtonEsborraUltim->click();
  EXPECT_EQ(f.form->barraMissatges()->NumFitxes(), 0);
}

TEST(ActivacioPrincipal, SlotCountField) {
  Finestra f;
  QLineEdit *field = f.form->EditNumeroFitxesMissatges;
  field->setText(QStringLiteral("22"));
  emit field->editingFinished();
  EXPECT_EQ(field->text(), "6");
  field->setText(QStringLiteral("9"));
  emit field->editingFinished();
  EXPECT_EQ(f.form->barraMissatges()->MaxFitxes(), 9);
}

TEST(ActivacioPrincipal, EraseButtonLogsAndEmpties) {
  Finestra f;
  f.form->MenuDesarArxiuTextLoEscrit->setChecked(true);
  f.form->EditEscriure->setPlainText(QStringLiteral("Vull aigua"));
  f.form->SpeedButtonEsborrar->setEnabled(true);
  f.form->SpeedButtonEsborrar->click();
  EXPECT_TRUE(f.form->EditEscriure->toPlainText().isEmpty());
  const QByteArray log = TestSupport::readBytes(f.folder.path("Escritos_Brisol.txt"));
  EXPECT_TRUE(log.endsWith("\r\nVull aigua\r\n")) << log.toStdString();

  // Closing the program logs the text box too.
  f.form->EditEscriure->setPlainText(QStringLiteral("Adéu"));
  f.form->close();
  const QByteArray after = TestSupport::readBytes(f.folder.path("Escritos_Brisol.txt"));
  EXPECT_TRUE(after.startsWith(log + "\r\n")) << after.toStdString();
  EXPECT_TRUE(after.endsWith("\r\nAdéu\r\n")) << after.toStdString();
}

// --- The menu items wired to activation ----------------------------------------------------

TEST(ActivacioPrincipal, TextModeAndTextToReadAreBoardOptionsOfTheMessageBar) {
  Finestra f;
  const QString board = escriurePlafo(f.folder.path("plafo.pla"));
  ASSERT_TRUE(f.carregar(board));
  TBarraMissatges &barra = *f.form->barraMissatges();
  const QString asLoaded = f.form->MemoPelFitxer->toPlainText();

  f.executar("MenuMissatgeEscrit");
  EXPECT_TRUE(barra.ModeText());
  EXPECT_TRUE(f.form->EditEscriure->isVisibleTo(f.form.get()));
  EXPECT_TRUE(f.form->plafo().WriteOnlyLettersOrWords);
  EXPECT_EQ(opcioDelPla(board, "Write only letters or words"), "1");
  EXPECT_EQ(f.form->activacio()->StringUndo(), asLoaded);

  // "Escriure text a llegir": the text box gets what is read, not the caption.
  f.executar("MenuEscriureTextALlegir");
  EXPECT_EQ(opcioDelPla(board, "MenuEscriureTextALlegir"), "1");
  f.form->PlafonsSHaClicat(1, 1);
  EXPECT_EQ(barra.Text(), "llegir hola");

  f.executar("MenuMissatgeEscrit");
  EXPECT_FALSE(barra.ModeText());
  EXPECT_FALSE(f.form->EditEscriure->isVisibleTo(f.form.get()));
  EXPECT_EQ(opcioDelPla(board, "Write only letters or words"), "0");
}

TEST(ActivacioPrincipal, LoadingABoardAppliesItsMessageMode) {
  Finestra f;
  const QString text =
      escriurePlafo(f.folder.path("text.pla"), [](TPlafo &p) { p.WriteOnlyLettersOrWords = true; });
  const QString symbols = escriurePlafo(f.folder.path("simbols.pla"));
  TBarraMissatges &barra = *f.form->barraMissatges();
  barra.AfegirText(QStringLiteral("ja escrit"));

  ASSERT_TRUE(f.carregar(text));
  EXPECT_TRUE(barra.ModeText());
  EXPECT_TRUE(f.marcat("MenuMissatgeEscrit"));
  EXPECT_TRUE(f.form->EditEscriure->isVisibleTo(f.form.get()));
  // The text box holds text: its commands are enabled.
  EXPECT_TRUE(f.form->SpeedButtonEsborrar->isEnabled());
  EXPECT_TRUE(f.form->menus().action(QStringLiteral("MenuEsborrarMissatge"))->isEnabled());

  ASSERT_TRUE(f.carregar(symbols));
  EXPECT_FALSE(barra.ModeText());
  EXPECT_FALSE(f.marcat("MenuMissatgeEscrit"));
  EXPECT_FALSE(f.form->EditEscriure->isVisibleTo(f.form.get()));
}

// With the hold-in-cell item ticked a click on a cell is still a choice.
// With "Tablet. Clic a l'estar el mouse down..." only a press held in a cell chooses it: a
// plain choice is refused, a press held the configured time (here 3 tenths) chooses the cell
// under the pointer once, and a press released earlier chooses nothing.
TEST(ActivacioPrincipal, HoldInCellChoosesOnlyAfterTheHold) {
  Finestra f;
  ASSERT_TRUE(f.carregar(escriurePlafo(f.folder.path("plafo.pla"))));
  f.form->valors().DecimesClicMouseDown = 3;
  f.executar("MenuClicALEstarElMouseDownEnUnaCasella");
  ASSERT_TRUE(f.marcat("MenuClicALEstarElMouseDownEnUnaCasella"));
  f.form->show();
  f.form->PlafonsSHaClicat(1, 1);
  EXPECT_EQ(f.form->barraMissatges()->NumFitxes(), 0);

  TPanelVostrimal *panel = f.form->PanelVostrimal;
  const QPoint centre = panel->layout().caselles[2][1].marc.rect.qrect().center();
  QCursor::setPos(panel->mapToGlobal(centre));
  if (panel->mapFromGlobal(QCursor::pos()) != centre) GTEST_SKIP() << "no pointer here";
  QTest::mousePress(panel, Qt::LeftButton, {}, centre);
  Tools::EsperarMs(150);
  QTest::mouseRelease(panel, Qt::LeftButton, {}, centre);
  Tools::EsperarMs(500);
  EXPECT_EQ(f.form->barraMissatges()->NumFitxes(), 0);
  QTest::mousePress(panel, Qt::LeftButton, {}, centre);
  Tools::EsperarMs(1000);
  QTest::mouseRelease(panel, Qt::LeftButton, {}, centre);
  ASSERT_EQ(f.form->barraMissatges()->NumFitxes(), 1);
  EXPECT_EQ(f.form->plafo().casella(1, 0).Caption, QString::fromUtf8("adéu"));
  // Switching the mode off lets a plain choice count again.
  f.executar("MenuClicALEstarElMouseDownEnUnaCasella");
  f.form->PlafonsSHaClicat(1, 1);
  EXPECT_EQ(f.form->barraMissatges()->NumFitxes(), 2);
}

// Erasing the last symbol clears its picture and caption; its frame stays on the bar and its
// reading stays stored until another symbol overwrites the slot. Erasing everything hides it.
TEST(ActivacioPrincipal, ErasedSlotKeepsItsFrameAndReadingUntilOverwritten) {
  Finestra f;
  ASSERT_TRUE(f.carregar(escriurePlafo(f.folder.path("plafo.pla"))));
  const auto marc = [&](int n) { return f.form->PanelVostrimal->layout().caselles[n][0].marc; };
  f.form->PlafonsSHaClicat(1, 1);
  f.form->PlafonsSHaClicat(2, 1);
  f.executar("MenuEsborrarUltim");
  EXPECT_EQ(f.form->barraMissatges()->NumFitxes(), 1);
  EXPECT_TRUE(marc(2).visible);
  EXPECT_TRUE(f.form->plafo().casella(2, 0).Caption.isEmpty());
  EXPECT_EQ(f.form->plafo().casella(2, 0).Read, QString::fromUtf8("llegir adéu"));
  f.executar("MenuEsborrarUltim");
  EXPECT_TRUE(marc(1).visible);
  EXPECT_TRUE(marc(2).visible);

  f.form->PlafonsSHaClicat(3, 1);
  EXPECT_EQ(f.form->plafo().casella(1, 0).Read, QString::fromUtf8("llegir sí"));
  EXPECT_TRUE(marc(2).visible);
  EXPECT_FALSE(marc(3).visible);

  f.executar("MenuEsborrarMissatge");
  EXPECT_FALSE(marc(1).visible);
  EXPECT_FALSE(marc(2).visible);
}

TEST(ActivacioPrincipal, MessageMenusReadEraseAndDisableButtons) {
  Finestra f;
  ASSERT_TRUE(f.carregar(escriurePlafo(f.folder.path("plafo.pla"))));
  TBarraMissatges &barra = *f.form->barraMissatges();
  QAction *esborrarMissatge = f.form->menus().action(QStringLiteral("MenuEsborrarMissatge"));
  EXPECT_FALSE(esborrarMissatge->isEnabled());
  f.form->PlafonsSHaClicat(1, 1);
  f.form->PlafonsSHaClicat(2, 1);
  EXPECT_EQ(barra.NumFitxes(), 2);
  EXPECT_EQ(barra.Text(), "holaadéu");
  EXPECT_TRUE(esborrarMissatge->isEnabled());

  // "Desactivar botons": a ticked item keeps its button disabled whatever the message holds.
  const std::pair<const char *, QToolButton *> desactivar[] = {
      {"MenuDesactivarEsborrarUltima", f.form->SpeedButtonEsborraUltim},
      {"MenuDesactivarEsborrarUltimaParaula", f.form->SpeedButtonEsborrarUltimaParaula},
      {"MenuDesactivarEsborrar", f.form->SpeedButtonEsborrar},
      {"MenuDesactivarImprimir", f.form->SpeedButtonImprimir},
  };
  for (const auto &[item, button] : desactivar) {
    EXPECT_TRUE(button->isEnabled()) << item;
    f.executar(item);
    EXPECT_FALSE(button->isEnabled()) << item;
    f.executar(item);
    EXPECT_TRUE(button->isEnabled()) << item;
  }

  // "Esborrar últim" (Ctrl+U) erases the last symbol, and in text mode the last word.
  EXPECT_EQ(f.form->menus().action(QStringLiteral("MenuEsborrarUltim"))->shortcut(),
            QKeySequence(QStringLiteral("Ctrl+U")));
  f.executar("MenuEsborrarUltim");
  EXPECT_EQ(barra.NumFitxes(), 1);
  f.executar("MenuMissatgeEscrit");
  f.form->EditEscriure->setPlainText(QStringLiteral("bon dia"));
  f.executar("MenuEsborrarUltim");
  EXPECT_EQ(barra.Text(), "bon ");

  // "Esborr&ar missatge" logs the text when asked to and empties both stores.
  f.form->MenuDesarArxiuTextLoEscrit->setChecked(true);
  f.executar("MenuEsborrarMissatge");
  EXPECT_EQ(barra.NumFitxes(), 0);
  EXPECT_TRUE(f.form->EditEscriure->toPlainText().isEmpty());
  EXPECT_TRUE(
      TestSupport::readBytes(f.folder.path("Escritos_Brisol.txt")).endsWith("\r\nbon \r\n"));

  // "Concatenar el missatge" is only offered with the one-utterance reading.
  // (Both items are hidden until shown, and a hidden item does not run.)
  f.form->menus().setVisible(QStringLiteral("MenuLlegirNomesMissatgesSintetics"), true);
  f.form->menus().setVisible(QStringLiteral("MenuConcatenarElMissatge"), true);
  QAction *concatenar = f.form->menus().action(QStringLiteral("MenuConcatenarElMissatge"));
  EXPECT_FALSE(concatenar->isEnabled());
  f.executar("MenuLlegirNomesMissatgesSintetics");
  EXPECT_TRUE(concatenar->isEnabled());
  f.executar("MenuLlegirNomesMissatgesSintetics");
  EXPECT_FALSE(concatenar->isEnabled());
}

TEST(ActivacioPrincipal, SpeakingSwitchesOnceAndFollowsItsGuard) {
  Finestra f;
  EXPECT_TRUE(f.marcat("MenuParlar"));
  f.executar("MenuParlar");
  EXPECT_FALSE(f.marcat("MenuParlar"));
  EXPECT_TRUE(mateixaIcona(f.form->SpeedButtonNoParlar->icon(),
                           ButtonPictures::icon(ButtonPictures::Kind::Speak)));
  f.form->SpeedButtonNoParlar->click();
  EXPECT_TRUE(f.marcat("MenuParlar"));
  EXPECT_TRUE(mateixaIcona(f.form->SpeedButtonNoParlar->icon(),
                           ButtonPictures::icon(ButtonPictures::Kind::Mute)));

  // With one click in a row, the same command twice runs once.
  f.form->menus().setChecked(QStringLiteral("MenuNomesUnClic"), true);
  f.executar("MenuParlar");
  EXPECT_FALSE(f.marcat("MenuParlar"));
  f.executar("MenuParlar");
  EXPECT_FALSE(f.marcat("MenuParlar"));
}

TEST(ActivacioPrincipal, StartupKeysReachActivation) {
  struct Cas {
    const char *parlar;
    bool marcat;
  };
  // Only "NO" switches speaking off; the item is ticked by default.
  for (const Cas &cas : {Cas{"NO", false}, Cas{"SÍ", true}, Cas{"0", true}}) {
    Finestra f;
    const QString v = QStringLiteral("vostrimal");
    f.config.Escriure(v, QStringLiteral("Parlar"), QString::fromUtf8(cas.parlar));
    f.config.Escriure(v, QStringLiteral("Interval entre clics"), QStringLiteral("1000"));
    f.config.Escriure(v, QStringLiteral("Número de fitxes visibles al panell missatges"),
                      QStringLiteral("2"));
    f.form->LlegirConfiguracio(3, 4);
    EXPECT_EQ(f.marcat("MenuParlar"), cas.marcat) << cas.parlar;
    EXPECT_EQ(f.form->activacio()->guarda().IntervalEntreClics(), 1000);
    EXPECT_EQ(f.form->barraMissatges()->MaxFitxes(), 2);
    EXPECT_EQ(f.form->EditNumeroFitxesMissatges->text(), "2");
    EXPECT_EQ(f.form->PanelVostrimal->opcions().MaxFitxes, 2);
  }

  // The interval is applied: a second choice right after the first is refused.
  Finestra f;
  f.config.Escriure(QStringLiteral("vostrimal"), QStringLiteral("Interval entre clics"),
                    QStringLiteral("1000"));
  f.form->LlegirConfiguracio(3, 3);
  ASSERT_TRUE(f.carregar(escriurePlafo(f.folder.path("plafo.pla"))));
  f.form->PlafonsSHaClicat(1, 1);
  f.form->PlafonsSHaClicat(2, 1);
  EXPECT_EQ(f.form->barraMissatges()->NumFitxes(), 1);
}

TEST(ActivacioPrincipal, UndoSwapsTheBoardTextAndAFailedOpenKeepsIt) {
  Finestra f;
  const QString board = escriurePlafo(f.folder.path("plafo.pla"));
  const QByteArray asOpened = TestSupport::readBytes(board);
  f.form->dialegObrir = [&](const QString &) { return board; };
  f.executar("MenuObrirArxiu");
  ASSERT_TRUE(f.carregar(board));

  // A cell edit writes the board and loads it again, taking no undo copy.
  FitxerIniPla file;
  ASSERT_TRUE(file.ObrirFitxerPla(board));
  file.EscriureText(QStringLiteral("Cell 1"), QStringLiteral("Caption"), QStringLiteral("bon dia"));
  file.TancarFitxerPla();
  ASSERT_TRUE(f.carregar(board));
  const QByteArray edited = TestSupport::readBytes(board);

  // "Undo" brings back the board as opened; a second "Undo" brings the edit back.
  f.executar("MenuUndo");
  EXPECT_EQ(TestSupport::readBytes(board), asOpened);
  EXPECT_EQ(f.form->plafo().casella(1, 1).Caption, "hola");
  f.executar("MenuUndo");
  EXPECT_EQ(TestSupport::readBytes(board), edited);
  EXPECT_EQ(f.form->plafo().casella(1, 1).Caption, "bon dia");

  // A board option written into the file is taken back too.
  ASSERT_TRUE(f.carregar(board));
  f.executar("MenuCentrarcaptions");
  EXPECT_EQ(opcioDelPla(board, "Center Captions"), "1");
  f.executar("MenuUndo");
  EXPECT_EQ(opcioDelPla(board, "Center Captions"), "0");
  EXPECT_FALSE(f.form->plafo().CenterCaptions);

  // A file that is not a board leaves the undo copy alone: "Undo" must never write it over
  // the board that is still shown.
  const QString undo = f.form->activacio()->StringUndo();
  const QString other = f.folder.path("notes.txt");
  TestSupport::writeBytes(other, "no és un plafó");
  f.form->dialegObrir = [&](const QString &) { return other; };
  f.executar("MenuObrirArxiu");
  EXPECT_EQ(f.form->activacio()->StringUndo(), undo);
  EXPECT_EQ(f.form->plafo().NomFitxerActual, board);
}

TEST(ActivacioPrincipal, BackgroundColourFollowsTheOneClickGuard) {
  Finestra f;
  f.form->menus().setChecked(QStringLiteral("MenuNomesUnClic"), true);
  int dialegs = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
      ++dialegs;
      dialog->reject();
    }
  });
  closer.start(20);

  f.executar("MenuCanviFons");
  EXPECT_EQ(dialegs, 1);
  // The same command again right after: refused, no dialog.
  f.form->SpeedButtonFonsNegre->click();
  EXPECT_EQ(dialegs, 1);
  // Another guarded command in between lets it run again.
  f.executar("MenuParlar");
  f.executar("MenuCanviFons");
  EXPECT_EQ(dialegs, 2);
}

TEST(ActivacioPrincipal, WindowTokensActOnTheMainWindow) {
  Finestra f;
  const QString board = escriurePlafo(f.folder.path("plafo.pla"), [](TPlafo &p) {
    p.casella(1, 1).SpecialFunction = QStringLiteral("<BoolNonFocusable>");
    p.casella(2, 1).SpecialFunction = QStringLiteral("<MenuTreureMenus>");
  });
  f.form->show();
  ASSERT_TRUE(f.carregar(board));

  f.form->PlafonsSHaClicat(1, 1);
  EXPECT_TRUE(f.form->NoActivable());
  EXPECT_TRUE(f.form->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  f.form->PlafonsSHaClicat(1, 1);
  EXPECT_FALSE(f.form->NoActivable());

  // "<MenuTreureMenus>" hides the menu bar and the caption, and the next time shows them again.
  f.form->PlafonsSHaClicat(2, 1);
  ASSERT_TRUE(f.carregar(board));  // the command reloads the board
  EXPECT_TRUE(f.marcat("MenuNoMenuNoCaption"));
  EXPECT_FALSE(f.form->menuBar()->isVisible());
  f.form->PlafonsSHaClicat(2, 1);
  ASSERT_TRUE(f.carregar(board));
  EXPECT_FALSE(f.marcat("MenuNoMenuNoCaption"));
  EXPECT_TRUE(f.form->menuBar()->isVisible());
  EXPECT_FALSE(f.form->windowFlags().testFlag(Qt::FramelessWindowHint));
  // "<BoolNonFocusable>" is handled; "<MenuTreureMenus>" goes on to write its cell.
  EXPECT_EQ(f.form->barraMissatges()->NumFitxes(), 2);
}

TEST(ActivacioPrincipal, MenuShortcutsWinOverTheTextBoxKeys) {
  Finestra f;
  ASSERT_TRUE(f.carregar(escriurePlafo(f.folder.path("plafo.pla"))));
  f.executar("MenuMissatgeEscrit");
  // Asks the text box whether it keeps a key for itself, as a key press does before the
  // shortcuts are looked at.
  auto textBoxKeeps = [&](Qt::Key key) {
    QKeyEvent override(QEvent::ShortcutOverride, key, Qt::ControlModifier);
    QApplication::sendEvent(f.form->EditEscriure, &override);
    return override.isAccepted();
  };
  // A disabled item leaves its key to the text box: nothing to erase yet.
  EXPECT_TRUE(textBoxKeeps(Qt::Key_A));
  f.form->PlafonsSHaClicat(1, 1);
  // Ctrl+A erases the message, Ctrl+U the last word, and Ctrl+Z is the board's "Undo".
  EXPECT_FALSE(textBoxKeeps(Qt::Key_A));
  EXPECT_FALSE(textBoxKeeps(Qt::Key_U));
  EXPECT_FALSE(textBoxKeeps(Qt::Key_Z));
  // Keys no menu item has stay the text box's.
  EXPECT_TRUE(textBoxKeeps(Qt::Key_Left));
}

}  // namespace
