// The board file access layer: opening, reading values by their rules, and single-key writes
// that reach the disk at once.
#include <gtest/gtest.h>

#include <QDir>
#include <climits>

#include "QtPrinters.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "board/FitxerIniPla.h"

namespace {

using TestSupport::readBytes;
using TestSupport::TempFolder;
using TestSupport::writeBytes;

// This is the UTF-8 byte order mark that every test file written here starts with.
const QByteArray kBom("\xEF\xBB\xBF");

// A file with one section "S" whose only line is `line`.
QString fileWithLine(const TempFolder &dir, const QByteArray &line) {
  const QString path = dir.path(QStringLiteral("values.pla"));
  // Each such file is the mark, one section header and the given line, with CRLF line ends.
  writeBytes(path, kBom + "[S]\r\n" + line + "\r\n");
  return path;
}

// ObrirFitxerPla refuses an empty path, and it refuses a second file while one is open; after
// TancarFitxerPla the same object opens a file again.
TEST(FitxerIniPlaOpen, RefusesAnEmptyPathAndASecondFile) {
  TempFolder dir;
  const QString first = dir.copyFixture(QStringLiteral("board/every-field.pla"));
  FitxerIniPla f;
  EXPECT_FALSE(f.ObrirFitxerPla(QString()));
  EXPECT_FALSE(f.obert());
  ASSERT_TRUE(f.ObrirFitxerPla(first));
  EXPECT_FALSE(f.ObrirFitxerPla(dir.path(QStringLiteral("other.pla"))));
  // The first file is still the open one.
  EXPECT_EQ(f.LlegirEnter(QStringLiteral("Grid"), QStringLiteral("Columns"), 0), 2);
  f.TancarFitxerPla();
  EXPECT_TRUE(f.ObrirFitxerPla(first));
}

// A path with no file behind it opens as an empty file with no read error, reads give their
// defaults, and closing does not create the file.
TEST(FitxerIniPlaOpen, AMissingFileOpensEmptyAndIsNotCreated) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("missing.pla"));
  FitxerIniPla f;
  ASSERT_TRUE(f.ObrirFitxerPla(path));
  EXPECT_FALSE(f.errorDeLectura());
  EXPECT_EQ(f.LlegirText(QStringLiteral("Vostrimal"), QStringLiteral("Name"), QStringLiteral("-")),
            QStringLiteral("-"));
  f.TancarFitxerPla();
  EXPECT_FALSE(QFile::exists(path));
}

// Opening and closing must leave the bytes exactly as they were, stray line, comment and LF ends
// included.
TEST(FitxerIniPlaOpen, OpeningAndClosingChangeNothingOnDisk) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("odd.pla"));
  // Lines outside sections, a comment and LF line ends: all left as they are.
  const QByteArray bytes = kBom + "stray line\n[Grid]\n; comment\nColumns=3\r\n";
  writeBytes(path, bytes);
  FitxerIniPla f;
  ASSERT_TRUE(f.ObrirFitxerPla(path));
  // Section and key names match in any letter case, so "grid" and "COLUMNS" find [Grid] and
  // Columns.
  EXPECT_EQ(f.LlegirEnter(QStringLiteral("grid"), QStringLiteral("COLUMNS"), 0), 3);
  f.TancarFitxerPla();
  EXPECT_EQ(readBytes(path), bytes);
}

// This holds a line as written in the file and the text LlegirText must return for it.
struct TextCase {
  const char *line;
  const char *expected;
};

// Blanks around the key and the value are dropped, and the value runs from the first "=" on. Then
// one quote is removed at each end that has one, each end on its own, and blanks inside the quotes
// stay. So doubled quotes keep one each, a lone quote gives the empty text, and a key with no "="
// also gives the empty text, not the default.
TEST(FitxerIniPlaRead, TextsLoseOneQuoteAtEachEndOnItsOwn) {
  const TextCase cases[] = {
      {"K=\"abc\"", "abc"},
      {"K=\"abc", "abc"},
      {"K=abc\"", "abc"},
      {"K=\"\"abc\"\"", "\"abc\""},
      {"K=\"", ""},
      {"K=\"\"", ""},
      {"K=\"  blanks kept  \"", "  blanks kept  "},
      {"  K  =   \"x\"   ", "x"},
      {"K=a=b", "a=b"},
      {"K=say \"hi\"", "say \"hi"},
      {"K=  unquoted  ", "unquoted"},
      {"K=Què més?", "Què més?"},
      {"K", ""},
  };
  // Each case uses a fresh folder and object, since one object refuses a second ObrirFitxerPla
  // while a file is open.
  for (const TextCase &c : cases) {
    TempFolder dir;
    FitxerIniPla f;
    ASSERT_TRUE(f.ObrirFitxerPla(fileWithLine(dir, c.line)));
    EXPECT_EQ(f.LlegirText(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("default")),
              QString::fromUtf8(c.expected))
        << c.line;
  }
}

// A missing key in a present section and a missing section both give the caller's default, for
// texts, integers and booleans alike.
TEST(FitxerIniPlaRead, AMissingKeyOrSectionGivesTheDefault) {
  TempFolder dir;
  FitxerIniPla f;
  ASSERT_TRUE(f.ObrirFitxerPla(fileWithLine(dir, "K=1")));
  EXPECT_EQ(f.LlegirText(QStringLiteral("S"), QStringLiteral("Other"), QStringLiteral("d")),
            QStringLiteral("d"));
  EXPECT_EQ(f.LlegirText(QStringLiteral("T"), QStringLiteral("K"), QStringLiteral("d")),
            QStringLiteral("d"));
  EXPECT_EQ(f.LlegirEnter(QStringLiteral("T"), QStringLiteral("K"), 42), 42);
  EXPECT_TRUE(f.LlegirBoolea(QStringLiteral("S"), QStringLiteral("Other"), true));
}

struct IntegerCase {
  const char *value;
  int expected;  // kDefault when the value is not an integer
};
// No valid case expects this value, so any fallback to the default shows up in the result.
constexpr int kDefault = 77;

// A value must be a 32-bit signed integer: decimal within range, or hexadecimal after 0x or 0X
// with up to 32 bits, either one with an optional minus sign. Hexadecimal wraps to 32 bits, so
// 0x80000000 and -0x80000000 both give INT_MIN and 0xFFFFFFFF gives -1. Decimal out of range, more
// than 32 bits, a bare sign or prefix, fractions, exponents, inner blanks, other prefixes and
// digits of other scripts all give the default.
TEST(FitxerIniPlaRead, IntegersAreDecimalOrHexadecimalAndAnythingElseGivesTheDefault) {
  // For example, 0xFF000008 is 4278190088, and 4278190088 - 4294967296 = -16777208.
  const IntegerCase cases[] = {
      {"12", 12},
      {"-5", -5},
      {"0", 0},
      {"007", 7},
      {"0x1F", 31},
      {"0X1f", 31},
      {"0x0", 0},
      {"0xFF000008", -16777208},  // a system colour written in hexadecimal
      {"-16777208", -16777208},
      {"0xFFFFFFFF", -1},
      {"-0x10", -16},
      {"-0x80000000", INT_MIN},
      {"0x80000000", INT_MIN},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", kDefault},
      {"-2147483649", kDefault},
      {"99999999999", kDefault},
      {"0x100000000", kDefault},
      {"0x", kDefault},
      {"0xG1", kDefault},
      {"", kDefault},
      {"-", kDefault},
      {"abc", kDefault},
      {"12abc", kDefault},
      {"1.5", kDefault},
      {"1e3", kDefault},
      {"1 2", kDefault},
      {"true", kDefault},
      {"$FF", kDefault},
      {"٣", kDefault},  // a digit of another script is not a decimal digit here
  };
  for (const IntegerCase &c : cases) {
    TempFolder dir;
    FitxerIniPla f;
    ASSERT_TRUE(f.ObrirFitxerPla(fileWithLine(dir, QByteArray("K=") + c.value)));
    EXPECT_EQ(f.LlegirEnter(QStringLiteral("S"), QStringLiteral("K"), kDefault), c.expected)
        << '"' << c.value << '"';
  }
}

// A boolean is read as an integer by the same rules and is true unless that integer is 0. Words
// such as true, yes or SÍ, the empty text and 1.0 are not integers, so they give the default. " 1"
// counts as 1 because blanks around a value are dropped.
TEST(FitxerIniPlaRead, BooleansAreIntegersOtherThanZeroAndAnythingElseGivesTheDefault) {
  const struct {
    const char *value;
    bool whenDefaultFalse;
    bool whenDefaultTrue;
  } cases[] = {
      {"1", true, true},      {"0", false, false},  {"2", true, true},     {"-1", true, true},
      {"0x0", false, false},  {"0x10", true, true}, {"true", false, true}, {"TRUE", false, true},
      {"false", false, true}, {"yes", false, true}, {"SÍ", false, true},   {"", false, true},
      {"1.0", false, true},   {" 1", true, true},
  };
  // Each value is read with both defaults, so a value that falls back to the default shows up as
  // the two results differing.
  for (const auto &c : cases) {
    TempFolder dir;
    FitxerIniPla f;
    ASSERT_TRUE(f.ObrirFitxerPla(fileWithLine(dir, QByteArray("K=") + c.value)));
    EXPECT_EQ(f.LlegirBoolea(QStringLiteral("S"), QStringLiteral("K"), false), c.whenDefaultFalse)
        << '"' << c.value << '"';
    EXPECT_EQ(f.LlegirBoolea(QStringLiteral("S"), QStringLiteral("K"), true), c.whenDefaultTrue)
        << '"' << c.value << '"';
  }
}

// Each single EscriureText, EscriureEnter or EscriureBoolea reaches the file before it returns. A
// second reader sees the change while the editor still has the file open.
TEST(FitxerIniPlaWrite, EachSingleWriteIsOnDiskAtOnce) {
  TempFolder dir;
  const QString path = dir.copyFixture(QStringLiteral("board/every-field.pla"));
  FitxerIniPla editor;
  ASSERT_TRUE(editor.ObrirFitxerPla(path));

  // The value is stored with its quotes, and a reader gets it back without them.
  ASSERT_TRUE(editor.EscriureText(QStringLiteral("Cell 1"), QStringLiteral("Caption"),
                                  QStringLiteral("\"Nou\"")));
  {
    FitxerIniPla reader;
    ASSERT_TRUE(reader.ObrirFitxerPla(path));
    EXPECT_EQ(reader.LlegirText(QStringLiteral("Cell 1"), QStringLiteral("Caption"), {}),
              QStringLiteral("Nou"));
    // Everything else is still there.
    EXPECT_EQ(reader.LlegirText(QStringLiteral("Cell 2"), QStringLiteral("Caption"), {}),
              QStringLiteral("  Bon|dia  "));
    EXPECT_EQ(reader.LlegirEnter(QStringLiteral("Grid"), QStringLiteral("Frame Color"), 0), 7);
  }

  // Integers are written as signed decimal and booleans as 1 or 0, each on its own CRLF-ended
  // line.
  ASSERT_TRUE(
      editor.EscriureEnter(QStringLiteral("Cell 1"), QStringLiteral("Font Color"), -16777208));
  ASSERT_TRUE(
      editor.EscriureBoolea(QStringLiteral("Cell 1"), QStringLiteral("Font fsItalic"), true));
  ASSERT_TRUE(
      editor.EscriureBoolea(QStringLiteral("Cell 1"), QStringLiteral("Font fsBold"), false));
  const QString text = QString::fromUtf8(readBytes(path));
  EXPECT_TRUE(text.contains(QStringLiteral("\r\nFont Color=-16777208\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\r\nFont fsItalic=1\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\r\nFont fsBold=0\r\n")));

  // Closing writes nothing more.
  const QByteArray beforeClose = readBytes(path);
  editor.TancarFitxerPla();
  EXPECT_EQ(readBytes(path), beforeClose);
}

// A write keeps the mark, the CRLF ends and the order of sections and keys, and it updates a key
// or section that matches in any case under its existing name. A new key goes after the last key
// of its section, and a new section goes at the end. Each section is followed by one blank line,
// and lines before the first section are dropped.
TEST(FitxerIniPlaWrite, TheFileKeepsItsMarkCrLfAndOrderAndNewKeysGoLast) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("b.pla"));
  writeBytes(path, kBom + "before any section\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
  FitxerIniPla f;
  ASSERT_TRUE(f.ObrirFitxerPla(path));
  f.EscriureText(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("10"));  // any case
  f.EscriureText(QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("4"));
  f.EscriureText(QStringLiteral("C"), QStringLiteral("v"), QStringLiteral("5"));
  // A file written after it was opened holds only its sections.
  EXPECT_EQ(readBytes(path),
            kBom + "[A]\r\nx=10\r\ny=2\r\nw=4\r\n\r\n[B]\r\nz=3\r\n\r\n[C]\r\nv=5\r\n\r\n");
}

// Line breaks inside a value are written as something else, so the value stays on one line. The
// lines put in the link do not become keys, Columns and Rows stay 2, and the link shows a blank
// where its first break was.
TEST(FitxerIniPlaWrite, ALineBreakInAValueCannotSplitTheFile) {
  TempFolder dir;
  const QString path = dir.copyFixture(QStringLiteral("board/every-field.pla"));
  FitxerIniPla f;
  ASSERT_TRUE(f.ObrirFitxerPla(path));
  f.EscriureText(QStringLiteral("Cell 1"), QStringLiteral("Link"),
                 QStringLiteral("a.pla\r\n[Grid]\r\nColumns=21\nRows=21\r"));
  f.TancarFitxerPla();

  ASSERT_TRUE(f.ObrirFitxerPla(path));
  EXPECT_EQ(f.LlegirEnter(QStringLiteral("Grid"), QStringLiteral("Columns"), 0), 2);
  EXPECT_EQ(f.LlegirEnter(QStringLiteral("Grid"), QStringLiteral("Rows"), 0), 2);
  const QString link = f.LlegirText(QStringLiteral("Cell 1"), QStringLiteral("Link"), {});
  EXPECT_TRUE(link.startsWith(QStringLiteral("a.pla "))) << link.toStdString();
  EXPECT_FALSE(link.contains(u'\r') || link.contains(u'\n'));
}

// Inside a Batch, writes change nothing on disk until commit, which writes the file once and
// reports success.
TEST(FitxerIniPlaWrite, ABatchWritesOnceAtItsEnd) {
  TempFolder dir;
  const QString path = dir.copyFixture(QStringLiteral("board/every-field.pla"));
  const QByteArray before = readBytes(path);
  FitxerIniPla f;
  ASSERT_TRUE(f.ObrirFitxerPla(path));
  {
    FitxerIniPla::Batch batch(f);
    f.EscriureText(QStringLiteral("Cell 1"), QStringLiteral("Caption"), QStringLiteral("\"1\""));
    f.EscriureText(QStringLiteral("Cell 2"), QStringLiteral("Caption"), QStringLiteral("\"2\""));
    EXPECT_EQ(readBytes(path), before);
    EXPECT_TRUE(batch.commit());
  }
  FitxerIniPla reader;
  ASSERT_TRUE(reader.ObrirFitxerPla(path));
  EXPECT_EQ(reader.LlegirText(QStringLiteral("Cell 1"), QStringLiteral("Caption"), {}),
            QStringLiteral("1"));
  EXPECT_EQ(reader.LlegirText(QStringLiteral("Cell 2"), QStringLiteral("Caption"), {}),
            QStringLiteral("2"));
}

// When the folder cannot be written, the write returns false and leaves both the file and the
// folder as they were, with no other file left beside it. The value is not lost: the next write
// that succeeds carries it too.
TEST(FitxerIniPlaWrite, AFailedWriteIsIgnoredAndLeavesTheFileAsItWas) {
  TempFolder dir;
  QDir().mkdir(dir.path(QStringLiteral("locked")));
  const QString path = dir.path(QStringLiteral("locked/board.pla"));
  QFile::copy(TestSupport::fixture(QStringLiteral("board/every-field.pla")), path);
  const QByteArray before = readBytes(path);

  FitxerIniPla f;
  ASSERT_TRUE(f.ObrirFitxerPla(path));
  {
    ReadOnlyFolder locked(dir.path(QStringLiteral("locked")));
    // The case is skipped where effective() reports that the folder could not be made read-only.
    if (!locked.effective()) GTEST_SKIP() << "this machine cannot make a folder read-only";
    EXPECT_FALSE(f.EscriureText(QStringLiteral("Cell 1"), QStringLiteral("Caption"),
                                QStringLiteral("\"first\"")));
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(QDir(dir.path(QStringLiteral("locked"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("board.pla")});
  }
  // The next write, once the folder can be written again, carries both values.
  EXPECT_TRUE(f.EscriureText(QStringLiteral("Cell 2"), QStringLiteral("Caption"),
                             QStringLiteral("\"later\"")));
  f.TancarFitxerPla();
  FitxerIniPla reader;
  ASSERT_TRUE(reader.ObrirFitxerPla(path));
  EXPECT_EQ(reader.LlegirText(QStringLiteral("Cell 1"), QStringLiteral("Caption"), {}),
            QStringLiteral("first"));
  EXPECT_EQ(reader.LlegirText(QStringLiteral("Cell 2"), QStringLiteral("Caption"), {}),
            QStringLiteral("later"));
}

}  // namespace
