// The ".dic" reader and the word store: encodings, line ends, counts, the store's room.
#include <gtest/gtest.h>

#include <QFile>

#include "TestSupport.h"
#include "prediction/DiccionariPredictor.h"

namespace {

QStringList paraules(const DiccionariPredictor &d) {
  QStringList out;
  for (int i = 0; i < d.NumParaules(); ++i) out << d.Paraula(i);
  return out;
}

const QStringList kParaules = {QStringLiteral("camió"), QStringLiteral("cançó"),
                               QStringLiteral("hola"), QStringLiteral("holanda"),
                               QStringLiteral("hora")};

}  // namespace

// Each fixture holds the same dictionary in a different encoding or mix of line ends. All of them
// must give the same words in the same order. Linies returns the raw lines, so the first one still
// carries its count.
TEST(DiccionariPredictor, EveryEncodingGivesTheSameWords) {
  for (const char *name :
       {"ansi.dic", "utf8_bom.dic", "utf16le.dic", "utf16be.dic", "mixed_ends.dic"}) {
    SCOPED_TRACE(name);
    TestSupport::TempFolder folder;
    const QString path = folder.copyFixture(QStringLiteral("prediction/") + name);
    DiccionariPredictor d;
    ASSERT_TRUE(d.Carregar(path));
    EXPECT_TRUE(d.Carregat());
    EXPECT_EQ(paraules(d), kParaules);
    EXPECT_EQ(d.Linies().first(), QStringLiteral("camió|3"));  // counts kept for writing back
    EXPECT_EQ(d.Fitxer(), path);
  }
}

TEST(DiccionariPredictor, LinesAndTheirEnds) {
  struct Case {
    QByteArray bytes;
    QStringList lines;
  };
  // A lone CR, LF or CRLF each ends one line. A final end adds no empty line, so "a\r\n" is one
  // line, but "a\n\n" gives "a" and then one empty line. A byte-order mark alone gives no lines.
  // Bytes that are not UTF-8 decode as Windows-1252, so E7 and F3 become ç and ó.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\n\n", {"a", ""}},
      {"\xEF\xBB\xBF", {}},
      // Not UTF-8 and no mark: Windows-1252.
      {"can\xE7\xF3\r\n", {QStringLiteral("cançó")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bytes.toStdString());
    EXPECT_EQ(DiccionariPredictor::LiniesDeBytes(c.bytes), c.lines);
  }
}

TEST(DiccionariPredictor, CountRules) {
  struct Case {
    const char *count;
    bool ok;
  };
  // Accepted counts have an optional sign and leading spaces, are decimal within the signed 32-bit
  // range, or are hexadecimal after "$" or "0x". Rejected counts have trailing characters or
  // spaces, a fraction, a value past 2147483647, a sign or prefix with no digits, a second bar, or
  // a non-hex digit.
  const Case cases[] = {
      {"12", true},   {"0", true},          {"-3", true},          {"+7", true},
      {"  5", true},  {"2147483647", true}, {"-2147483648", true}, {"$1F", true},
      {"0x10", true}, {"", false},          {"abc", false},        {"12a", false},
      {"12 ", false}, {"1.5", false},       {"2147483648", false}, {"99999999999", false},
      {"-", false},   {"$", false},         {"0x", false},         {"12|3", false},
      {"$G", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(DiccionariPredictor::EsComptador(QString::fromUtf8(c.count)), c.ok);
  }
}

// The good file is loaded first, so the failed second load must also discard what the store
// already held. It must leave the store empty and the bad file's bytes unchanged.
TEST(DiccionariPredictor, ABadCountFailsTheWholeLoadAndTouchesNothing) {
  TestSupport::TempFolder folder;
  const QString good = folder.copyFixture(QStringLiteral("prediction/utf8_bom.dic"));
  const QString bad = folder.copyFixture(QStringLiteral("prediction/bad_count.dic"));
  const QByteArray before = TestSupport::readBytes(bad);
  DiccionariPredictor d;
  ASSERT_TRUE(d.Carregar(good));
  EXPECT_FALSE(d.Carregar(bad));
  EXPECT_FALSE(d.Carregat());
  EXPECT_EQ(d.NumParaules(), 0);
  EXPECT_TRUE(d.Linies().isEmpty());
  EXPECT_EQ(TestSupport::readBytes(bad), before);
}

TEST(DiccionariPredictor, TheWordIsWhatStandsBeforeTheFirstBar) {
  DiccionariPredictor d;
  // CarregarLinies takes lines held in memory. A line with no bar is all word, while "|4" and the
  // empty line each give an empty word, so there are still four entries.
  ASSERT_TRUE(d.CarregarLinies({"hola|12", "|4", "pa", ""}));
  EXPECT_EQ(paraules(d), (QStringList{"hola", "", "pa", ""}));
  EXPECT_EQ(d.NumParaules(), 4);
}

TEST(DiccionariPredictor, MissingUnreadableOrHugeFilesLeaveNothingLoaded) {
  TestSupport::TempFolder folder;
  DiccionariPredictor d;
  EXPECT_FALSE(d.Carregar(folder.path("absent.dic")));
  EXPECT_FALSE(d.Carregar(folder.path()));  // a folder
  const QString huge = folder.path("huge.dic");
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is one byte past kMaxBytes, and resize fills it without writing the bytes one by
    // one.
    ASSERT_TRUE(f.resize(DiccionariPredictor::kMaxBytes + 1));
  }
  EXPECT_FALSE(d.Carregar(huge));
  EXPECT_FALSE(d.Carregat());
}

TEST(DiccionariPredictor, TheStoreHoldsTenThousandAndOneLinesAndIgnoresTheRest) {
  TestSupport::TempFolder folder;
  QByteArray bytes;
  // 50000 lines are far past the store's room. Paraula(10000) exists and "w10001" is not found, so
  // the store holds exactly w0 to w10000. Linies keeps every line, the bad one included, and the
  // load still succeeds.
  for (int i = 0; i < 50000; ++i) bytes += "w" + QByteArray::number(i) + "|1\r\n";
  // A bad count past the store's room is never looked at.
  bytes += "zz|bad\r\n";
  const QString path = folder.path("big.dic");
  TestSupport::writeBytes(path, bytes);
  DiccionariPredictor d;
  ASSERT_TRUE(d.Carregar(path));
  EXPECT_EQ(d.NumParaules(), DiccionariPredictor::kMaxParaules);
  EXPECT_EQ(d.Paraula(10000), QStringLiteral("w10000"));
  EXPECT_EQ(d.Buscar(QStringLiteral("w10001")), -1);
  EXPECT_EQ(d.Linies().size(), 50001);  // all kept, so adding a word loses none
}

TEST(DiccionariPredictor, GarbageAndLongLinesNeverCrash) {
  TestSupport::TempFolder folder;
  QByteArray garbage;
  quint32 seed = 12345;
  // This linear congruential step with a fixed seed gives the same 5 MiB every run. The top byte
  // of each state becomes one byte of the file.
  for (int i = 0; i < 5 * 1024 * 1024; ++i) {
    seed = seed * 1103515245u + 12345u;
    garbage += char(seed >> 24);
  }
  const QString path = folder.path("garbage.dic");
  TestSupport::writeBytes(path, garbage);
  DiccionariPredictor d;
  // With a bar and no number after it somewhere, the load fails; either way, no crash.
  d.Carregar(path);
  // Whichever way the load ends, Carregat must agree with whether any word was stored.
  EXPECT_EQ(d.Carregat(), d.NumParaules() > 0);

  const QString longLine = folder.path("long.dic");
  // The first word is 100000 characters long. Buscar still finds "ab" at index 1, so the long line
  // takes exactly one entry.
  TestSupport::writeBytes(longLine, QByteArray(100000, 'a') + "|3\r\nab\r\n");
  ASSERT_TRUE(d.Carregar(longLine));
  EXPECT_EQ(d.Paraula(0).size(), 100000);
  EXPECT_EQ(d.Buscar(QStringLiteral("ab")), 1);
}

TEST(DiccionariPredictor, MatchingIsExact) {
  DiccionariPredictor d;
  ASSERT_TRUE(d.CarregarLinies({"Hola", "camió", "hola", "holanda"}));
  struct Case {
    const char *prefix;
    int from;
    int found;
  };
  // Buscar(prefix, from) gives the first index at or after from whose word starts with prefix.
  // Case and accents count: "ho" passes "Hola" at 0 and finds 2. "hol" from 3 finds "holanda".
  // "camio" misses "camió". A prefix longer than every word finds nothing.
  const Case cases[] = {
      {"ho", 0, 2},   {"Ho", 0, 0},    {"hol", 3, 3},       {"camio", 0, -1},
      {"cami", 0, 1}, {"camió", 0, 1}, {"holandes", 0, -1}, {"x", 0, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(d.Buscar(QString::fromUtf8(c.prefix), c.from), c.found);
  }
}
