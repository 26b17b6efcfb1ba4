/*
 * Tests the message commands of an activation by running them through an Entorn and checking the
 * calls its recording host logs in crides. Adding menu names to host.marcats picks the mode:
 * reading symbols, reading the text box, or working a receiving window through simulated keys.
 * sortida trims the log to output calls so the comparisons ignore setup calls, while some tests
 * compare the whole log to check the order of timer and scan calls. Other cases cover the Vesk
 * request and answer files polled through timerVesk, the dated log of erased text, and automatic
 * erasing when the bar fills.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include "Entorn.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "activation/NomsMenu.h"
#include "activation/RegistreEscrits.h"

namespace {

// The message's own calls: sound, speech, keys, waits and the clipboard.
QStringList sortida(const HostDeProva &host) {
  // The pattern is anchored at the start, so only calls whose names begin with one of these
  // prefixes remain, in the order they were recorded; "LlegirSync:vull" stays and
  // "DesactivarBloqNum" goes.
  return host.crides.filter(
      QRegularExpression("^(Llegir|Reproduir|EsperarMs|PremerTecles|Portar|AturarSo)"));
}

// Puts each string straight onto the bar as a cell whose caption and read text are that string,
// without choosing it on the board through tria.
void afegir(Entorn &e, const QStringList &reads) {
  for (const QString &read : reads) {
    // An empty read still gets the caption "buit" while its Read stays empty, so the tests can
    // place a symbol that has nothing to say.
    TCasella c = Entorn::cel(read.isEmpty() ? QStringLiteral("buit") : read, read);
    e.barra.AfegirFitxa(c, 1, 1);
  }
}

// In default mode each symbol makes its own call. Words are lowercased and read synchronously with
// a leading braced key such as {clau} removed. .wav and .mp3 names, whatever the case of the
// extension, are played from the board's folder /boards with a 100 ms wait after each. The empty
// cell makes no call.
TEST(LlegirMissatge, OneUtterancePerSymbol) {
  Entorn e;
  // falta.mp3 is marked as missing, and the expected output shows it is still asked for but gets
  // no 100 ms wait after it.
  e.host.mp3QueFalten << QStringLiteral("/boards/falta.mp3");
  e.barra.setMaxFitxes(10);
  afegir(e, {"Vull", "<x>{clau}Aigua", "so.wav", "", "musica.MP3", "falta.mp3"});
  e.activacio.missatge().MenuLlegirMissatgeClick();
  EXPECT_EQ(sortida(e.host),
            QStringList({"LlegirSync:vull", "LlegirSync:<x>aigua", "ReproduirWav:/boards/so.wav,1",
                         "EsperarMs:100", "ReproduirMp3:/boards/musica.MP3,1", "EsperarMs:100",
                         "ReproduirMp3:/boards/falta.mp3,1"}));
  // Whatever the symbols, the command opens with DesactivarBloqNum and ends with
  // ReiniciarPosicioEscaneig.
  EXPECT_EQ(e.host.crides.first(), "DesactivarBloqNum");
  EXPECT_EQ(e.host.crides.last(), "ReiniciarPosicioEscaneig");
}

TEST(LlegirMissatge, OnlySyntheticOrSounds) {
  {
    // A message that starts with a sound plays its sounds and skips its words.
    Entorn e;
    e.host.marcats << NomsMenu::LlegirNomesMissatgesSintetics;
    afegir(e, {"{k}a.wav", "paraula", "b.mp3"});
    e.activacio.missatge().MenuLlegirMissatgeClick();
    EXPECT_EQ(sortida(e.host), QStringList({"ReproduirWav:/boards/a.wav,1", "EsperarMs:100",
                                            "ReproduirMp3:/boards/b.mp3,1", "EsperarMs:100"}));
  }
  {
    Entorn e;
    e.host.marcats << NomsMenu::LlegirNomesMissatgesSintetics;
    // When the first symbol is a word, only words are read, in one synchronous call, each followed
    // by ". " and the empty cell skipped, giving "vull. aigua. ".
    afegir(e, {"Vull", "", "{k}Aigua"});
    e.activacio.missatge().MenuLlegirMissatgeClick();
    EXPECT_EQ(sortida(e.host), QStringList({"LlegirSync:vull. aigua. "}));
  }
  {
    Entorn e;
    // ConcatenarElMissatge drops the separator, so "ca" and "sa" are read as the single word
    // "casa".
    e.host.marcats << NomsMenu::LlegirNomesMissatgesSintetics << NomsMenu::ConcatenarElMissatge;
    afegir(e, {"ca", "sa"});
    e.activacio.missatge().MenuLlegirMissatgeClick();
    EXPECT_EQ(sortida(e.host), QStringList({"LlegirSync:casa"}));
  }
}

// In text mode the symbols are ignored and the text box is read, with its line break turned into a
// space and the text lowercased: "Bon DIA\namics" becomes "bon dia amics". With automatic scanning
// the full log shows the scan timer stopped before the read and started again after it.
TEST(LlegirMissatge, TextModeReadsTheTextBox) {
  Entorn e;
  e.host.marcats << NomsMenu::MissatgeEscrit << NomsMenu::EscaneigAutomatic;
  afegir(e, {"ignored"});
  e.barra.setText(QStringLiteral("Bon DIA\namics"), 0);
  e.activacio.missatge().MenuLlegirMissatgeClick();
  EXPECT_EQ(e.host.crides,
            QStringList({"DesactivarBloqNum", "AturarTimerEscaneig", "LlegirSync:bon dia amics",
                         "IniciarTimerEscaneig", "ReiniciarPosicioEscaneig"}));
}

// With keys going to a receiving window and an empty bar, that window is brought forward, all its
// text is selected and copied with Ctrl+Insert, and after 1000 ms the clipboard text is read
// asynchronously. End then leaves the caret at the end.
TEST(LlegirMissatge, FromTheReceivingWindow) {
  Entorn e;
  e.host.marcats << NomsMenu::EnviarTeclesAFinestraExterna;
  e.host.portaretalls = QStringLiteral("Text de fora");
  e.activacio.missatge().MenuLlegirMissatgeClick();
  EXPECT_EQ(sortida(e.host),
            QStringList({"PortarFinestraExternaAlDavant", "PremerTecles:CtrlHome",
                         "PremerTecles:CtrlShiftEnd", "EsperarMs:100", "PremerTecles:CtrlInsert",
                         "EsperarMs:1000", "LlegirAsync:text de fora", "PremerTecles:End"}));

  // Scanning on our own bar, with text in it: the bar is read.
  Entorn own;
  own.host.marcats << NomsMenu::EnviarTeclesAFinestraExterna;
  // Scanning on the message row, with text in the bar and its commands enabled, makes the bar's
  // own text the one read, with no keys sent.
  own.host.escaneigALaFilaDelMissatge = true;
  own.barra.setText(QStringLiteral("nostre"), 6);
  own.barra.HabilitarComandes(true);
  own.activacio.missatge().MenuLlegirMissatgeClick();
  EXPECT_EQ(sortida(own.host), QStringList({"LlegirAsync:nostre"}));
}

// Without a sound device the command makes no host call at all, not even the opening
// DesactivarBloqNum.
TEST(LlegirMissatge, NothingWithoutASoundDevice) {
  Entorn e;
  e.host.hiHaSo = false;
  afegir(e, {"Vull"});
  e.activacio.missatge().MenuLlegirMissatgeClick();
  EXPECT_TRUE(e.host.crides.isEmpty());
}

TEST(LlegirMissatge, ChoosingASlotInTextModeReadsTheText) {
  Entorn e;
  e.host.marcats << NomsMenu::MissatgeEscrit;
  e.tria(1, 1, Entorn::cel("Hola", QString()));
  // Clearing the log after the first choice leaves only the calls made by the click at (1, 0),
  // which is expected to read the text aloud in lowercase.
  e.host.crides.clear();
  e.activacio.PlafonsSHaClicat(1, 0);
  EXPECT_TRUE(e.host.hiHa("LlegirAsync:hola"));
}

// With Vesk set, reading writes a request to vesk.txt in the program folder instead of speaking.
// Each symbol adds its part followed by "/", and the line ends with CRLF. "{jo}Jo" gives "{jo}",
// "aigua" goes whole, "a{b}c" gives "a{b", and the empty cell adds nothing.
TEST(Expansio, RequestAndAnswerFiles) {
  TestSupport::TempFolder folder;
  Entorn e;
  e.host.directoriPrograma = folder.path();
  e.host.marcats << NomsMenu::Vesk;
  afegir(e, {"{jo}Jo", "", "{voler}vull", "aigua", "a{b}c"});
  e.activacio.missatge().MenuLlegirMissatgeClick();
  EXPECT_EQ(TestSupport::readBytes(folder.path("vesk.txt")), "{jo}/{voler}/aigua/a{b/\r\n");
  // A 500 ms timer is left running to poll for the answer.
  EXPECT_TRUE(e.timerVesk.isActive());
  EXPECT_EQ(e.timerVesk.interval(), 500);
  EXPECT_EQ(e.host.compta("LlegirSync"), 0);

  e.activacio.missatge().TimerVeskTimer();
  EXPECT_TRUE(e.timerVesk.isActive());  // no answer yet
  TestSupport::writeBytes(folder.path("jocomunico.txt"), "Jo vull AIGUA.\r\n");
  // Once jocomunico.txt exists, a tick uses it up: the file is deleted, the timer stops, the title
  // shows the answer as written, and a lowercased copy is read asynchronously.
  e.activacio.missatge().TimerVeskTimer();
  EXPECT_FALSE(e.timerVesk.isActive());
  EXPECT_FALSE(QFile::exists(folder.path("jocomunico.txt")));
  EXPECT_TRUE(e.host.hiHa("setTitol:Jo vull AIGUA."));
  EXPECT_TRUE(e.host.hiHa("LlegirAsync:jo vull aigua."));

  // The button "Esborrar" stops waiting.
  e.activacio.missatge().MenuLlegirMissatgeClick();
  // A new read starts waiting again, and the Esborrar button ends that wait.
  e.activacio.BotoClicat(Activacio::Boto::Esborrar);
  EXPECT_FALSE(e.timerVesk.isActive());
}

TEST(LlegirUltimaParaula, EveryMode) {
  {
    Entorn e;
    e.host.marcats << NomsMenu::MissatgeEscrit;
    // The caret starts at 2, but the last word "món " is read with its trailing space, and the
    // caret is then moved to the end at 9.
    e.barra.setText(QStringLiteral("Hola Món "), 2);
    e.activacio.missatge().SpeedButtonLlegirUltimaParaulaCommand();
    EXPECT_EQ(sortida(e.host), QStringList({"LlegirAsync:món "}));
    EXPECT_EQ(e.barra.PosicioCursor(), 9);
  }
  {
    Entorn e;
    e.host.marcats << NomsMenu::EnviarTeclesAFinestraExterna;
    e.host.portaretalls = QStringLiteral("Paraula");
    e.activacio.missatge().SpeedButtonLlegirUltimaParaulaCommand();
    // Shift+Ctrl+Left from the end selects the receiving window's last word, which is copied and
    // read from the clipboard in the same way as a whole message.
    EXPECT_EQ(sortida(e.host),
              QStringList({"PortarFinestraExternaAlDavant", "PremerTecles:End",
                           "PremerTecles:ShiftCtrlLeft", "EsperarMs:100", "PremerTecles:CtrlInsert",
                           "EsperarMs:1000", "LlegirAsync:paraula", "PremerTecles:End"}));
  }
  {
    Entorn e;
    afegir(e, {"hola", "{k}<v>so.wav"});
    e.activacio.missatge().SpeedButtonLlegirUltimaParaulaCommand();
    // Only the last symbol counts. Any sound is stopped first, the {k} and <v> prefixes are
    // removed from the name, and the file is played with 0 where full reading passes 1.
    EXPECT_EQ(sortida(e.host), QStringList({"AturarSo", "ReproduirWav:/boards/so.wav,0"}));
  }
  {
    Entorn mute;
    // With Parlar removed, even a plain word makes no output call.
    mute.host.marcats.remove(NomsMenu::Parlar);
    afegir(mute, {"hola"});
    mute.activacio.missatge().SpeedButtonLlegirUltimaParaulaCommand();
    EXPECT_TRUE(sortida(mute.host).isEmpty());
  }
}

TEST(Esborrar, LastLetterOrSymbol) {
  Entorn e;
  afegir(e, {"a"});
  e.activacio.missatge().SpeedButtonEsborraUltimCommand();
  e.activacio.missatge().SpeedButtonEsborraUltimCommand();
  EXPECT_EQ(e.barra.NumFitxes(), 0);
  // The second press on an empty bar still resets the predictor with 0.
  EXPECT_EQ(e.host.crides.filter("ReiniciarParaulaPredictor"),
            QStringList({"ReiniciarParaulaPredictor:0", "ReiniciarParaulaPredictor:0"}));

  Entorn text;
  text.host.marcats << NomsMenu::MissatgeEscrit;
  afegir(text, {"a"});
  text.barra.setText(QStringLiteral("Hola"), 0);
  text.activacio.missatge().SpeedButtonEsborraUltimCommand();
  // In text mode only the last character of the text is removed, and the symbol stays on the bar.
  EXPECT_EQ(text.barra.Text(), "Hol");
  EXPECT_EQ(text.barra.NumFitxes(), 1);

  Entorn ext;
  ext.host.marcats << NomsMenu::EnviarTeclesAFinestraExterna;
  ext.activacio.missatge().SpeedButtonEsborraUltimCommand();
  EXPECT_EQ(sortida(ext.host),
            QStringList({"PortarFinestraExternaAlDavant", "PremerTecles:Backspace"}));
}

TEST(Esborrar, LastWord) {
  Entorn text;
  text.host.marcats << NomsMenu::MissatgeEscrit;
  text.barra.setText(QStringLiteral("Bon dia"), 0);
  text.activacio.missatge().SpeedButtonEsborrarUltimaParaulaCommand();
  // Erasing the last word keeps the space before it, so "Bon dia" becomes "Bon " with the caret at
  // its end, 4.
  EXPECT_EQ(text.barra.Text(), "Bon ");
  EXPECT_EQ(text.barra.PosicioCursor(), 4);

  Entorn ext;
  ext.host.marcats << NomsMenu::EnviarTeclesAFinestraExterna;
  ext.activacio.missatge().SpeedButtonEsborrarUltimaParaulaCommand();
  // In the receiving window the last word is selected with Shift+Ctrl+Left and removed with
  // Delete, with waits between the steps.
  EXPECT_EQ(sortida(ext.host), QStringList({"PortarFinestraExternaAlDavant", "EsperarMs:100",
                                            "PremerTecles:ShiftCtrlLeft", "EsperarMs:100",
                                            "PremerTecles:Delete", "EsperarMs:0"}));
}

TEST(Esborrar, EverythingClearsTheReceivingWindowWhenTheBarIsEmpty) {
  Entorn e;
  e.host.marcats << NomsMenu::EnviarTeclesAFinestraExterna;
  e.activacio.missatge().MenuEsborrarMissatgeClick();
  EXPECT_EQ(sortida(e.host),
            QStringList({"PortarFinestraExternaAlDavant", "PremerTecles:CtrlHome",
                         "PremerTecles:CtrlShiftEnd", "EsperarMs:100", "PremerTecles:Delete"}));
  // Clearing everything resets the predictor with 1, where removing one item passes 0.
  EXPECT_TRUE(e.host.hiHa("ReiniciarParaulaPredictor:1"));

  Entorn full;
  full.host.marcats << NomsMenu::EnviarTeclesAFinestraExterna;
  // When the bar holds text, only the bar is cleared and no keys reach the receiving window.
  full.barra.setText(QStringLiteral("x"), 1);
  full.activacio.missatge().MenuEsborrarMissatgeClick();
  EXPECT_TRUE(sortida(full.host).isEmpty());
  EXPECT_TRUE(full.barra.Text().isEmpty());
}

TEST(Esborrar, TheLogKeepsWhatWasWritten) {
  TestSupport::TempFolder folder;
  Entorn e;
  e.host.directoriPrograma = folder.path();
  e.host.marcats << NomsMenu::DesarArxiuTextLoEscrit;
  e.barra.setText(QStringLiteral("Bon dia\namics"), 0);
  e.activacio.missatge().MenuEsborrarMissatgeClick();
  e.activacio.missatge().MenuEsborrarMissatgeClick();  // empty: nothing logged
  e.barra.setText(QStringLiteral("Adéu"), 0);
  e.activacio.missatge().MenuEsborrarMissatgeClick();

  const QString log = QString::fromUtf8(TestSupport::readBytes(folder.path("Escritos_Brisol.txt")));
  // Each entry is a "date - time" line followed by the text with its line breaks written as CRLF,
  // and entries are separated by one blank line.
  const QRegularExpression entry(
      "^[^\r\n]+ - [^\r\n]+\r\nBon dia\r\namics\r\n\r\n[^\r\n]+ - [^\r\n]+\r\nAdéu\r\n$");
  EXPECT_TRUE(entry.match(log).hasMatch()) << log.toStdString();

  Entorn off;
  off.host.directoriPrograma = folder.path();
  off.barra.setText(QStringLiteral("no"), 0);
  off.activacio.missatge().MenuEsborrarMissatgeClick();
  // Without DesarArxiuTextLoEscrit, erasing leaves the log byte for byte as it was.
  EXPECT_EQ(QString::fromUtf8(TestSupport::readBytes(folder.path("Escritos_Brisol.txt"))), log);
}

TEST(RegistreEscrits, EntryFormatAndWhereItGoes) {
  TestSupport::TempFolder folder;
  const QDateTime moment(QDate(2026, 3, 4), QTime(9, 5));
  // The stamp uses the system locale's short date and time formats, so the expected text matches
  // on any locale.
  const QLocale locale = QLocale::system();
  const QString stamp = locale.toString(moment.date(), QLocale::ShortFormat) + " - " +
                        locale.toString(moment.time(), QLocale::ShortFormat);

  // A log written on Windows (ANSI, no final line break) is continued.
  TestSupport::writeBytes(folder.path("Escritos_Brisol.txt"), "abans\xe9");
  // The existing log has no final line break, so the new entry is expected after CRLF CRLF: one
  // ends the old line and one leaves a blank line.
  RegistreEscrits registre(folder.path(), folder.path("alt"));
  EXPECT_TRUE(registre.Afegir(QStringLiteral("u\ndos"), moment));
  EXPECT_EQ(QString::fromUtf8(TestSupport::readBytes(folder.path("Escritos_Brisol.txt"))),
            "abansé\r\n\r\n" + stamp + "\r\nu\r\ndos\r\n");

  // A program folder that cannot be written sends the log to the other folder.
  RegistreEscrits elsewhere(folder.path("missing/folder"), folder.path("alt"));
  // A program folder that does not exist sends the path to the other folder. The new file there
  // starts straight with the stamp, with no blank line before it.
  EXPECT_EQ(elsewhere.cami(), folder.path("alt/Escritos_Brisol.txt"));
  EXPECT_TRUE(elsewhere.Afegir(QStringLiteral("x"), moment));
  EXPECT_EQ(QString::fromUtf8(TestSupport::readBytes(folder.path("alt/Escritos_Brisol.txt"))),
            stamp + "\r\nx\r\n");
}

TEST(RegistreEscrits, AReadOnlyProgramFolderKeepsItsLogElsewhere) {
  TestSupport::TempFolder folder;
  QDir().mkpath(folder.path("program"));
  ReadOnlyFolder readOnly(folder.path("program"));
  // The test is skipped, not failed, where permissions cannot stop writes, for example when
  // running with administrator rights.
  if (!readOnly.effective()) GTEST_SKIP() << "this file system cannot refuse writes here";
  RegistreEscrits registre(folder.path("program"), folder.path("data"));
  // Afegir still reports success because the entry went to the data folder.
  EXPECT_TRUE(registre.Afegir(QStringLiteral("Hola")));
  EXPECT_FALSE(QFile::exists(folder.path("program/Escritos_Brisol.txt")));
  EXPECT_TRUE(
      TestSupport::readBytes(folder.path("data/Escritos_Brisol.txt")).endsWith("\r\nHola\r\n"));
}

TEST(Afegir, AutomaticEraseWhenFull) {
  Entorn e;
  e.host.marcats << NomsMenu::BorrarAutomaticamentBarraMissatges;
  // The bar holds six symbols. With automatic erasing, the seventh choice clears the full bar and
  // the text box, and it becomes the only symbol, "7".
  for (int i = 1; i <= 7; ++i) e.tria(1, 1, Entorn::cel(QString::number(i), QString::number(i)));
  EXPECT_EQ(e.barra.NumFitxes(), 1);
  EXPECT_EQ(e.barra.Fitxa(1).Caption, "7");
  // The seventh cell's text reached the text box before the full bar was erased with it.
  EXPECT_TRUE(e.barra.Text().isEmpty());

  Entorn off;
  for (int i = 1; i <= 7; ++i) off.tria(1, 1, Entorn::cel(QString::number(i), QString::number(i)));
  // Without the option the seventh symbol is dropped and "6" stays last.
  EXPECT_EQ(off.barra.NumFitxes(), 6);
  EXPECT_EQ(off.barra.Fitxa(6).Caption, "6");
  EXPECT_EQ(off.barra.Text(), "1234567");  // the text box still receives text

  // Text mode never erases the hidden symbols.
  Entorn text;
  text.host.marcats << NomsMenu::BorrarAutomaticamentBarraMissatges << NomsMenu::MissatgeEscrit;
  // These cells have no read text, so their captions fill the text box.
  for (int i = 1; i <= 7; ++i) text.tria(1, 1, Entorn::cel(QString::number(i)));
  EXPECT_EQ(text.barra.NumFitxes(), 6);
  EXPECT_EQ(text.barra.Text(), "1234567");
}

TEST(Afegir, TextOfTheCell) {
  Entorn e;
  e.tria(1, 1, Entorn::cel("A", "lletra a"));
  // The special function <space> writes a space rather than the caption "Espai".
  e.tria(2, 1, Entorn::cel("Espai", "espai", QString(), "<space>"));
  e.host.marcats << NomsMenu::EscriureTextALlegir;
  // With EscriureTextALlegir the read text "be" is written instead of the caption "B". All three
  // cells still become symbols.
  e.tria(3, 1, Entorn::cel("B", "be"));
  EXPECT_EQ(e.barra.Text(), "A be");
  EXPECT_EQ(e.barra.NumFitxes(), 3);
}

TEST(Afegir, EnablesTheMessageCommands) {
  using B = TBarraMissatges::Boto;
  Entorn e;
  e.host.hiHaSo = false;
  e.tria(1, 1, Entorn::cel("A"));
  EXPECT_TRUE(e.barra.Habilitat(B::EsborraUltim));
  EXPECT_TRUE(e.barra.Habilitat(B::MenuEsborrarMissatge));
  // Reading stays disabled without a sound device even though there is a symbol to read.
  EXPECT_FALSE(e.barra.Habilitat(B::Llegir));

  e.host.marcats << NomsMenu::DesactivarImprimir;
  // Running the command with its menu name marked disables the print button.
  e.activacio.missatge().MenuDesactivarBotoClick(NomsMenu::DesactivarImprimir);
  EXPECT_FALSE(e.barra.Habilitat(B::Imprimir));
}

TEST(LlegirLinia, CaretLineOrWholeMessage) {
  Entorn e;
  e.host.marcats << NomsMenu::MissatgeEscrit;
  // Caret 10 is inside the second line, since "primera\n" takes 8 characters. Only that line is
  // read, and the caret does not move.
  e.barra.setText(QStringLiteral("primera\nSegona línia\ntercera"), 10);
  e.tria(1, 1, Entorn::cel("Línia", QString(), QString(), "<LLEGIR LINIA>"));
  EXPECT_TRUE(e.host.hiHa("LlegirAsync:segona línia"));
  EXPECT_EQ(e.barra.PosicioCursor(), 10);

  Entorn symbols;
  afegir(symbols, {"Vull"});
  // The function is also recognised with an accented Í. In symbol mode it reads the whole message
  // synchronously.
  symbols.tria(1, 1, Entorn::cel("Línia", QString(), QString(), "<LLEGIR LÍNIA>"));
  EXPECT_TRUE(symbols.host.hiHa("LlegirSync:vull"));
}

}  // namespace
