/*
 * Tests Activacio, which acts on the choice of a board cell. It first applies the guards (a hidden
 * cell, a board still loading, editing modes, dwell, one click in a row, the interval between
 * clicks). It then speaks or plays the cell's read text, runs its special-function tokens, follows
 * its link, and writes the cell to the message bar or to the receiving window. Each test builds an
 * Entorn whose host records every call it receives as "Name:arguments" in crides, holds the
 * checked menu items in marcats and a clock in ara, and owns the message bar barra. Relative file
 * names come back resolved under /boards/ and programs under /program/.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "Entorn.h"
#include "TestSupport.h"
#include "activation/NomsMenu.h"
#include "base/Tools.h"
#include "board/FitxerIniPla.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

// Counts the cells spoken without waiting; under automatic scanning and when the message is read,
// the recorded call is LlegirSync instead.
const QString kLlegirAsync = QStringLiteral("LlegirAsync");

// --- Guards ---------------------------------------------------------------------------------

TEST(Activacio, GuardsRefuseBeforeAnythingHappens) {
  // Each case spoils one precondition of an otherwise valid choice; nothing may then be spoken or
  // written.
  struct Cas {
    const char *name;
    std::function<void(Entorn &)> prepare;
  };
  const Cas casos[] = {
      {"hidden cell",
       [](Entorn &e) { e.host.plafo().casella(1, 1).Visible = QStringLiteral("false"); }},
      {"board still loading", [](Entorn &e) { e.host.carregaAcabada = false; }},
      {"start-up screen not passed", [](Entorn &e) { e.host.hePassatLaPantallaInicial = false; }},
      {"drag-and-drop editing",
       [](Entorn &e) { e.host.marcats << NomsMenu::PermetEdiciArrossegarIDeixar; }},
      {"dwell-down without a long press",
       [](Entorn &e) { e.host.marcats << NomsMenu::ClicALEstarElMouseDownEnUnaCasella; }},
  };
  // A fresh Entorn per case, so one case's prepared state cannot reach the next.
  for (const Cas &cas : casos) {
    Entorn e;
    e.host.posarCasella(1, 1, Entorn::cel("Hola", "hola"));
    cas.prepare(e);
    e.activacio.PlafonsSHaClicat(1, 1);
    EXPECT_EQ(e.host.compta(kLlegirAsync), 0) << cas.name;
    EXPECT_EQ(e.barra.NumFitxes(), 0) << cas.name;
  }
}

// "False" with a capital letter does not hide the cell: only the exact lower-case text does.
TEST(Activacio, HiddenOnlyByTheExactTextFalse) {
  Entorn e;
  TCasella cell = Entorn::cel("Hola", "hola");
  cell.Visible = QStringLiteral("False");
  e.tria(1, 1, cell);
  EXPECT_TRUE(e.host.hiHa("LlegirAsync:hola"));
}

// In dwell-down mode a click counts only after a completed long press, and using it clears
// pressioCompletada, so the next click without a new long press is refused.
TEST(Activacio, DwellDownCountsOnceAfterALongPress) {
  Entorn e;
  e.host.marcats << NomsMenu::ClicALEstarElMouseDownEnUnaCasella;
  e.host.pressioCompletada = true;
  e.tria(1, 1, Entorn::cel("Hola", "hola"));
  EXPECT_EQ(e.host.compta(kLlegirAsync), 1);
  EXPECT_FALSE(e.host.pressioCompletada);
  e.activacio.PlafonsSHaClicat(1, 1);
  EXPECT_EQ(e.host.compta(kLlegirAsync), 1);
}

// The editor call gets the column first, then the row: "2,1" for cell (2, 1).
TEST(Activacio, EditingByClickOpensTheEditorInstead) {
  Entorn e;
  e.host.marcats << NomsMenu::EdicioAmbElClicEsquerra;
  e.tria(2, 1, Entorn::cel("Hola", "hola"));
  EXPECT_TRUE(e.host.hiHa("ObrirEditorCasella:2,1"));
  EXPECT_EQ(e.host.compta(kLlegirAsync), 0);
}

// With 1000 ms between clicks, clicks 600 ms apart are all refused after the first: every
// refused attempt pushes the next permitted moment on.
TEST(Activacio, IntervalBetweenClicksRefusesARunOfQuickClicks) {
  Entorn e;
  e.activacio.guarda().setIntervalEntreClics(1000);
  e.host.posarCasella(1, 1, Entorn::cel("Hola", "hola"));
  const qint64 start = e.host.ara;
  const struct {
    qint64 at;
    int spoken;
  } clicks[] = {{0, 1}, {600, 1}, {1200, 1}, {2200, 2}, {2700, 2}};
  for (const auto &click : clicks) {
    e.host.ara = start + click.at;
    e.activacio.PlafonsSHaClicat(1, 1);
    EXPECT_EQ(e.host.compta(kLlegirAsync), click.spoken) << click.at;
  }
}

// The first click is accepted; the second, 100 ms later, falls inside the 1000 ms interval and is
// refused.
TEST(Activacio, ARefusedClickRestartsTheScanStep) {
  Entorn e;
  e.host.marcats << NomsMenu::EscaneigAutomatic;
  e.activacio.guarda().setIntervalEntreClics(1000);
  e.host.posarCasella(1, 1, Entorn::cel("Hola", "hola"));
  e.activacio.PlafonsSHaClicat(1, 1);
  e.host.crides.clear();
  e.host.ara += 100;
  e.activacio.PlafonsSHaClicat(1, 1);
  EXPECT_EQ(e.host.crides, QStringList({"AturarTimerEscaneig", "IniciarTimerEscaneig"}));

  // Directed scanning drives its own steps: the timer stays stopped.
  e.host.marcats << NomsMenu::EscaneigDirigit;
  e.host.crides.clear();
  e.host.ara += 100;
  e.activacio.PlafonsSHaClicat(1, 1);
  EXPECT_EQ(e.host.crides, QStringList({"AturarTimerEscaneig"}));
}

// With one click in a row, the same cell twice is taken once. Choosing another cell resets this,
// so (1, 1) after (2, 1) speaks again: 1 + 1 + 1 = 3.
TEST(Activacio, OneClickInARow) {
  Entorn e;
  e.host.marcats << NomsMenu::NomesUnClic;
  e.host.posarCasella(1, 1, Entorn::cel("Hola", "hola"));
  e.host.posarCasella(2, 1, Entorn::cel("Adéu", "adéu"));
  e.activacio.PlafonsSHaClicat(1, 1);
  e.activacio.PlafonsSHaClicat(1, 1);
  EXPECT_EQ(e.host.compta(kLlegirAsync), 1);
  EXPECT_EQ(e.barra.NumFitxes(), 1);
  e.activacio.PlafonsSHaClicat(2, 1);
  e.activacio.PlafonsSHaClicat(1, 1);
  EXPECT_EQ(e.host.compta(kLlegirAsync), 3);
}

// Two message-bar slots one after the other read the message once.
TEST(Activacio, TwoMessageBarSlotsInARowReadOnce) {
  Entorn e;
  e.host.marcats << NomsMenu::NomesUnClic;
  e.tria(1, 1, Entorn::cel("Vull", "vull"));
  e.tria(2, 1, Entorn::cel("Aigua", "aigua"));
  e.host.crides.clear();
  // Row 0 addresses the message-bar slots. The first slot reads both fitxes in order; the second
  // slot, clicked right after, reads nothing more.
  e.activacio.PlafonsSHaClicat(1, 0);
  e.activacio.PlafonsSHaClicat(2, 0);
  EXPECT_EQ(e.host.compta("LlegirSync"), 2);  // "vull", "aigua": one reading
  EXPECT_EQ(e.host.crides.filter("LlegirSync"),
            QStringList({"LlegirSync:vull", "LlegirSync:aigua"}));
}

// A cell with an erase token can be chosen again and again: the guarded command forgets the
// last cell.
TEST(Activacio, GuardedCommandsLetTheSameCellRepeat) {
  Entorn e;
  e.host.marcats << NomsMenu::NomesUnClic;
  e.tria(1, 1, Entorn::cel("x", "x"));
  e.tria(2, 1, Entorn::cel("y", "y"));
  // The erase token here is written without an accent. Two erases in a row both run, despite one
  // click in a row, and empty the two fitxes; the erase cell itself is never written.
  e.host.posarCasella(3, 1, Entorn::cel("Esborra", QString(), QString(), "<ESBORRAR ULTIM>"));
  e.activacio.PlafonsSHaClicat(3, 1);
  e.activacio.PlafonsSHaClicat(3, 1);
  EXPECT_EQ(e.barra.NumFitxes(), 0);
}

// A cell with no caption, read text, link or picture is ignored entirely, so even its <CASA> token
// does not run.
TEST(Activacio, ACellWithOnlyASpecialFunctionDoesNothing) {
  Entorn e;
  e.tria(1, 1, Entorn::cel(QString(), QString(), QString(), "<CASA>"));
  EXPECT_TRUE(e.host.crides.isEmpty());
  // A picture alone is content.
  TCasella picture = Entorn::cel(QString(), QString(), QString(), "<CASA>");
  picture.TeImatge = true;
  e.tria(1, 1, picture);
  EXPECT_TRUE(e.host.hiHa("CarregarDades:/boards/inici.pla"));
}

// In the guessing game the choice goes to the game with its column and row; the cell is neither
// spoken nor written.
TEST(Activacio, TheGuessingGameTakesTheChoice) {
  Entorn e;
  e.host.marcats << NomsMenu::ExerciciDeSaberQuinEs;
  e.tria(2, 2, Entorn::cel("Gos", "gos"));
  EXPECT_TRUE(e.host.hiHa("JocCasellaTriada:2,2"));
  EXPECT_EQ(e.host.compta(kLlegirAsync), 0);
  EXPECT_EQ(e.barra.NumFitxes(), 0);
}

// Under automatic scanning the order is: Num Lock off, scan reset, frame restored on the chosen
// cell, sound stopped, then the cell read and waited for. The option AlClicarNoIniciaPosicioMouse
// drops the reset and the restore.
TEST(Activacio, NumLockAndScanPositionComeBeforeTheCell) {
  Entorn e;
  e.host.marcats << NomsMenu::EscaneigAutomatic;
  e.tria(2, 1, Entorn::cel("Hola", "hola"));
  const QStringList expected = {"DesactivarBloqNum", "ReiniciarPosicioEscaneig",
                                "RestaurarMarc:2,1", "AturarSo", "LlegirSync:hola"};
  EXPECT_EQ(e.host.crides.mid(0, expected.size()), expected);

  Entorn quiet;
  quiet.host.marcats << NomsMenu::EscaneigAutomatic << NomsMenu::AlClicarNoIniciaPosicioMouse;
  quiet.tria(2, 1, Entorn::cel("Hola", "hola"));
  EXPECT_FALSE(quiet.host.hiHa("ReiniciarPosicioEscaneig"));
  EXPECT_FALSE(quiet.host.hiHa("RestaurarMarc:2,1"));
}

// --- Speaking and playing -------------------------------------------------------------------

TEST(Activacio, SpeakingACell) {
  struct Cas {
    const char *read;
    QStringList calls;
  };
  // Read text is lower-cased before it is spoken. A sound name keeps its case in the path, and the
  // extension is matched in any case. A .wav is played with 1 as its last argument and an .mp3
  // with 0.
  const Cas casos[] = {
      {"Bon DIA", {"AturarSo", "LlegirAsync:bon dia"}},
      // The braced part is never spoken; only what follows the last ">" is.
      {"<veu>Vull {clau}AIGUA", {"AturarSo", "LlegirAsync:vull aigua"}},
      {"so.WAV", {"AturarSo", "ReproduirWav:/boards/so.WAV,1"}},
      {"{x}<a>so.wav", {"AturarSo", "ReproduirWav:/boards/so.wav,1"}},
      {"musica.mp3", {"AturarSo", "ReproduirMp3:/boards/musica.mp3,0"}},
      // Three letters are a word, not a sound.
      {"wav", {"AturarSo", "LlegirAsync:wav"}},
  };
  for (const Cas &cas : casos) {
    Entorn e;
    e.tria(1, 1, Entorn::cel("x", cas.read));
    EXPECT_EQ(e.host.crides.filter(QRegularExpression("^(AturarSo|Llegir|Reproduir)")), cas.calls)
        << cas.read;
  }
}

// Under scanning a CR LF in the read text becomes a space and the reading is waited for. With
// Parlar unchecked, no sound is stopped and nothing is spoken, but the cell is still written.
TEST(Activacio, SpeechFollowsScanningAndTheSpeakOption) {
  Entorn e;
  e.host.marcats << NomsMenu::EscaneigAutomatic;
  e.tria(1, 1, Entorn::cel("x", "Hola\r\nmón"));
  EXPECT_TRUE(e.host.hiHa("LlegirSync:hola món"));

  Entorn mute;
  mute.host.marcats.remove(NomsMenu::Parlar);
  mute.tria(1, 1, Entorn::cel("x", "hola"));
  EXPECT_EQ(mute.host.compta("AturarSo"), 0);
  EXPECT_EQ(mute.host.compta(kLlegirAsync), 0);
  EXPECT_EQ(mute.barra.NumFitxes(), 1);
}

// The rest token plays its sound and writes nothing. While resting, another cell neither speaks
// nor loads its link or home board. Choosing the rest cell (3, 2) again ends the rest, and the
// next cell speaks as usual.
TEST(Activacio, RestMode) {
  Entorn e;
  const TCasella rest = Entorn::cel("Repòs", "repos.wav", QString(), "<ORLUNE_REPOSAR>");
  e.tria(3, 2, rest);
  EXPECT_TRUE(e.activacio.EnRepos());
  EXPECT_TRUE(e.host.hiHa("ReproduirWav:/boards/repos.wav,0"));  // not waited for
  EXPECT_EQ(e.barra.NumFitxes(), 0);

  e.host.crides.clear();
  e.tria(1, 1, Entorn::cel("Hola", "hola", "altre.pla", "<CASA>"));
  EXPECT_EQ(e.host.compta(kLlegirAsync), 0);
  EXPECT_EQ(e.host.compta("CarregarDades"), 0);
  EXPECT_EQ(e.barra.NumFitxes(), 0);

  e.activacio.PlafonsSHaClicat(3, 2);
  EXPECT_FALSE(e.activacio.EnRepos());
  e.activacio.PlafonsSHaClicat(1, 1);
  EXPECT_EQ(e.host.compta(kLlegirAsync), 1);
}

// --- Links ----------------------------------------------------------------------------------

TEST(Activacio, LinkWithoutHashOpensTheBoardAndWritesNothing) {
  // StringUndo takes the host's text of the board just loaded, so an undo goes back to it as
  // loaded.
  Entorn e;
  e.tria(1, 1, Entorn::cel("Menjar", "menjar", "menjar.pla"));
  EXPECT_TRUE(e.host.hiHa("CarregarDades:/boards/menjar.pla"));
  EXPECT_EQ(e.activacio.StringUndo(), "text of /boards/menjar.pla");
  EXPECT_EQ(e.barra.NumFitxes(), 0);
  EXPECT_TRUE(e.barra.Text().isEmpty());
}

TEST(Activacio, LinkWithHashWritesFirstThenOpens) {
  Entorn e;
  QStringList order;
  // Samples the bar's fitxa count at the moment the board is loaded.
  e.host.enCarregar = [&](const QString &) { order << QString::number(e.barra.NumFitxes()); };
  e.tria(1, 1, Entorn::cel("Menjar", "menjar", "menjar.pla#"));
  EXPECT_EQ(order, QStringList({"1"}));  // the cell was in the bar when the board opened
  EXPECT_TRUE(e.host.hiHa("CarregarDades:/boards/menjar.pla"));
  EXPECT_EQ(e.barra.Fitxa(1).Caption, "Menjar");
  EXPECT_EQ(e.barra.Text(), "Menjar");
  EXPECT_EQ(e.activacio.StringUndo(), "text of /boards/menjar.pla");
}

// <CASA> loads the home board and the chain then goes on to the link, in that order; the cell is
// not written.
TEST(Activacio, HomeTokenThenTheLink) {
  Entorn e;
  e.tria(1, 1, Entorn::cel("Casa", QString(), "menjar.pla", "<CASA>"));
  EXPECT_EQ(e.host.crides.filter("CarregarDades"),
            QStringList({"CarregarDades:/boards/inici.pla", "CarregarDades:/boards/menjar.pla"}));
  EXPECT_EQ(e.barra.NumFitxes(), 0);
}

// With a previous board, the token loads it and stops: the link is not followed. Without one, the
// chain goes on, so the "#" link writes the cell and opens its board.
TEST(Activacio, PreviousBoardTokenStopsOnlyWhenThereIsOne) {
  Entorn e;
  e.host.nomFitxerAnterior = QStringLiteral("/boards/abans.pla");
  e.tria(1, 1, Entorn::cel("Tornar", QString(), "menjar.pla", "<TORNAR PLAFO ANTERIOR>"));
  EXPECT_EQ(e.host.crides.filter("CarregarDades"),
            QStringList({"CarregarDades:/boards/abans.pla"}));
  EXPECT_FALSE(e.host.hiHa("setLecturaPermesa:0"));

  Entorn none;
  none.tria(1, 1, Entorn::cel("Tornar", QString(), "menjar.pla#", "<TORNAR PLAFO ANTERIOR>"));
  EXPECT_EQ(none.host.crides.filter("CarregarDades"),
            QStringList({"CarregarDades:/boards/menjar.pla"}));
  EXPECT_EQ(none.barra.NumFitxes(), 1);
}

// A read-message token that handles the choice ends the chain before the "#" link, so the link is
// neither written nor opened.
TEST(Activacio, HandledTokenSkipsTheHashLink) {
  Entorn e;
  e.tria(1, 1, Entorn::cel("Llegir", QString(), "menjar.pla#", "<LLEGIR MISSATGE>"));
  EXPECT_EQ(e.host.compta("CarregarDades"), 0);
  EXPECT_EQ(e.barra.NumFitxes(), 0);
  EXPECT_TRUE(e.host.hiHa("setLecturaPermesa:0"));
}

// --- The chain's effects ---------------------------------------------------------------------

TEST(Activacio, ReadMessageComesBeforeEraseLast) {
  Entorn e;
  e.tria(1, 1, Entorn::cel("Vull", "vull"));
  e.host.crides.clear();
  e.tria(2, 1, Entorn::cel("x", QString(), QString(), "<ESBORRAR ÚLTIM><LLEGIR MISSATGE>"));
  EXPECT_TRUE(e.host.hiHa("LlegirSync:vull"));
  EXPECT_EQ(e.barra.NumFitxes(), 1);
}

// The accented "ÚLTIMA PARAULA" matches no token, so the cell is written like any other; captions
// join with no space between them.
TEST(Activacio, AccentedEraseLastWordIsAnOrdinaryCell) {
  Entorn e;
  e.tria(1, 1, Entorn::cel("Hola", "hola"));
  e.tria(2, 1, Entorn::cel("Esborra", QString(), QString(), "<ESBORRAR ÚLTIMA PARAULA>"));
  EXPECT_EQ(e.barra.NumFitxes(), 2);
  EXPECT_EQ(e.barra.Text(), "HolaEsborra");
}

// The last word in the bar is spoken, and the cell is then still written, giving two fitxes.
TEST(Activacio, ReadLastWordThenWritten) {
  Entorn e;
  e.tria(1, 1, Entorn::cel("Hola", "hola"));
  e.host.crides.clear();
  e.tria(2, 1, Entorn::cel("Última", QString(), QString(), "<LLEGIR ULTIMA PARAULA>"));
  EXPECT_TRUE(e.host.hiHa("LlegirAsync:hola"));
  EXPECT_EQ(e.barra.NumFitxes(), 2);
}

// The stay-in-place and stop-scanning tokens are tested on their own, and the erase-all in the
// chain runs as well. Stopping goes through the menu item, which unchecks automatic scanning; the
// erase resets the predictor.
TEST(Activacio, IndependentTestsAndTheChainBothAct) {
  Entorn e;
  e.host.marcats << NomsMenu::EscaneigAutomatic;
  e.tria(2, 2,
         Entorn::cel("x", QString(), QString(),
                     "<PARAR ESCANEIG><NO HE DE CANVIAR DE LLOC><ESBORRAR TOT>"));
  EXPECT_TRUE(e.host.hiHa("setNoCanviarDeLloc:2,2"));
  EXPECT_TRUE(e.host.hiHa("ExecutarMenu:MenuEscaneigAutomatic"));
  EXPECT_FALSE(e.host.Marcat(NomsMenu::EscaneigAutomatic));
  EXPECT_TRUE(e.host.hiHa("ReiniciarParaulaPredictor:1"));  // the erase ran
}

// Each token must call its part; written says whether the chain goes on to put the cell in the bar
// afterwards.
TEST(Activacio, TokensThatCallOtherParts) {
  struct Cas {
    const char *sf;
    const char *call;
    bool written;
  };
  const Cas casos[] = {
      {"<AJUSTAR FINESTRA RECEPTORA>", "AjustarFinestraReceptora", false},
      {"<SEGUENT PLA JOC DE SABER QUIN ES>", "setIniciarJocDespresDeCarregar", true},
      {"<ESCANEIG AUTOMATIC>", "ExecutarMenu:MenuEscaneigAutomatic", false},
      {"<IMPRIMIR>", "ImprimirMissatge", false},
      {"<ENVIAR FIN ABANS>", "ExecutarMenu:MenuEnviarUnaTeclaFINAbansDEnviarLaTecla", false},
      {"<TANCAR VOSTRIMAL>", "TancarFinestraPrincipal", true},
      {"<MenuPlaShowMessageBar>", "ExecutarMenu:MenuEscriureElMissatge", false},
      {"<BoolNonFocusable>", "CanviarNoFocusable", false},
      {"<MenuTreureMenus>", "ExecutarMenu:MenuNoMenuNoCaption", true},
      {"<OBRIR FORM MENU>", "MenuPerForms", true},
      {"<TANCAR APLICACIO>", "TancarFinestraExterna", false},
      {"<AFEGIR AL DICCIONARI>", "AfegirAlDiccionari", false},
  };
  for (const Cas &cas : casos) {
    Entorn e;
    e.tria(1, 1, Entorn::cel("Cel", QString(), QString(), cas.sf));
    EXPECT_TRUE(e.host.hiHa(cas.call)) << cas.sf;
    EXPECT_EQ(e.barra.NumFitxes(), cas.written ? 1 : 0) << cas.sf;
  }
}

TEST(Activacio, OpenFormMenuForbidsSavingThePositionFirst) {
  Entorn e;
  e.tria(1, 1, Entorn::cel("Menú", QString(), QString(), "<OBRIR FORM MENU>"));
  // Both indexes are taken from the same recorded list, so their order is the order of the calls.
  const qsizetype forbid = e.host.crides.indexOf("setPucGuardarPosicioFinestra:0");
  ASSERT_GE(forbid, 0);
  EXPECT_LT(forbid, e.host.crides.indexOf("MenuPerForms"));
}

// With menus and caption hidden, the token shows them again and then reloads the board.
TEST(Activacio, MenusComeBackAndTheBoardReloads) {
  Entorn e;
  e.host.marcats << NomsMenu::NoMenuNoCaption;
  e.host.barraDeMenusVisible = false;
  e.tria(1, 1, Entorn::cel("Menús", QString(), QString(), "<MenuTreureMenus>"));
  EXPECT_EQ(e.host.crides.filter(QRegularExpression("^(Mostrar|Carregar)")),
            QStringList({"MostrarMenusIBarraDeCaption", "CarregarDades:/boards/inici.pla"}));
}

TEST(Activacio, SerialPortGetsTheCaptionInTheWindowsCodePage) {
  Entorn e;
  e.tria(1, 1, Entorn::cel("Café", QString(), QString(), "<COM1>"));
  // The caption goes to the port as the hex of its bytes in the Windows code page with a line end
  // appended; nothing is written to the bar.
  EXPECT_TRUE(e.host.hiHa("EscriureAlPortSerie:436166e90d0a"));
  EXPECT_EQ(e.barra.NumFitxes(), 0);
}

TEST(Activacio, ExecuteOpensWithAnArgumentList) {
  struct Cas {
    const char *sf;
    const char *call;  // null: nothing is started
  };
  // Backslashes become slashes and a relative name is resolved under /boards/. Text after a
  // lower-case ".exe" is passed as arguments after "|". URLs and absolute paths are kept as given.
  // Without the closing ">" nothing starts.
  const Cas casos[] = {
      {"<EXECUTAR \\eines\\editor.exe -n fitxer.txt>",
       "ObrirAmbElSistema:/boards/eines/editor.exe| -n fitxer.txt"},
      {"<EXECUTAR notes.txt>", "ObrirAmbElSistema:/boards/notes.txt|"},
      {"<EXECUTAR https://example.org/a b>", "ObrirAmbElSistema:https://example.org/a b|"},
      {"<EXECUTAR /usr/bin/prog.exe>", "ObrirAmbElSistema:/usr/bin/prog.exe|"},
      // ".EXE" in capitals is a document to open, as written.
      {"<EXECUTAR PROG.EXE a>", "ObrirAmbElSistema:/boards/PROG.EXE a|"},
      {"<EXECUTAR notes.txt", nullptr},
  };
  for (const Cas &cas : casos) {
    Entorn e;
    e.tria(1, 1, Entorn::cel("Obrir", QString(), QString(), cas.sf));
    if (cas.call)
      EXPECT_EQ(e.host.crides.filter("ObrirAmbElSistema"), QStringList({cas.call})) << cas.sf;
    else
      EXPECT_EQ(e.host.compta("ObrirAmbElSistema"), 0) << cas.sf;
    EXPECT_EQ(e.barra.NumFitxes(), 0) << cas.sf;  // handled even without ">"
  }
}

// A splash file is opened by the system, then the test waits 3000 and 5000 ms and closes the
// window in front. A window id of 1 is left alone. A .gif goes to the splash player instead,
// followed by a 1000 ms wait.
TEST(Activacio, SplashFileOrSplashPlayer) {
  Entorn e;
  e.host.finestraEnPrimerPla = 77;
  e.tria(1, 1, Entorn::cel("Vídeo", QString(), QString(), "<EXECUTAR SPLASH intro.swf>"));
  EXPECT_EQ(e.host.crides.filter(QRegularExpression("^(Obrir|Esperar|Tancar)")),
            QStringList({"ObrirAmbElSistema:/boards/intro.swf|", "EsperarMs:3000", "EsperarMs:5000",
                         "TancarFinestra:77"}));

  Entorn own;
  own.host.finestraEnPrimerPla = 1;  // the main window came back to the front: left alone
  own.tria(1, 1, Entorn::cel("Vídeo", QString(), QString(), "<EXECUTAR SPLASH intro.EXE>"));
  EXPECT_EQ(own.host.compta("TancarFinestra"), 0);

  Entorn player;
  player.tria(1, 1, Entorn::cel("Hola", QString(), QString(), "<EXECUTAR SPLASH hola.gif>"));
  EXPECT_EQ(player.host.crides.filter(QRegularExpression("^(Iniciar|Esperar)")),
            QStringList({"IniciarPrograma:/program/splash.exe|hola.gif", "EsperarMs:1000"}));
}

TEST(Activacio, KeyCombinationReplaysIntoTheReceivingWindow) {
  Entorn e;
  e.host.marcats << NomsMenu::EnviarTeclesAFinestraExterna;
  e.tria(1, 1,
         Entorn::cel("Copiar", QString(), QString(), "<KEY_COMBINATION D17,D67,X5,U67,U17,D9>"));
  // The receiving window is brought to the front first; of the listed steps only these four
  // presses reach PremerTeclaVirtual.
  EXPECT_EQ(
      e.host.crides.filter(QRegularExpression("^(Portar|PremerTeclaVirtual)")),
      QStringList({"PortarFinestraExternaAlDavant", "PremerTeclaVirtual:D17",
                   "PremerTeclaVirtual:D67", "PremerTeclaVirtual:U67", "PremerTeclaVirtual:U17"}));
  EXPECT_EQ(e.barra.NumFitxes(), 1);  // goes on

  // Without sending keys to the receiving window no key is pressed, yet the cell is still written.
  Entorn off;
  off.tria(1, 1, Entorn::cel("Copiar", QString(), QString(), "<KEY_COMBINATION D17,U17,>"));
  EXPECT_EQ(off.host.compta("PremerTeclaVirtual"), 0);
  EXPECT_EQ(off.barra.NumFitxes(), 1);
}

// Starting the virtual mouse turns automatic scanning off and runs the program with NOABOUT. When
// its window (42) is already open, the same token closes it and turns scanning back on.
TEST(Activacio, VirtualMouseAndScanningTakeTurns) {
  Entorn start;
  start.host.marcats << NomsMenu::EscaneigAutomatic;
  start.tria(1, 1, Entorn::cel("Rata", QString(), QString(), "<RATA VOSTRIMAL>"));
  EXPECT_FALSE(start.host.Marcat(NomsMenu::EscaneigAutomatic));
  EXPECT_TRUE(start.host.hiHa("IniciarPrograma:/program/RataVostrimal.exe|NOABOUT"));

  Entorn back;
  back.host.finestraRata = 42;
  back.tria(1, 1, Entorn::cel("Rata", QString(), QString(), "<RATA VOSTRIMAL>"));
  EXPECT_TRUE(back.host.hiHa("TancarFinestra:42"));
  EXPECT_TRUE(back.host.Marcat(NomsMenu::EscaneigAutomatic));
}

// With no sound available, the read-line token stops the chain: no link is loaded, reading is not
// switched off and nothing is written.
TEST(Activacio, ReadLineWithoutSoundStops) {
  Entorn e;
  e.host.hiHaSo = false;
  e.tria(1, 1, Entorn::cel("Línia", QString(), "menjar.pla", "<LLEGIR LÍNIA>"));
  EXPECT_EQ(e.host.compta("CarregarDades"), 0);
  EXPECT_FALSE(e.host.hiHa("setLecturaPermesa:0"));
  EXPECT_EQ(e.barra.NumFitxes(), 0);
}

// The "#" link still runs first, so the current board becomes altre.pla before the missing program
// is reported; the main window stays open.
TEST(Activacio, SiblingProgramMissingIsReported) {
  RecordingMessageBoxes boxes;
  Entorn e;
  e.tria(1, 1, Entorn::cel("Orlune", QString(), "altre.pla#", "<ORLUNEVOSTRIMAL>"));
  EXPECT_EQ(e.host.plafo().NomFitxerActual, "/boards/altre.pla");
  EXPECT_EQ(boxes.shown,
            QStringList({"OrluneVostrimal doesn't exists in Vostrimal folder: /program/"}));
  EXPECT_EQ(e.host.compta("TancarFinestraPrincipal"), 0);
}

// The configuration is saved, the sibling program is started with the home board, and only then is
// the main window closed.
TEST(Activacio, SiblingProgramTakesOver) {
  TestSupport::TempFolder folder;
  TestSupport::writeBytes(folder.path("OrluneVostrimal.exe"), "#!/bin/sh\n");
  Entorn e;
  e.host.directoriPrograma = folder.path();
  e.activacio.MenuTornarAOrluneVostrimalClick();
  // The whole recorded list is compared, so no other call may come in between.
  EXPECT_EQ(e.host.crides,
            QStringList({"DesarConfiguracio",
                         "IniciarPrograma:" + QDir(folder.path()).filePath("OrluneVostrimal.exe") +
                             "|/boards/inici.pla",
                         "TancarFinestraPrincipal"}));

  // A sibling program that does not start leaves this one open.
  Entorn failed;
  failed.host.directoriPrograma = folder.path();
  failed.host.programesArrenquen = false;
  failed.activacio.MenuTornarAOrluneVostrimalClick();
  EXPECT_EQ(failed.host.compta("TancarFinestraPrincipal"), 0);

  // A build for this system has no ".exe".
  TestSupport::TempFolder nativeFolder;
  TestSupport::writeBytes(nativeFolder.path("OrluneVostrimal"), "#!/bin/sh\n");
  Entorn native;
  native.host.directoriPrograma = nativeFolder.path();
  native.activacio.MenuTornarAOrluneVostrimalClick();
  EXPECT_TRUE(
      native.host.hiHa("IniciarPrograma:" + QDir(nativeFolder.path()).filePath("OrluneVostrimal") +
                       "|/boards/inici.pla"));
  EXPECT_EQ(native.host.compta("TancarFinestraPrincipal"), 1);
}

// The last line of the text is evaluated, replaced by its result and spoken; the cell itself is
// not written.
TEST(Activacio, CalculateTheLastLineOfTheText) {
  Entorn e;
  e.host.marcats << NomsMenu::MissatgeEscrit;
  e.barra.setText(QStringLiteral("hola\n2+3"), 0);
  e.tria(1, 1, Entorn::cel("=", QString(), QString(), "<CALCULAR>"));
  EXPECT_EQ(e.barra.Text(), "hola\n5");
  EXPECT_TRUE(e.host.hiHa("Calcular:2+3"));
  EXPECT_TRUE(e.host.hiHa("LlegirAsync:5"));
  EXPECT_EQ(e.barra.NumFitxes(), 0);

  // In symbol mode, without a receiving window, nothing is evaluated.
  Entorn symbols;
  symbols.tria(1, 1, Entorn::cel("=", QString(), QString(), "<CALCULAR>"));
  EXPECT_EQ(symbols.host.compta("Calcular"), 0);
}

TEST(Activacio, CalculateInTheReceivingWindow) {
  Entorn e;
  e.host.marcats << NomsMenu::EnviarTeclesAFinestraExterna;
  e.host.portaretalls = QStringLiteral("2+3");
  e.tria(1, 1, Entorn::cel("=", QString(), QString(), "<CALCULAR>"));
  // End and Shift+Home select the line and Ctrl+Insert copies it. The clipboard is then evaluated,
  // the result put on the clipboard, pasted with Shift+Insert, and End moves past it.
  EXPECT_EQ(
      e.host.crides.filter(QRegularExpression("^(Portar|Premer|Esperar|Calcular|Copiar)")),
      QStringList({"PortarFinestraExternaAlDavant", "PremerTecles:End", "PremerTecles:ShiftHome",
                   "EsperarMs:100", "PremerTecles:CtrlInsert", "EsperarMs:1000", "Calcular:2+3",
                   "CopiarAlPortaretalls:5", "EsperarMs:100", "PremerTecles:ShiftInsert",
                   "EsperarMs:100", "PremerTecles:End"}));
}

// --- The write step --------------------------------------------------------------------------

TEST(Activacio, WriteRoutes) {
  // Each case checks which route a choice takes to the receiving window, the return key or the
  // predictor, and what is left in a bar holding "abc" with its cursor at 3.
  struct Cas {
    const char *name;
    QStringList menus;
    const char *sf;
    bool enviaTecla;
    QStringList calls;  // calls of the receiving window, return and predictor
    int fitxes;
    const char *text;
  };
  const QString ext = NomsMenu::EnviarTeclesAFinestraExterna;
  const QString bar = NomsMenu::EscriureElMissatge;
  // With enviaTecla true the key token is sent and the bar keeps "abc"; with false the caption is
  // appended. A message sent to the window leaves the bar emptied.
  const Cas casos[] = {
      {"hidden bar, symbol cell without function: its picture",
       {ext},
       "",
       false,
       {"EnganxarImatge:2,1"},
       0,
       ""},
      {"hidden bar, function: typed", {ext}, "<TAB>", false, {"EnviarTeclaOText:Cel"}, 0, ""},
      {"hidden bar, always-visible cell sends nothing",
       {ext},
       "<SEMPRE VISIBLE>",
       false,
       {},
       0,
       ""},
      {"hidden bar, text mode: typed",
       {ext, NomsMenu::MissatgeEscrit},
       "",
       false,
       {"EnviarTeclaOText:Cel"},
       0,
       ""},
      {"hidden bar, no receiving window: nowhere to write", {}, "", false, {}, 0, ""},
      {"bar, key token sent", {ext, bar}, "<TAB>", true, {"EnviarTecla:<TAB>"}, 1, "abc"},
      {"bar, no key token", {ext, bar}, "", false, {"EnviarTecla:"}, 1, "abcCel"},
      {"bar, message to window, no sending",
       {bar},
       "<MISSATGE A FINESTRA EXTERNA>",
       false,
       {"NetejarCasellesPrediccio"},
       1,
       "abc"},
      {"bar, message to window",
       {ext, bar},
       "<MISSATGE A FINESTRA EXTERNA>",
       false,
       {"EnviarTecla:<MISSATGE A FINESTRA EXTERNA>", "EnviarTeclaOText:abc",
        "NetejarCasellesPrediccio"},
       1,
       ""},
      {"bar, return", {bar}, "<RETURN>", false, {"PremerRetorn"}, 1, "abc"},
      {"bar, predictor",
       {bar, NomsMenu::UtilitzarPredictorDeParaules},
       "",
       false,
       {"RutaPredictor:2,1"},
       1,
       "abc"},
  };
  for (const Cas &cas : casos) {
    Entorn e;
    // The bar item is cleared first, so only cases that list it have a visible bar.
    e.host.marcats.remove(bar);
    for (const QString &m : cas.menus) e.host.marcats << m;
    e.host.enviaTecla = cas.enviaTecla;
    e.barra.setText(QStringLiteral("abc"), 3);
    e.tria(2, 1, Entorn::cel("Cel", QString(), QString(), cas.sf));
    EXPECT_EQ(e.host.crides.filter(
                  QRegularExpression("^(Envia|Enganxar|Netejar|PremerRetorn|RutaPredictor)")),
              cas.calls)
        << cas.name;
    EXPECT_EQ(e.barra.NumFitxes(), cas.fitxes) << cas.name;
    // The text is compared only when the bar holds a fitxa.
    if (cas.fitxes) {
      EXPECT_EQ(e.barra.Text(), QString::fromUtf8(cas.text)) << cas.name;
    }
  }
}

// A second choice arriving while a message is read (during a pause between sounds) passes
// through the guards like any other.
TEST(Activacio, AChoiceDuringAWaitGoesThroughTheGuards) {
  for (const int interval : {0, 1000}) {
    Entorn e;
    e.tria(1, 1, Entorn::cel("A", "a.wav"));
    e.tria(2, 1, Entorn::cel("B", "b.wav"));
    e.activacio.guarda().setIntervalEntreClics(interval);
    e.host.posarCasella(3, 1, Entorn::cel("Hola", "hola"));
    // Moves the clock well past the lockout left by the two trias, so the slot click itself is
    // accepted.
    e.host.ara += 5000;
    e.host.durantEspera = [&](int) { e.activacio.PlafonsSHaClicat(3, 1); };
    e.host.crides.clear();
    e.activacio.PlafonsSHaClicat(1, 0);  // a slot: read the message
    // With a 1000 ms interval the nested click comes within the interval of the slot click and is
    // refused; with 0 it is spoken once.
    EXPECT_EQ(e.host.compta(kLlegirAsync), interval ? 0 : 1) << interval;
    // The message read on to its end either way, and the nested cell joined it in time.
    EXPECT_EQ(e.host.compta("ReproduirWav"), 2) << interval;
  }
}

// --- Shared commands -------------------------------------------------------------------------

TEST(Activacio, SpeakToggleAndItsGuard) {
  // Turning speech off records the glyph change and a scan reset. Choosing a cell with <LLEGIR
  // SIMBOL ACTUAL> turns speaking back on.
  Entorn e;
  e.activacio.MenuParlarClick();
  EXPECT_FALSE(e.host.Marcat(NomsMenu::Parlar));
  EXPECT_EQ(e.host.crides, QStringList({"MostrarGlifParlar:0", "ReiniciarPosicioEscaneig"}));
  e.tria(1, 1, Entorn::cel("x", QString(), QString(), "<LLEGIR SIMBOL ACTUAL>"));
  EXPECT_TRUE(e.host.Marcat(NomsMenu::Parlar));

  // With one click in a row, a second toggle in a row is ignored; another command in between lets
  // the next toggle through.
  Entorn once;
  once.host.marcats << NomsMenu::NomesUnClic;
  once.activacio.MenuParlarClick();
  once.activacio.MenuParlarClick();
  EXPECT_FALSE(once.host.Marcat(NomsMenu::Parlar));
  once.activacio.SpeedButtonImprimirCommand();
  once.activacio.MenuParlarClick();
  EXPECT_TRUE(once.host.Marcat(NomsMenu::Parlar));
}

// Home loads the home board, resets the scan and makes that board's text the undo copy. Previous
// does nothing until a previous board is known.
TEST(Activacio, HomeAndPreviousButtons) {
  Entorn e;
  e.host.textFitxerActual = QStringLiteral("abans");
  e.activacio.SpeedButtonCasaCommand();
  EXPECT_EQ(e.host.crides,
            QStringList({"CarregarDades:/boards/inici.pla", "ReiniciarPosicioEscaneig"}));
  EXPECT_EQ(e.activacio.StringUndo(), "text of /boards/inici.pla");

  e.host.crides.clear();
  e.activacio.SpeedButtonAnteriorClick();
  EXPECT_TRUE(e.host.crides.isEmpty());
  e.host.nomFitxerAnterior = QStringLiteral("/boards/abans.pla");
  e.activacio.SpeedButtonAnteriorClick();
  EXPECT_EQ(e.host.crides, QStringList({"CarregarDades:/boards/abans.pla"}));
}

// While scanning, Home and EditEscriure become scanning clicks; Previous still loads its board.
TEST(Activacio, ButtonsBecomeScanningClicksWhileScanning) {
  Entorn e;
  e.host.marcats << NomsMenu::EscaneigAutomatic;
  e.host.nomFitxerAnterior = QStringLiteral("/boards/abans.pla");
  e.activacio.BotoClicat(Activacio::Boto::Casa);
  e.activacio.BotoClicat(Activacio::Boto::EditEscriure);
  e.activacio.BotoClicat(Activacio::Boto::Anterior);
  EXPECT_EQ(e.host.crides, QStringList({"ClickEnEscaneigAutomatic", "ClickEnEscaneigAutomatic",
                                        "CarregarDades:/boards/abans.pla"}));
}

// Undo() keeps the current text. MenuUndoClick writes the kept text back with a BOM and CR LF line
// ends, keeps the replaced text for the next undo, waits 500 ms and reloads the same path.
TEST(Activacio, UndoSwapsTheBoardFileOneLevel) {
  TestSupport::TempFolder folder;
  const QString path = folder.path("tauler.pla");
  TestSupport::writeBytes(path, "\xEF\xBB\xBF[Grid]\r\nColumns=2\r\n");
  Entorn e;
  e.host.plafo().NomFitxerActual = path;
  e.host.textFitxerActual = QStringLiteral("[Grid]\nColumns=2\n");
  e.activacio.Undo();
  // An edit changes the file and reloads it.
  TestSupport::writeBytes(path, "\xEF\xBB\xBF[Grid]\r\nColumns=3\r\n");
  e.host.textFitxerActual = QStringLiteral("[Grid]\nColumns=3\n");

  e.host.enCarregar = [&](const QString &p) { EXPECT_EQ(p, path); };
  e.activacio.MenuUndoClick();
  EXPECT_EQ(TestSupport::readBytes(path), QByteArray("\xEF\xBB\xBF[Grid]\r\nColumns=2\r\n"));
  EXPECT_EQ(e.activacio.StringUndo(), "[Grid]\nColumns=3\n");
  EXPECT_EQ(e.host.crides.filter(QRegularExpression("^(Esperar|Carregar)")),
            QStringList({"EsperarMs:500", "CarregarDades:" + path}));

  // A second undo brings the edit back.
  e.host.textFitxerActual = QStringLiteral("[Grid]\nColumns=2\n");
  e.activacio.MenuUndoClick();
  EXPECT_EQ(TestSupport::readBytes(path), QByteArray("\xEF\xBB\xBF[Grid]\r\nColumns=3\r\n"));
}

// Without a kept text, or without a board file name, nothing is called.
TEST(Activacio, UndoNeedsAKeptTextAndABoard) {
  Entorn e;
  e.activacio.MenuUndoClick();
  EXPECT_TRUE(e.host.crides.isEmpty());
  e.host.textFitxerActual = QStringLiteral("x");
  e.activacio.Undo();
  e.host.plafo().NomFitxerActual.clear();
  e.activacio.MenuUndoClick();
  EXPECT_TRUE(e.host.crides.isEmpty());
}

// The write fails in a missing folder, so the kept text and the current text stay as they were and
// nothing is reloaded.
TEST(Activacio, UndoThatCannotWriteChangesNothing) {
  Entorn e;
  e.host.plafo().NomFitxerActual = QStringLiteral("/nonexistent-folder/x.pla");
  e.host.textFitxerActual = QStringLiteral("kept");
  e.activacio.Undo();
  e.host.textFitxerActual = QStringLiteral("now");
  e.activacio.MenuUndoClick();
  EXPECT_EQ(e.host.textFitxerActual, "now");
  EXPECT_EQ(e.activacio.StringUndo(), "kept");
  EXPECT_EQ(e.host.compta("CarregarDades"), 0);
}

// The board-option tokens keep their state in the board file and refresh the undo copy.
TEST(Activacio, BoardOptionTokensWriteTheirKey) {
  TestSupport::TempFolder folder;
  const QString path = folder.path("tauler.pla");
  TestSupport::writeBytes(path,
                          "\xEF\xBB\xBF[Grid]\r\nColumns=3\r\nRows=2\r\n\r\n[Menu Options 2]\r\n"
                          "Write only letters or words=0\r\nMenuEscriureTextALlegir=0\r\n");
  Entorn e;
  e.host.plafo().NomFitxerActual = path;
  e.host.textFitxerActual = QStringLiteral("as loaded");
  // Makes the host run the real click handler when the token executes that menu item.
  e.host.handlers[NomsMenu::EscriureTextALlegir] = [&] {
    e.activacio.MenuEscriureTextALlegirClick();
  };
  e.barra.setText(QStringLiteral("abc"), 3);
  e.tria(1, 1, Entorn::cel("Text", QString(), QString(), "<MenuPlaWriteOnlyLettersOrWords>"));
  e.tria(2, 1, Entorn::cel("Llegir", QString(), QString(), "<MenuPlaWriteReadText>"));

  // The two tokens put the bar into text mode, enable erase-last and set both board options.
  EXPECT_TRUE(e.barra.ModeText());
  EXPECT_TRUE(e.barra.Habilitat(TBarraMissatges::Boto::EsborraUltim));
  EXPECT_TRUE(e.host.plafo().WriteOnlyLettersOrWords);
  EXPECT_TRUE(e.host.plafo().MenuEscriureTextALlegir);
  EXPECT_EQ(e.activacio.StringUndo(), "as loaded");
  FitxerIniPla file;
  ASSERT_TRUE(file.ObrirFitxerPla(path));
  // The keys were rewritten in their section while the [Grid] section kept its values.
  EXPECT_TRUE(file.LlegirBoolea("Menu Options 2", "Write only letters or words", false));
  EXPECT_TRUE(file.LlegirBoolea("Menu Options 2", "MenuEscriureTextALlegir", false));
  EXPECT_EQ(file.LlegirEnter("Grid", "Columns", 0), 3);
  EXPECT_EQ(e.barra.NumFitxes(), 0);
}

// A board option whose board file is gone is not saved anywhere, and no file is created for it.
TEST(Activacio, BoardOptionWithAMissingBoardFileWritesNothing) {
  TestSupport::TempFolder folder;
  Entorn e;
  e.host.plafo().NomFitxerActual = folder.path("gone.pla");
  e.host.marcats << NomsMenu::MissatgeEscrit;
  e.activacio.MenuMissatgeEscritClick();
  EXPECT_FALSE(QFile::exists(folder.path("gone.pla")));
}

}  // namespace
