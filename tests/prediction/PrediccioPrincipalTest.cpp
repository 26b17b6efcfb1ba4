// Word prediction through the main window: loading a dictionary from the menu and at start-up,
// the options and their keys, inline completion shown in the text box, prediction cells and
// "<AFEGIR AL DICCIONARI>" reached by choosing cells.
#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "activation/TBarraMissatges.h"
#include "base/FitxerConfiguracio.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"
#include "prediction/Predictor.h"
#include "prediction/TFormPulsador.h"

namespace {

const QString kSeccio = QStringLiteral("Predicció de paraules");
const QString kUtilitzar = QStringLiteral("MenuUtilitzarPredictorDeParaules");
const QString kPosar = QStringLiteral("MenuPosarLaParaulaSuggeridaEnLaCasella");
const QString kAuditiu = QStringLiteral("MenuEscaneigAuditiu");

struct Finestra {
  Finestra() {
    config.Obrir(folder.path("vostrimal.ini"));
    form = std::make_unique<TFormPrincipal>(config, folder.path() + '/');
    diccionari = folder.copyFixture(QStringLiteral("prediction/utf8_bom.dic"));
  }
  bool marcat(const QString &item) const { return form->menus().isChecked(item); }
  void executar(const QString &item) { form->menus().run(item); }
  QString clau(const char *key) {
    return config.Llegir(kSeccio, QString::fromUtf8(key), QStringLiteral("(cap)"));
  }
  // A letter board: h, o, l, a blank, the dictionary token, and three prediction cells, with
  // the message bar shown in text mode.
  void carregarPlafo() {
    TPlafo plafo;
    plafo.reiniciar();
    plafo.Columns = 4;
    plafo.Rows = 2;
    plafo.ShowMessageBar = true;
    plafo.WriteOnlyLettersOrWords = true;
    const char *captions[] = {"h", "o", "l", " "};
    for (int c = 1; c <= 4; ++c) plafo.casella(c, 1).Caption = QString::fromUtf8(captions[c - 1]);
    plafo.casella(1, 2).Caption = QStringLiteral("Afegir");
    plafo.casella(1, 2).SpecialFunction = QStringLiteral("<AFEGIR AL DICCIONARI>");
    for (int c = 2; c <= 4; ++c) {
      plafo.casella(c, 2).Caption = QStringLiteral(" ");
      plafo.casella(c, 2).SpecialFunction = QStringLiteral("<ESPAI DE PREDICCIO>");
    }
    FitxerIniPla file;
    const QString path = folder.path("lletres.pla");
    ASSERT_TRUE(BoardFile::EscriurePla(plafo, file, path));
    ASSERT_TRUE(form->CarregarDades(path));
    for (int i = 0; i < 200 && !form->CarregaAcabada(); ++i) Tools::EsperarMs(10);
    ASSERT_TRUE(form->CarregaAcabada());
  }
  QString seleccio() const { return form->EditEscriure->textCursor().selectedText(); }
  void tria(int column, int row) { form->PlafonsSHaClicat(column, row); }

  RecordingMessageBoxes boxes;
  TestSupport::TempFolder folder;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
  QString diccionari;
};

}  // namespace

TEST(PrediccioPrincipal, UsingThePredictorWithoutADictionaryAsksForOne) {
  Finestra f;
  int asked = 0;
  f.form->dialegDiccionari = [&] {
    ++asked;
    return f.diccionari;
  };
  f.executar(kUtilitzar);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(f.marcat(kUtilitzar));
  EXPECT_TRUE(f.form->predictor().HiHaCarregatUnDiccionari());
  EXPECT_EQ(f.form->menus().action(kUtilitzar)->text(),
            QStringLiteral("Utilitzar diccionari predictor de paraules <utf8_bom.dic>"));
  EXPECT_EQ(f.clau("Fitxer"), f.diccionari);
  EXPECT_EQ(f.clau("Utilitzar"), QStringLiteral("SÍ"));

  // Once loaded, the item only switches its tick; the dictionary stays.
  f.executar(kUtilitzar);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(f.marcat(kUtilitzar));
  EXPECT_EQ(f.clau("Utilitzar"), QStringLiteral("NO"));
  f.executar(kUtilitzar);
  EXPECT_TRUE(f.marcat(kUtilitzar));

  // A cancelled dialog leaves the option off.
  Finestra g;
  g.form->dialegDiccionari = [] { return QString(); };
  g.executar(kUtilitzar);
  EXPECT_FALSE(g.marcat(kUtilitzar));
  EXPECT_EQ(g.clau("Utilitzar"), QStringLiteral("NO"));
}

TEST(PrediccioPrincipal, ABadDictionaryLeavesThePredictorOffAndTheFilesAlone) {
  Finestra f;
  const QString bad = f.folder.copyFixture(QStringLiteral("prediction/bad_count.dic"));
  const QByteArray goodBefore = TestSupport::readBytes(f.diccionari);
  const QByteArray badBefore = TestSupport::readBytes(bad);
  ASSERT_TRUE(f.form->CarregarDiccionariPredictor(f.diccionari, false));
  EXPECT_FALSE(f.form->CarregarDiccionariPredictor(bad, false));
  EXPECT_FALSE(f.marcat(kUtilitzar));
  EXPECT_FALSE(f.form->predictor().HiHaCarregatUnDiccionari());
  EXPECT_EQ(f.form->menus().action(kUtilitzar)->text(),
            QStringLiteral("Utilitzar diccionari predictor de paraules"));
  EXPECT_TRUE(f.boxes.shown.isEmpty());
  EXPECT_EQ(TestSupport::readBytes(f.diccionari), goodBefore);
  EXPECT_EQ(TestSupport::readBytes(bad), badBefore);
}

TEST(PrediccioPrincipal, StartUpLoadsTheConfiguredDictionaryWhenItExists) {
  for (bool exists : {true, false}) {
    Finestra f;
    const QString path = exists ? f.diccionari : f.folder.path("absent.dic");
    f.config.Escriure(kSeccio, QStringLiteral("Utilitzar"), QStringLiteral("SÍ"));
    f.config.Escriure(kSeccio, QStringLiteral("Fitxer"), path);
    f.form->LlegirConfiguracio(7, 7);
    EXPECT_EQ(f.marcat(kUtilitzar), exists);
    if (exists)  // at start-up the menu names the whole path
      EXPECT_EQ(f.form->menus().action(kUtilitzar)->text(),
                QStringLiteral("Utilitzar diccionari predictor de paraules <") + path + u'>');
  }
}

TEST(PrediccioPrincipal, CellsAndSpokenProposalsExcludeEachOther) {
  Finestra f;
  f.carregarPlafo();
  f.executar(kPosar);
  EXPECT_EQ(f.clau("Posar la paraula suggerida en la casella"), QStringLiteral("SÍ"));
  f.executar(kAuditiu);
  EXPECT_TRUE(f.marcat(kAuditiu));
  EXPECT_FALSE(f.marcat(kPosar));
  EXPECT_EQ(f.clau("Posar la paraula suggerida en la casella"), QStringLiteral("NO"));
  f.executar(kPosar);
  EXPECT_FALSE(f.marcat(kAuditiu));
  // Switching the cells off blanks them.
  f.form->plafo().casella(2, 2).Caption = QStringLiteral("hola ");
  f.executar(kPosar);
  EXPECT_EQ(f.form->plafo().casella(2, 2).Caption, QStringLiteral(" "));
}

TEST(PrediccioPrincipal, InlineCompletionIsSelectedInTheTextBox) {
  Finestra f;
  f.carregarPlafo();
  ASSERT_TRUE(f.form->CarregarDiccionariPredictor(f.diccionari, false));
  f.tria(1, 1);  // h
  EXPECT_EQ(f.form->EditEscriure->toPlainText(), QStringLiteral("hola"));
  EXPECT_EQ(f.seleccio(), QStringLiteral("ola"));
  EXPECT_EQ(f.form->EditEscriure->textCursor().position(), 1);
  f.tria(2, 1);  // o
  EXPECT_EQ(f.seleccio(), QStringLiteral("la"));
  // A blank drops the completion.
  f.tria(4, 1);
  EXPECT_EQ(f.form->EditEscriure->toPlainText(), QStringLiteral("ho "));
  EXPECT_TRUE(f.seleccio().isEmpty());

  // End, in the text box, takes the completion.
  f.tria(1, 1);
  f.tria(2, 1);
  f.tria(3, 1);  // "hol": "hola", "a" selected
  EXPECT_EQ(f.seleccio(), QStringLiteral("a"));
  QTest::keyClick(f.form->EditEscriure, Qt::Key_End);
  EXPECT_TRUE(f.seleccio().isEmpty());
  f.tria(4, 1);
  EXPECT_EQ(f.form->EditEscriure->toPlainText(), QStringLiteral("ho hola "));
  EXPECT_EQ(f.form->barraMissatges()->Text(), QStringLiteral("ho hola "));
}

TEST(PrediccioPrincipal, PredictionCellsFillAndWriteTheirWord) {
  Finestra f;
  f.carregarPlafo();
  ASSERT_TRUE(f.form->CarregarDiccionariPredictor(f.diccionari, false));
  f.executar(kPosar);
  f.tria(1, 1);
  f.tria(2, 1);  // "ho": hola, holanda, hora
  EXPECT_EQ(f.form->plafo().casella(2, 2).Caption, QStringLiteral("hola "));
  EXPECT_EQ(f.form->plafo().casella(3, 2).Caption, QStringLiteral("holanda "));
  EXPECT_EQ(f.form->plafo().casella(4, 2).Caption, QStringLiteral("hora "));
  f.tria(3, 2);
  EXPECT_EQ(f.form->EditEscriure->toPlainText(), QStringLiteral("holanda "));
  EXPECT_EQ(f.form->plafo().casella(2, 2).Caption, QStringLiteral(" "));
  // The chosen word is also a symbol of the strip.
  const TBarraMissatges &barra = *f.form->barraMissatges();
  EXPECT_EQ(barra.Fitxa(barra.NumFitxes()).Caption, QStringLiteral("holanda "));
}

TEST(PrediccioPrincipal, TheDictionaryTokenAddsTheTypedText) {
  Finestra f;
  f.carregarPlafo();
  ASSERT_TRUE(f.form->CarregarDiccionariPredictor(f.diccionari, false));
  f.form->barraMissatges()->setTextISeleccio(QStringLiteral("hospital"), 8, 8);
  f.tria(1, 2);
  const QByteArray bytes = TestSupport::readBytes(f.diccionari);
  EXPECT_TRUE(bytes.contains("hora\r\nhospital\r\n")) << bytes.toStdString();
  EXPECT_EQ(f.form->predictor().diccionari().Buscar(QStringLiteral("hos")), 5);
  // The token's cell is not written.
  EXPECT_EQ(f.form->EditEscriure->toPlainText(), QStringLiteral("hospital"));
}

TEST(PrediccioPrincipal, ASwitchPressWritesTheSpokenWordAtOnce) {
  Finestra f;
  f.carregarPlafo();
  ASSERT_TRUE(f.form->CarregarDiccionariPredictor(f.diccionari, false));
  f.executar(kAuditiu);
  ASSERT_TRUE(f.marcat(kAuditiu));
  // A press on the switch window while "hola", the first word, is spoken (its wait runs from
  // 2 s to 4 s). A check half a second after the press would see the word still unwritten if
  // the rounds waited for the end of the two seconds.
  bool checkedDuringRounds = false;
  QTimer::singleShot(2300, f.form.get(), [&] {
    TFormPulsador *pulsador = f.form->FormPulsador;
    ASSERT_TRUE(pulsador->isVisible());
    QTest::mouseClick(pulsador->Panel1, Qt::LeftButton, {}, QPoint(10, 10));
    QTimer::singleShot(500, f.form.get(), [&] { checkedDuringRounds = true; });
  });
  f.tria(1, 1);  // "h": the rounds run until the press
  EXPECT_FALSE(checkedDuringRounds);
  EXPECT_EQ(f.form->EditEscriure->toPlainText(), QStringLiteral("hola "));
  EXPECT_FALSE(f.form->FormPulsador->isVisible());
}
