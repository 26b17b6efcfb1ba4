// The offering rules: inline completion, prediction cells, spoken rounds with the switch
// window, separators, and adding to the dictionary.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <functional>

#include "TestSupport.h"
#include "board/TPlafo.h"
#include "prediction/LlistaDiccionari.h"
#include "prediction/Predictor.h"

namespace {

// Menu names that the host reports as checked through Marcat; each test turns a mode on by adding
// one of them to marcats: kCaselles fills the prediction cells, kAuditiu runs spoken rounds,
// kExtern sends the chosen word to the receiving window.
const QString kCaselles = QStringLiteral("MenuPosarLaParaulaSuggeridaEnLaCasella");
const QString kAuditiu = QStringLiteral("MenuEscaneigAuditiu");
const QString kExtern = QStringLiteral("MenuEnviarTeclesAFinestraExterna");

// Records each call the predictor makes on its host so tests can check what was shown, sent,
// spoken and waited; the text box is a plain CaixaText the predictor reads and replaces, and the
// push button is simulated by polsat and visible.
class HostProva : public HostPredictor {
 public:
  TPlafo &plafo() override { return plafo_; }
  void MostrarCaptions() override { ++mostrades; }
  CaixaText Caixa() const override { return caixa; }
  void setCaixa(const CaixaText &c) override { caixa = c; }
  bool Marcat(const QString &menu) const override { return marcats.contains(menu); }
  void EnviarTeclaOText(const TCasella &, const QString &text) override { enviats << text; }
  void Parlar(const QString &text) override { parlats << text; }
  // Every wait is logged. The press happens inside a wait only when exactly premerDespres words
  // have been spoken and the button is visible: with 2 it lands while the second word is offered,
  // and with 0 it lands in a wait before any word.
  void EsperarMs(int ms) override {
    esperes << ms;
    // What the user does during the wait: a press after `premerDespres` words.
    if (premerDespres >= 0 && parlats.size() == premerDespres && visible) {
      // Hiding the button on the press keeps any later wait from pressing again, since the
      // condition needs visible.
      polsat = true;
      visible = false;
    }
  }
  // Each showing starts unpressed and visible; mostrat counts showings so a test can check that
  // one button served a whole round.
  void MostrarPulsador() override {
    polsat = false;
    visible = true;
    ++mostrat;
  }
  bool PulsadorPolsat() const override { return polsat; }
  void TancarPulsador() override { visible = false; }

  TPlafo plafo_;
  CaixaText caixa;
  QSet<QString> marcats;
  int mostrades = 0;
  QStringList enviats, parlats;
  QList<int> esperes;
  // Number of spoken words at which the simulated press happens; -1 never presses.
  int premerDespres = -1;
  bool polsat = false, visible = false;
  int mostrat = 0;
};

// Builds a 3x3 board and a small dictionary around a fresh host and predictor; predictor is built
// from host, so host must stay declared above predictor because members initialise in declaration
// order.
struct Entorn {
  Entorn() : predictor(host) {
    host.plafo_.Columns = 3;
    host.plafo_.Rows = 3;
    // Letters in column 1; prediction cells down column 3.
    const char *letters[] = {"h", "o", "l"};
    for (int row = 1; row <= 3; ++row) {
      host.plafo_.casella(1, row).Caption = QString::fromUtf8(letters[row - 1]);
      TCasella &p = host.plafo_.casella(3, row);
      // Two spellings, one in lower case, so the tests check that both mark a prediction cell:
      // (3,2) is chosen and cleared like the others.
      p.SpecialFunction = row == 2 ? QStringLiteral("<espai de prediccio>")
                                   : QStringLiteral("<ESPAI DE PREDICCIÓ>");
      // Prediction cells start as a single space, the same blank that clearing puts back.
      p.Caption = QStringLiteral(" ");
    }
    // Column 2 holds the separators, a space at row 1 and a comma at row 2; (2,3) is set only by
    // the test that needs a cell without caption.
    host.plafo_.casella(2, 1).Caption = QStringLiteral(" ");
    host.plafo_.casella(2, 2).Caption = QStringLiteral(",");
    // Lines are a word with an optional |count. Matching is case-sensitive, so "Hola" is found
    // only from a capital H. "zebra" gives the z test its one near miss.
    EXPECT_TRUE(predictor.diccionari().CarregarLinies(
        {"Hola|3", "hola|9", "holanda", "home", "hora|2", "zebra"}));
  }
  // Simulates choosing the cell at (column, row) by routing it through the predictor.
  void tria(int column, int row) { predictor.RutaPredictor(column, row); }
  // Sets the box text with caret and anchor both at the end, so nothing is selected, as if the
  // text had just been typed.
  void escriu(const QString &text) {
    host.caixa = CaixaText{text, int(text.size()), int(text.size())};
  }
  // The selection runs from the smaller of caret and anchor: text "hola" with caret 1 and anchor 4
  // gives mid(1, 3) = "ola".
  QString seleccio() const {
    const CaixaText &c = host.caixa;
    return c.text.mid(qMin(c.cursor, c.ancora), qAbs(c.cursor - c.ancora));
  }
  QStringList captionsPrediccio() {
    return {host.plafo_.casella(3, 1).Caption, host.plafo_.casella(3, 2).Caption,
            host.plafo_.casella(3, 3).Caption};
  }
  HostProva host;
  Predictor predictor;
};

}  // namespace

// Choosing "h" in an empty box writes the first match with the caret after the typed letter and
// the untyped rest selected, so the next letter overwrites that selection.
TEST(Predictor, InlineCompletionSelectsTheRestOfTheFirstMatch) {
  Entorn e;
  e.tria(1, 1);  // "h"
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("hola"));
  EXPECT_EQ(e.host.caixa.cursor, 1);  // the caret stands after the typed letters
  EXPECT_EQ(e.seleccio(), QStringLiteral("ola"));
  EXPECT_TRUE(e.predictor.HeTrobatParaulaEnPredictor());
  // The next letter replaces the completion and completes again.
  e.tria(1, 2);  // "o"
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("hola"));
  EXPECT_EQ(e.seleccio(), QStringLiteral("la"));
  e.tria(1, 3);  // "l"
  EXPECT_EQ(e.seleccio(), QStringLiteral("a"));
}

// Each case types `before` and then chooses "o"; the word being completed starts after a space,
// comma, period, semicolon, apostrophe, quote, question mark or newline.
TEST(Predictor, TheWordStartsAfterTheLastSeparatorOfTheCaretsLine) {
  struct Case {
    const char *before;
    const char *after;  // after choosing "o"
    const char *selected;
  };
  const Case cases[] = {
      {"h", "hola", "la"},
      {"vull h", "vull hola", "la"},
      {"si,h", "si,hola", "la"},
      {"si.h", "si.hola", "la"},
      {"si;h", "si;hola", "la"},
      {"l'h", "l'hola", "la"},
      {"\"h", "\"hola", "la"},
      {"que?h", "que?hola", "la"},
      {"primera\nh", "primera\nhola", "la"},
      {"xh", "xho", ""},    // "xho" matches nothing: the letter is written as it is
      {"H", "Hola", "la"},  // exact matching: the capital finds "Hola", not "hola"
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.before);
    Entorn e;
    e.escriu(QString::fromUtf8(c.before));
    // (1,2) is the letter "o".
    e.tria(1, 2);
    EXPECT_EQ(e.host.caixa.text, QString::fromUtf8(c.after));
    EXPECT_EQ(e.seleccio(), QString::fromUtf8(c.selected));
  }
}

// "zo" matches no word: caret and anchor both stay at 2, and the predictor reports no found word
// and an empty current word.
TEST(Predictor, NoMatchWritesTheLetterAndLeavesTheWordPending) {
  Entorn e;
  e.escriu(QStringLiteral("z"));
  e.tria(1, 2);  // "zo"
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("zo"));
  EXPECT_EQ(e.host.caixa.cursor, 2);
  EXPECT_EQ(e.host.caixa.ancora, 2);
  EXPECT_FALSE(e.predictor.HeTrobatParaulaEnPredictor());
  EXPECT_TRUE(e.predictor.ParaulaPredictor().isEmpty());
}

TEST(Predictor, ASeparatorDropsTheCompletionAndKeepsTheTypedLetters) {
  // Row 1 of column 2 is the space and row 2 the comma; either one drops the selected "la" and is
  // appended after "ho".
  for (int row : {1, 2}) {
    Entorn e;
    e.tria(1, 1);
    e.tria(1, 2);
    ASSERT_EQ(e.seleccio(), QStringLiteral("la"));
    e.tria(2, row);
    EXPECT_EQ(e.host.caixa.text, row == 1 ? QStringLiteral("ho ") : QStringLiteral("ho,"));
    EXPECT_EQ(e.seleccio(), QString());
    // The flag is true again, as at the word starts checked by
    // SwitchingThePredictorOnLooksAtTheCaret.
    EXPECT_TRUE(e.predictor.HeTrobatParaulaEnPredictor());
  }
}

// After a space, a cell whose caption is empty writes nothing and selects nothing.
TEST(Predictor, ACellWithoutCaptionAtAWordsStartProposesNothing) {
  Entorn e;
  e.host.plafo_.casella(2, 3).Caption.clear();
  e.escriu(QStringLiteral("vull "));
  e.tria(2, 3);
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("vull "));
  EXPECT_EQ(e.seleccio(), QString());
}

// With kCaselles checked, the letter is written with no inline completion and the matches fill the
// prediction cells, each with a trailing space.
TEST(Predictor, PredictionCellsTakeTheMatchingWordsInColumnOrder) {
  Entorn e;
  e.host.marcats << kCaselles;
  e.escriu(QStringLiteral("h"));
  e.tria(1, 2);                                        // "ho": hola, holanda, home, hora
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("ho"));  // the letter is written as usual
  EXPECT_EQ(e.captionsPrediccio(), (QStringList{"hola ", "holanda ", "home "}));
  EXPECT_EQ(e.host.mostrades, 1);  // one showing for all the proposals
  // Fewer matches than cells: the rest keep the blank they were cleared to.
  e.tria(1, 3);  // "hol": hola, holanda, then "home" no longer matches
  EXPECT_EQ(e.captionsPrediccio(), (QStringList{"hola ", "holanda ", " "}));
}

// Choosing (3,2) replaces the typed "h" plus "o" with "holanda " and blanks every prediction cell.
TEST(Predictor, ChoosingAPredictionCellReplacesTheTypedLetters) {
  Entorn e;
  e.host.marcats << kCaselles;
  e.escriu(QStringLiteral("vull h"));
  e.tria(1, 2);
  e.tria(3, 2);  // "holanda "
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("vull holanda "));
  EXPECT_EQ(e.captionsPrediccio(), (QStringList{" ", " ", " "}));
  EXPECT_TRUE(e.predictor.HeTrobatParaulaEnPredictor());
  // A prediction cell left blank only adds a blank.
  e.tria(3, 1);
  // Two spaces: the one that ends "holanda " and the blank from the cell.
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("vull holanda  "));
}

// With kExtern also checked, the word goes out through EnviarTeclaOText instead of into the box,
// and the typed letters are removed from the box.
TEST(Predictor, APredictionCellIsTypedIntoTheReceivingWindowAndTheBoxEmptied) {
  Entorn e;
  e.host.marcats << kCaselles << kExtern;
  e.escriu(QStringLiteral("h"));
  e.tria(1, 2);
  e.tria(3, 1);
  EXPECT_EQ(e.host.enviats, QStringList{"hola "});
  EXPECT_EQ(e.host.caixa.text, QString());
}

// With kAuditiu checked, the matches are spoken one by one with a single button shown; a press
// while "holanda" is spoken writes it with a trailing space, puts the caret at the end and closes
// the button.
TEST(Predictor, SpokenRoundsTakeTheWordBeingSpoken) {
  Entorn e;
  e.host.marcats << kAuditiu;
  e.escriu(QStringLiteral("vull h"));
  e.host.premerDespres = 2;  // pressed while "holanda" is spoken
  e.tria(1, 2);
  EXPECT_EQ(e.host.mostrat, 1);
  EXPECT_EQ(e.host.parlats, (QStringList{"hola", "holanda"}));
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("vull holanda "));
  EXPECT_EQ(e.host.caixa.cursor, e.host.caixa.text.size());
  EXPECT_FALSE(e.host.visible);
  EXPECT_TRUE(e.predictor.HeTrobatParaulaEnPredictor());
  // The first logged wait is 2000 ms, and the round makes at least three waits.
  EXPECT_TRUE(e.host.esperes.size() >= 3 && e.host.esperes.first() == 2000);
}

// Without a press, both matches of "hol" are spoken, the button is closed and the letter is
// written as if nothing had matched.
TEST(Predictor, SpokenRoundsEndWithTheMatchingWords) {
  Entorn e;
  e.host.marcats << kAuditiu;
  e.escriu(QStringLiteral("ho"));
  e.tria(1, 3);  // "hol": hola, holanda
  EXPECT_EQ(e.host.parlats, (QStringList{"hola", "holanda"}));
  EXPECT_FALSE(e.host.visible);
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("hol"));  // nothing taken: the letter is written
  EXPECT_FALSE(e.predictor.HeTrobatParaulaEnPredictor());
}

// premerDespres 0 presses in the first wait, before any word is spoken, so only the letter is
// written.
TEST(Predictor, APressBeforeAnyWordTakesNothing) {
  Entorn e;
  e.host.marcats << kAuditiu;
  e.host.premerDespres = 0;
  e.tria(1, 1);
  EXPECT_TRUE(e.host.parlats.isEmpty());
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("h"));
}

// Fifteen "ha" words all match "h". Run -1 never presses and run 10 presses during the tenth word;
// either way only ten words are spoken.
TEST(Predictor, SpokenRoundsStopAfterTenWordsAndAPressOnTheTenthCounts) {
  for (int press : {-1, 10}) {
    SCOPED_TRACE(press);
    Entorn e;
    QStringList many;
    // Two-digit zero padding names them ha00 to ha14, and the tenth one expected is ha09.
    for (int i = 0; i < 15; ++i) many << QStringLiteral("ha%1").arg(i, 2, 10, QChar(u'0'));
    ASSERT_TRUE(e.predictor.diccionari().CarregarLinies(many));
    e.host.marcats << kAuditiu;
    e.host.premerDespres = press;
    e.tria(1, 1);
    EXPECT_EQ(e.host.parlats.size(), 10);
    EXPECT_FALSE(e.host.visible);
    EXPECT_EQ(e.host.caixa.text, press < 0 ? QStringLiteral("h") : QStringLiteral("ha09 "));
  }
}

// Clearing blanks only the prediction cells and calls MostrarCaptions once; a second clear finds
// every cell already blank and shows nothing.
TEST(Predictor, ClearingTouchesOnlyPredictionCells) {
  Entorn e;
  e.host.plafo_.casella(3, 1).Caption = QStringLiteral("hola ");
  e.predictor.NetejarCasellesPrediccio();
  EXPECT_EQ(e.captionsPrediccio(), (QStringList{" ", " ", " "}));
  EXPECT_EQ(e.host.plafo_.casella(1, 1).Caption, QStringLiteral("h"));
  EXPECT_EQ(e.host.mostrades, 1);  // shown together
  e.predictor.NetejarCasellesPrediccio();
  EXPECT_EQ(e.host.mostrades, 1);  // nothing changed, nothing to show
}

// ReiniciarSegonsCursor sets the found flag from what comes before the caret. It is true at the
// very start or after a space or comma, and false inside a word or after "?".
TEST(Predictor, SwitchingThePredictorOnLooksAtTheCaret) {
  struct Case {
    const char *text;
    int cursor;
    bool heTrobat;
  };
  const Case cases[] = {{"", 0, true},      {"hola", 0, true},  {"hola ", 5, true},
                        {"hola,", 5, true}, {"hola", 4, false}, {"hola?", 5, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Entorn e;
    e.host.caixa = CaixaText{QString::fromUtf8(c.text), c.cursor, c.cursor};
    e.predictor.ReiniciarSegonsCursor();
    EXPECT_EQ(e.predictor.HeTrobatParaulaEnPredictor(), c.heTrobat);
  }
}

// Adding "Hostal" rewrites the fixture with CRLF lines and keeps the |n counts. "Hostal" is sorted
// in after "hora", so the order ignores letter case. The dictionary is then reloaded from the same
// path with six words.
TEST(Predictor, AddingToTheDictionarySortsWritesAndReloads) {
  TestSupport::TempFolder folder;
  const QString path = folder.copyFixture(QStringLiteral("prediction/ansi.dic"));
  Entorn e;
  ASSERT_TRUE(e.predictor.CarregarDiccionari(path));
  e.escriu(QStringLiteral("Hostal"));
  ASSERT_TRUE(e.predictor.AfegirAlDiccionari());
  const QByteArray bytes = TestSupport::readBytes(path);
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_EQ(QString::fromUtf8(bytes.mid(3)),
            QStringLiteral("camió|3\r\ncançó|12\r\nhola\r\nholanda|1\r\nhora\r\nHostal\r\n"));
  EXPECT_EQ(e.predictor.diccionari().NumParaules(), 6);
  EXPECT_EQ(e.predictor.diccionari().Buscar(QStringLiteral("Host")), 5);
  EXPECT_EQ(e.predictor.diccionari().Fitxer(), path);
}

// Text holding the | separator, empty text or only blanks is refused; the file stays byte-for-byte
// the same and the dictionary stays loaded. With no dictionary loaded, adding is refused as well.
TEST(Predictor, AddingTextThatWouldBreakTheFileWritesNothing) {
  TestSupport::TempFolder folder;
  const QString path = folder.copyFixture(QStringLiteral("prediction/ansi.dic"));
  const QByteArray before = TestSupport::readBytes(path);
  for (const char *text : {"hola|molt", "", "   "}) {
    Entorn e;
    ASSERT_TRUE(e.predictor.CarregarDiccionari(path));
    e.escriu(QString::fromUtf8(text));
    EXPECT_FALSE(e.predictor.AfegirAlDiccionari());
    EXPECT_EQ(TestSupport::readBytes(path), before);
    EXPECT_TRUE(e.predictor.HiHaCarregatUnDiccionari());
  }
  Entorn e;  // nothing loaded: nothing happens
  e.escriu(QStringLiteral("hola"));
  EXPECT_FALSE(e.predictor.AfegirAlDiccionari());
}

// The words stay in memory after the file is deleted: "h" still completes to "hola", and adding
// writes a new file with the five loaded words plus "hostal".
TEST(Predictor, ADictionaryRemovedWhileLoadedKeepsPredictingAndIsWrittenWholeOnAdding) {
  TestSupport::TempFolder folder;
  const QString path = folder.copyFixture(QStringLiteral("prediction/ansi.dic"));
  Entorn e;
  ASSERT_TRUE(e.predictor.CarregarDiccionari(path));
  ASSERT_TRUE(QFile::remove(path));
  e.tria(1, 1);
  EXPECT_EQ(e.host.caixa.text, QStringLiteral("hola"));
  e.escriu(QStringLiteral("hostal"));
  ASSERT_TRUE(e.predictor.AfegirAlDiccionari());
  EXPECT_EQ(DiccionariPredictor::LlegirLinies(path)->size(), 6);
}
