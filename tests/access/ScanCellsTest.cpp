// Which cells scanning offers and what it reads for them.
#include <gtest/gtest.h>

#include "ScanTestBoard.h"
#include "access/ScanCells.h"

using namespace ScanCells;

TEST(ScanCells, CasellaEscanejableNeedsContentNoSkipTokenAndNoHiding) {
  // Each string is one row and each character one column, both counted from 1. So casella(3, 1) is
  // the third character of the first string.
  TPlafo plafo = ScanTest::board({"#.p", "shv"});
  EXPECT_TRUE(CasellaEscanejable(plafo, 1, 1));
  EXPECT_FALSE(CasellaEscanejable(plafo, 2, 1));  // empty
  EXPECT_TRUE(CasellaEscanejable(plafo, 3, 1));   // a picture is enough
  EXPECT_FALSE(CasellaEscanejable(plafo, 1, 2));  // "<saltar escaneig>", any ASCII case
  EXPECT_FALSE(CasellaEscanejable(plafo, 2, 2));  // hidden
  EXPECT_TRUE(CasellaEscanejable(plafo, 3, 2));

  // Only exactly "false" hides; the skip token may stand inside other text.
  plafo.casella(2, 2).Visible = QStringLiteral("False");
  // "False" differs from "false" in case, so the cell counts as scannable again.
  EXPECT_TRUE(CasellaEscanejable(plafo, 2, 2));
  plafo.casella(3, 2).SpecialFunction = QStringLiteral("<CASA><Saltar Escaneig>");
  EXPECT_FALSE(CasellaEscanejable(plafo, 3, 2));
  // A picture named but not loaded is no content.
  plafo.casella(2, 1).Picture = QStringLiteral("missing.png");
  // Setting only a picture name leaves 2,1 without content.
  EXPECT_FALSE(CasellaEscanejable(plafo, 2, 1));
}

// Captions stored past the 2 x 2 board don't make those positions scannable, so the check is
// bounded by the board's size. Index 0 and 22 are out as well.
TEST(ScanCells, PositionsOutsideTheBoardAreNeverScannable) {
  TPlafo plafo = ScanTest::board({"##", "##"});
  plafo.casella(3, 1).Caption = QStringLiteral("left over from a larger board");
  plafo.casella(1, 3).Caption = QStringLiteral("left over");
  EXPECT_FALSE(CasellaEscanejable(plafo, 3, 1));
  EXPECT_FALSE(CasellaEscanejable(plafo, 1, 3));  // the message-bar line's row
  EXPECT_FALSE(CasellaEscanejable(plafo, 0, 1));
  EXPECT_FALSE(CasellaEscanejable(plafo, 1, 0));
  EXPECT_FALSE(CasellaEscanejable(plafo, 22, 22));
}

// A hidden cell with content is enough to start scanning, though HiHaCasellaEscanejable finds
// nothing to offer. A board of skip tokens and empty cells has neither.
TEST(ScanCells, ContentToStartScanningIgnoresHidingButNotTheSkipToken) {
  EXPECT_TRUE(TeContingutPerEscanejar(ScanTest::board({"..", ".h"})));
  EXPECT_FALSE(HiHaCasellaEscanejable(ScanTest::board({"..", ".h"})));
  EXPECT_FALSE(TeContingutPerEscanejar(ScanTest::board({"s.", ".s"})));
  EXPECT_TRUE(TeContingutPerEscanejar(ScanTest::board({"s.", ".p"})));
  EXPECT_FALSE(TeContingutPerEscanejar(ScanTest::board({"..", ".."})));
}

TEST(ScanCells, SempreVisibleIsTheWholeFieldWithItsCase) {
  TCasella cell;
  cell.SpecialFunction = QStringLiteral("<SEMPRE VISIBLE>");
  EXPECT_TRUE(SempreVisible(cell));
  // Lowercase, a trailing space, or another token in front all fail the exact match.
  for (const char *other : {"<sempre visible>", "<SEMPRE VISIBLE> ", "<CASA><SEMPRE VISIBLE>"}) {
    cell.SpecialFunction = QString::fromUtf8(other);
    EXPECT_FALSE(SempreVisible(cell)) << other;
  }
}

// An empty result falls back to the caption, and that check comes after the removals. So "{tot}",
// emptied by dropping its braced part, reads "Caption", and "<CASA>", emptied up to its last '>',
// reads "Inici". When useCaption is true, the caption wins.
TEST(ScanCells, TheReadingDropsTheBracedPartAndEverythingUpToTheLastBracket) {
  struct Case {
    const char *read;
    const char *caption;
    bool useCaption;
    const char *expected;
  } cases[] = {
      {"bon dia", "Hola", false, "bon dia"},
      {"", "Hola", false, "Hola"},
      {"<A>x<B>aigua", "Beure", false, "aigua"},
      {"vull {amb gest} menjar", "M", false, "vull  menjar"},
      {"a}b{c", "C", false, "a}b{c"},       // no "}" after the "{": nothing removed
      {"a{b}c{d}e", "C", false, "ac{d}e"},  // only the first braced part
      {"{tot}", "Caption", false, "Caption"},
      {"<CASA>", "Inici", false, "Inici"},
      {"so.wav", "Gos", false, "so.wav"},
      {"bon dia", "Hola", true, "Hola"},
  };
  for (const Case &c : cases) {
    TCasella cell;
    cell.Read = QString::fromUtf8(c.read);
    cell.Caption = QString::fromUtf8(c.caption);
    EXPECT_EQ(TextDeLectura(cell, c.useCaption), QString::fromUtf8(c.expected)) << c.read;
  }
}
