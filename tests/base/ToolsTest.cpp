// The shared text and file helpers, each against its contract.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include "QtPrinters.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "base/Tools.h"

namespace {

using TestSupport::readBytes;
using TestSupport::TempFolder;
using TestSupport::writeBytes;

QString u(const char *utf8) {
  return QString::fromUtf8(utf8);
}

// Only a to z are raised to capitals. Accented letters, digits, spaces and signs pass through
// unchanged.
TEST(Tools, MajusculesAsciiChangesOnlyAsciiLetters) {
  EXPECT_EQ(Tools::MajusculesAscii(u("abc xyz ÀàçÇ ñ 123 <inici>")),
            u("ABC XYZ ÀàçÇ ñ 123 <INICI>"));
}

// The token is found anywhere in the text. ASCII letters match regardless of case, while other
// letters must match exactly, so "<àvia>" fails against "<ÀVIA>" but matches "<àVIA>".
TEST(Tools, ConteTokenIgnoresAsciiCaseOnly) {
  const struct {
    const char *token, *text;
    bool found;
  } cases[] = {
      {"<inici>", "<INICI>", true},
      {"<INICI>", "abc<inici>def", true},
      {"<Llegir>", "<ESBORRAR><LLEGIR>", true},
      {"<LLEGIR>", "<LLEGI>", false},
      {"<àvia>", "<ÀVIA>", false},  // accented letters are compared as they are
      {"<àvia>", "<àVIA>", true},
      {"<INICI>", "", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Tools::ConteToken(u(c.token), u(c.text)), c.found) << c.token << " in " << c.text;
}

// ExtensioDe returns whatever follows the last ".", even across a folder separator, and returns
// empty when there is no dot or the dot is last. EsFitxerPla is true only when that text is "pla"
// in any case.
TEST(Tools, ExtensioDeAndEsFitxerPla) {
  const struct {
    const char *path, *extension;
    bool board;
  } cases[] = {
      {"plafo.pla", "pla", true},
      {"PLAFO.PLA", "PLA", true},
      {"x.Pla", "Pla", true},
      {".pla", "pla", true},
      {"plafo", "", false},
      {"x.", "", false},
      {"a.pla.bak", "bak", false},
      {"x.plan", "plan", false},
      {"dir.v2/plafo", "v2/plafo", false},  // the text after the last "."
      {"", "", false},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Tools::ExtensioDe(u(c.path)), u(c.extension)) << c.path;
    EXPECT_EQ(Tools::EsFitxerPla(u(c.path)), c.board) << c.path;
  }
}

// After each replacement the search starts again from the beginning. For example, "aab" with "ab"
// replaced by "b" first becomes "ab" and then "b". An empty search text returns the text
// unchanged.
TEST(Tools, SubstituirTotSearchesAgainFromTheStart) {
  const struct {
    const char *text, *what, *with, *expected;
  } cases[] = {
      {"a||b", "|", "\r", "a\r\rb"},
      {"aab", "ab", "b", "b"},  // the replacement makes a new occurrence
      {"abcbcc", "bc", "", "ac"},
      {"xxx", "x", "", ""},
      {"sense", "|", "\r", "sense"},
      {"", "a", "b", ""},
      {"abc", "", "z", "abc"},      // nothing to look for
      {"aXa", "a", "aa", "aaXaa"},  // "with" holds "what": one pass, no endless loop
  };
  for (const auto &c : cases)
    EXPECT_EQ(Tools::SubstituirTot(u(c.text), u(c.what), u(c.with)), u(c.expected))
        << c.text << " / " << c.what;
}

// TreureEspais removes only U+0020. SaltsAEspais turns each CR LF pair into one space and leaves a
// lone CR or LF, so "a\r\r\nb" becomes "a\r b". TreureFinsA keeps what follows the last ">", or
// the whole text when there is none.
TEST(Tools, TreureEspaisSaltsAEspaisTreureFinsAAndTokenDe) {
  EXPECT_EQ(Tools::TreureEspais(u(" a b  c ")), u("abc"));
  EXPECT_EQ(Tools::TreureEspais(u("a\tb\u00A0c")), u("a\tb\u00A0c")) << "only U+0020";

  const struct {
    const char *text, *expected;
  } breaks[] = {{"a\r\nb", "a b"}, {"a\r\n\r\nb", "a  b"}, {"a\rb", "a\rb"},
                {"a\nb", "a\nb"},  {"a\r\r\nb", "a\r b"},  {"\r\n", " "}};
  for (const auto &c : breaks) EXPECT_EQ(Tools::SaltsAEspais(u(c.text)), u(c.expected)) << c.text;

  const struct {
    const char *text, *expected;
  } afterLast[] = {{"<INICI>hola", "hola"}, {"a>b>c", "c"}, {"sense", "sense"}, {"fi>", ""},
                   {"> hola ", " hola "},   {"", ""}};
  for (const auto &c : afterLast) EXPECT_EQ(Tools::TreureFinsA(u(c.text)), u(c.expected)) << c.text;

  const struct {
    const char *text, *expected;
  } tokens[] = {{"abc<INICI>def", "<INICI>"},
                {"<A><B>", "<A>"},
                {"x>y<z>", ""},
                {"<abc", ""},
                {"abc>", ""},
                {"abc", ""},
                {"", ""},
                {"<>", "<>"},
                {"a<b<c>d", "<b<c>"}};
  // TokenDe runs from the first "<" to the first ">" in the text, so "a<b<c>d" gives "<b<c>". When
  // that ">" comes first, as in "x>y<z>", or one of the two is missing, the result is empty.
  for (const auto &c : tokens) EXPECT_EQ(Tools::TokenDe(u(c.text)), u(c.expected)) << c.text;
}

TEST(Tools, EsVocalIsTrueForTheTenPlainVowelsOnly) {
  // Only the five plain vowels in either case count: "y", accented vowels, consonants, spaces and
  // digits do not.
  for (QChar c : u("aeiouAEIOU")) EXPECT_TRUE(Tools::EsVocal(c)) << QString(c);
  for (QChar c : u("yYbàÁ 1")) EXPECT_FALSE(Tools::EsVocal(c)) << QString(c);
}

// Four dead keys times ten vowels: each accent with the vowel at index i must give the composed
// letter at the same index of its row.
TEST(Tools, ComposarAccentAppliesTheDeadKeyToAVowel) {
  const QString vowels = u("aeiouAEIOU");
  const struct {
    const char *accent, *composed;
  } rows[] = {{"´", "áéíóúÁÉÍÓÚ"}, {"`", "àèìòùÀÈÌÒÙ"}, {"¨", "äëïöüÄËÏÖÜ"}, {"^", "âêîôûÂÊÎÔÛ"}};
  for (const auto &row : rows) {
    const QChar accent = u(row.accent).at(0);
    const QString composed = u(row.composed);
    for (int i = 0; i < vowels.size(); ++i)
      EXPECT_EQ(Tools::ComposarAccent(accent, vowels[i]), composed[i])
          << row.accent << " + " << QString(vowels[i]);
  }
  // Any other accent, or a letter that is not a vowel, leaves the letter as it was.
  EXPECT_EQ(Tools::ComposarAccent(u'~', u'a'), QChar(u'a'));
  EXPECT_EQ(Tools::ComposarAccent(u'\'', u'e'), QChar(u'e'));
  EXPECT_EQ(Tools::ComposarAccent(u("´").at(0), u'n'), QChar(u'n'));
  EXPECT_EQ(Tools::ComposarAccent(u("´").at(0), u'y'), QChar(u'y'));
}

// Only the listed letters fold, with "ç" becoming "s" and "ñ" becoming "n". The signs "!", "?",
// "¿" and "¡" are dropped, while other accented letters and "·" are left as they are.
TEST(Tools, TreureAccentsFoldsTheListedLettersAndDropsMarks) {
  const struct {
    const char *text, *expected;
  } cases[] = {
      {"Façana!", "Fasana"},
      {"¿Què?", "Que"},
      {"¡Hola!", "Hola"},
      {"àáèéìíïòóùúüçñ", "aaeeiiioouuusn"},
      {"ÀÁÈÉÌÍÏÒÓÙÚÜÇÑ", "AAEEIIIOOUUUSN"},
      {"âêîôû äëö", "âêîôû äëö"},  // not in the list: left as they are
      {"l·l", "l·l"},
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(Tools::TreureAccents(u(c.text)), u(c.expected)) << c.text;
}

// NomSimple lowercases the text, folds the listed accents and keeps only letters, digits and ".".
// Spaces, apostrophes, "_", "-", "/", "\\" and ":" disappear, and so does "â", which is not in the
// fold list: "âme" gives "me".
TEST(Tools, NomSimpleGivesASafeFileName) {
  const struct {
    const char *text, *expected;
  } cases[] = {
      {"Bon Dia.wav", "bondia.wav"},
      {"Què fem?.WAV", "quefem.wav"},
      {"L'àvia_1-2.mp3", "lavia12.mp3"},
      {"Ñandú", "nandu"},
      {"âme", "me"},
      {"../../etc/passwd", "....etcpasswd"},
      {"C:\\fotos\\Casa.PNG", "cfotoscasa.png"},
      {"", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(Tools::NomSimple(u(c.text)), u(c.expected)) << c.text;
}

// The 5 ms timer fires during the 60 ms wait, so events keep being processed while EsperarMs
// waits. The lower bound of 59 ms leaves room for timer rounding. Zero and negative waits are also
// called, to show they return.
TEST(Tools, EsperarMsKeepsTimersRunningWhileItWaits) {
  bool fired = false;
  QTimer::singleShot(5, [&] { fired = true; });
  QElapsedTimer clock;
  clock.start();
  Tools::EsperarMs(60);
  EXPECT_TRUE(fired);
  EXPECT_GE(clock.elapsed(), 59);
  Tools::EsperarMs(0);  // returns at once
  Tools::EsperarMs(-5);
}

// Only the first three bytes decide the result: a file holding just the mark counts, while two
// mark bytes, a mark further in, an empty file or a missing file do not.
TEST(Tools, TeMarcaUtf8LooksAtTheFirstThreeBytes) {
  TempFolder dir;
  const struct {
    const char *name;
    QByteArray bytes;
    bool marked;
  } cases[] = {
      {"marked", "\xEF\xBB\xBFtext", true},
      {"only-mark", "\xEF\xBB\xBF", true},
      {"plain", "text", false},
      {"short", "\xEF\xBB", false},
      {"empty", "", false},
      {"later", "x\xEF\xBB\xBF", false},
  };
  for (const auto &c : cases) {
    const QString path = dir.path(QString::fromLatin1(c.name));
    writeBytes(path, c.bytes);
    EXPECT_EQ(Tools::TeMarcaUtf8(path), c.marked) << c.name;
  }
  EXPECT_FALSE(Tools::TeMarcaUtf8(dir.path(QStringLiteral("missing"))));
}

TEST(Tools, RecodificarAUtf8TurnsAnAnsiFileIntoUtf8WithTheMark) {
  TempFolder dir;
  const QString path = dir.copyFixture(QStringLiteral("app/ansi-1252.txt"));
  ASSERT_TRUE(Tools::RecodificarAUtf8(path));
  // The Windows-1252 fixture is rewritten as UTF-8 behind a mark, with its quotes, ellipsis, euro
  // sign and accented letters each turned into the matching character.
  EXPECT_EQ(readBytes(path),
            QByteArray("\xEF\xBB\xBF") + u("Cafè per 5 €\r\n“Què?” digué… l’Àvia\r\n").toUtf8());
  EXPECT_TRUE(Tools::TeMarcaUtf8(path));
}

TEST(Tools, RecodificarAUtf8KeepsUtf8TextAsItIs) {
  TempFolder dir;
  // Without the mark: the text is valid UTF-8, so it is not taken for ANSI and encoded twice.
  const QString plain = dir.copyFixture(QStringLiteral("app/utf8-no-mark.txt"));
  const QByteArray plainBefore = readBytes(plain);
  // Valid UTF-8 without a mark gets the mark in front, and every byte after it stays as it was.
  ASSERT_TRUE(Tools::RecodificarAUtf8(plain));
  EXPECT_EQ(readBytes(plain), QByteArray("\xEF\xBB\xBF") + plainBefore);

  // With the mark: unchanged, and no second mark.
  const QString marked = dir.copyFixture(QStringLiteral("app/utf8-with-mark.txt"));
  const QByteArray markedBefore = readBytes(marked);
  ASSERT_TRUE(Tools::RecodificarAUtf8(marked));
  EXPECT_EQ(readBytes(marked), markedBefore);
}

// A missing file makes the call fail without creating the file. A size limit at half the file's
// size makes the rewrite fail too, and afterwards the old bytes are still there and no other file
// is in the folder.
TEST(Tools, RecodificarAUtf8FailsWithoutHarm) {
  TempFolder dir;
  const QString missing = dir.path(QStringLiteral("missing.pla"));
  EXPECT_FALSE(Tools::RecodificarAUtf8(missing));
  EXPECT_FALSE(QFile::exists(missing));

  const QString path = dir.copyFixture(QStringLiteral("app/ansi-1252.txt"));
  const QByteArray before = readBytes(path);
  {
    FileSizeLimit diskFull(static_cast<rlim_t>(before.size() / 2));
    EXPECT_FALSE(Tools::RecodificarAUtf8(path));
  }
  EXPECT_EQ(readBytes(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("ansi-1252.txt")});
}

}  // namespace
