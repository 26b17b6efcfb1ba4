/*
 * Table tests for helpers that take a value and return a value: `TextsLectura` splits and prepares
 * a cell's read text, `Tools::ConteToken` matches tokens, `ParametresToken` cuts token parameters
 * at fixed positions, and `ImatgeProporcional` fits a picture into a box. None of them needs a
 * host or a board.
 */
#include <gtest/gtest.h>

#include "activation/ImatgeProporcional.h"
#include "activation/ParametresToken.h"
#include "activation/TextsLectura.h"
#include "base/Tools.h"

namespace {

// Per the cases, `TreureClaus` drops the first "{…}" pair and leaves text whose "}" comes before
// its "{" unchanged. In the fifth case, the part to speak is only the text after the last voice
// tag.
TEST(TextsLectura, BracesSoundFilesAndTheSpokenPart) {
  const struct {
    const char *read;
    const char *senseClaus;
    const char *aParlar;
    const char *clau;
  } casos[] = {
      {"hola", "hola", "hola", "hola"},
      {"{k}hola", "hola", "hola", "{k}"},
      {"a{b}c{d}", "ac{d}", "ac{d}", "a{b"},
      {"a}b{c", "a}b{c", "a}b{c", "a}b{c"},
      {"<v1>bon <v2>dia{x}", "<v1>bon <v2>dia", "dia", "<v1"},
      {"", "", "", ""},
  };
  for (const auto &cas : casos) {
    const QString read = QString::fromUtf8(cas.read);
    EXPECT_EQ(TextsLectura::TreureClaus(read), cas.senseClaus) << cas.read;
    EXPECT_EQ(TextsLectura::TextAParlar(read), cas.aParlar) << cas.read;
    EXPECT_EQ(TextsLectura::ClauExpansio(read), cas.clau) << cas.read;
  }
  EXPECT_TRUE(TextsLectura::EsWav("a.wav"));
  EXPECT_TRUE(TextsLectura::EsWav("A.WaV"));
  EXPECT_FALSE(TextsLectura::EsWav("wav"));
  EXPECT_FALSE(TextsLectura::EsWav(".wav "));
  EXPECT_TRUE(TextsLectura::EsMp3(".mp3"));
  EXPECT_FALSE(TextsLectura::EsMp3("a.wav"));
  // The text is lower-cased, including accented letters ("À" becomes "à"), and "\r\n" and "\n"
  // become spaces, while a lone "\r" is kept.
  EXPECT_EQ(TextsLectura::PreparaPerParlar("Bon\r\nDIA\nÀvia\rX"), "bon dia àvia\rx");
}

// Both texts are upper-cased in the ASCII range only.
TEST(TextsLectura, TokenMatchingFoldsOnlyAsciiLetters) {
  EXPECT_TRUE(Tools::ConteToken("<esborrar ultim>", "xx<ESBORRAR ULTIM>"));
  EXPECT_FALSE(Tools::ConteToken("<ESBORRAR ÚLTIM>", "<esborrar últim>"));
  // "<TAB>" is not inside "<SHIFT TAB>": the "<" belongs to the whole token.
  EXPECT_FALSE(Tools::ConteToken("<TAB>", "<SHIFT TAB>"));
}

// The parameter runs to the first '>': without one the result is `nullopt`, "<EXECUTAR>" gives an
// empty string, and "a>b>" gives "a". The splash form keeps its leading space.
TEST(ParametresToken, FixedPositionsUpToTheFirstBracket) {
  EXPECT_EQ(ParametresToken::Executar("<EXECUTAR notes.txt>"), QString("notes.txt"));
  EXPECT_EQ(ParametresToken::Executar("<EXECUTAR notes.txt"), std::nullopt);
  EXPECT_EQ(ParametresToken::Executar("<EXECUTAR>"), QString());
  EXPECT_EQ(ParametresToken::Executar("<EXECUTAR a>b>"), QString("a"));
  EXPECT_EQ(ParametresToken::ExecutarSplash("<EXECUTAR SPLASH hola.gif>"), QString(" hola.gif"));
  EXPECT_EQ(ParametresToken::ExecutarSplash("<EXECUTAR SPLASH>"), QString());
  EXPECT_EQ(ParametresToken::KeyCombination("<KEY_COMBINATION D17,U17,>"), QString("D17,U17,"));
  EXPECT_EQ(ParametresToken::KeyCombination("<KEY_COMBINATION D17"), std::nullopt);
}

// Items are 'D' or 'U' with a number, each ended by ','. In the second input, "x", "D", "Dx1",
// lower-case "d65", "U999" and "D0" are all dropped, and the trailing "D17" has no comma, so it is
// ignored.
TEST(ParametresToken, KeyCombinationItems) {
  using T = ParametresToken::TeclaCombinacio;
  const QList<T> expected = {{true, 16}, {true, 65}, {false, 65}, {false, 16}};
  EXPECT_EQ(ParametresToken::LlegirKeyCombination("D16,D65,U65,U16,"), expected);
  // Items of another form are skipped; text after the last "," is ignored.
  EXPECT_EQ(ParametresToken::LlegirKeyCombination("D16,x,D,Dx1,d65,D65,U999,D0,U65,U16,D17"),
            expected);
  EXPECT_TRUE(ParametresToken::LlegirKeyCombination("D16").isEmpty());
  EXPECT_TRUE(ParametresToken::LlegirKeyCombination("").isEmpty());
}

// Backslashes become '/', and a drive path keeps only its file name under the base folder. A URL
// is kept as is. Parameters keep their leading space, and only ".exe" files count as programs.
TEST(ParametresToken, ProgramsAndDocuments) {
  using P = ParametresToken::Execucio;
  const struct {
    const char *parameter;
    P expected;
  } casos[] = {
      {"\\bin\\joc.exe /nivell 2", {"/b/bin/joc.exe", " /nivell 2", true}},
      {"joc.exe", {"/b/joc.exe", "", true}},
      {"carta.doc", {"/b/carta.doc", "", false}},
      {"C:\\Jocs\\joc.exe -x", {"/b/joc.exe", " -x", true}},
      {"http://example.org/x.exe", {"http://example.org/x.exe", "", true}},
      {"mailto:a@b.c", {"mailto:a@b.c", "", false}},
  };
  for (const auto &cas : casos) {
    const P got = ParametresToken::DividirExecutar(QString::fromUtf8(cas.parameter), "/b");
    EXPECT_EQ(got.fitxer, cas.expected.fitxer) << cas.parameter;
    EXPECT_EQ(got.parametres, cas.expected.parametres) << cas.parameter;
    EXPECT_EQ(got.esPrograma, cas.expected.esPrograma) << cas.parameter;
  }
}

// The picture's shape is kept and the result is centred in the box. For 100x10 with a 20x1
// picture, the width is 100 and the height is 100*1/20 = 5, so y = (10 - 5) / 2 = 2.5, which
// becomes 2.
TEST(ImatgeProporcional, KeepsProportionsCentred) {
  const struct {
    QRect element;
    QSize picture;
    QRect expected;
  } casos[] = {
      {{10, 20, 100, 50}, {200, 100}, {10, 20, 100, 50}},  // same shape
      {{0, 0, 100, 50}, {50, 50}, {25, 0, 50, 50}},        // wider box: narrower element
      {{0, 0, 50, 100}, {50, 50}, {0, 25, 50, 50}},        // taller box: lower element
      {{0, 0, 100, 10}, {20, 1}, {0, 2, 100, 5}},
      // 5 x 10 picture in a 101 x 10 box: width 5; 7 x 2 in 10 x 9: height 10*2/7 = 2.857 -> 3.
      {{0, 0, 101, 10}, {5, 10}, {48, 0, 5, 10}},
      {{0, 0, 10, 9}, {7, 2}, {0, 3, 10, 3}},
      // Halves go to the even neighbour: 3 * 5 / 2 = 7.5 -> 8; 5 * 5 / 2 = 12.5 -> 12.
      {{0, 0, 100, 5}, {3, 2}, {46, 0, 8, 5}},
      {{0, 0, 100, 5}, {5, 2}, {44, 0, 12, 5}},
      // No picture size: a square of the shorter side.
      {{0, 0, 100, 40}, {0, 0}, {30, 0, 40, 40}},
      {{0, 0, 40, 101}, {0, 10}, {0, 30, 40, 40}},
  };
  for (const auto &cas : casos) {
    EXPECT_EQ(ImatgeProporcional::Ajustar(cas.element, cas.picture), cas.expected)
        << cas.element.width() << "x" << cas.element.height() << " " << cas.picture.width() << "x"
        << cas.picture.height();
  }
}

}  // namespace
