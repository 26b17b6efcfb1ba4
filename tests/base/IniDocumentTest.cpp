// The INI text shared by board files and the configuration: parsing rules and the written form.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "base/IniDocument.h"

namespace {

QString u(const char *utf8) {
  return QString::fromUtf8(utf8);
}

// The value of `key` in `section`, or "(missing)".
QString valueOf(const IniDocument &doc, const char *section, const char *key) {
  // find returns a pointer to the stored value, or null when the section or the key is absent.
  // "(missing)" keeps an absent key apart from a key with an empty value.
  const QString *v = doc.find(u(section), u(key));
  return v ? *v : QStringLiteral("(missing)");
}

// One text exercises every parsing rule, and each table row checks one of them. Names and values
// lose their surrounding spaces and tabs, a line whose first non-blank character is ";" is a
// comment, and a line before any section is dropped.
TEST(IniDocument, ParsingRules) {
  const IniDocument doc =
      IniDocument::parse(u("Before=ignored\r\n"
                           "[First]\r\n"
                           "Key=value\r\n"
                           "  Padded  =   value with blanks inside   \r\n"
                           "Equals=a=b=c\r\n"
                           "Empty=\r\n"
                           "NoEquals\r\n"
                           "; Commented=out\r\n"
                           "   ;Indented=comment\r\n"
                           "\r\n"
                           "\t Tabbed\t=\tx\t\r\n"
                           "Repeated=first\r\n"
                           "Repeated=second\r\n"
                           "[ Second ]\r\n"
                           "=no name\r\n"
                           "Quoted=\"  q  \"\r\n"
                           "[first]\r\n"
                           "Later=merged\r\n"
                           "Key=not this\r\n"));
  const struct {
    const char *section, *key, *expected;
  } cases[] = {
      {"First", "Before", "(missing)"},  // before the first section
      {"First", "Key", "value"},
      {"FIRST", "KEY", "value"},  // names ignore case
      {"first", "key", "value"},
      {"First", "Padded", "value with blanks inside"},
      {"First", "Equals", "a=b=c"},  // the first "=" splits
      {"First", "Empty", ""},
      {"First", "NoEquals", ""},  // a key without a value
      {"First", "; Commented", "(missing)"},
      {"First", "Commented", "(missing)"},
      {"First", ";Indented", "(missing)"},
      {"First", "Tabbed", "x"},
      {"First", "Repeated", "first"},  // the first one counts
      {"Second", "", "no name"},
      {"second", "Quoted", "\"  q  \""},  // quotes are the board reader's business
      {"First", "Later", "merged"},       // a repeated section joins the first
      {"Missing", "Key", "(missing)"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(valueOf(doc, c.section, c.key), u(c.expected)) << c.section << "/" << c.key;
  // "[first]" joins "First", so only two sections exist, and the second keeps its name without the
  // blanks inside the brackets.
  ASSERT_EQ(doc.sections().size(), 2u);
  EXPECT_EQ(doc.sections()[1].name, QStringLiteral("Second"));
}

TEST(IniDocument, AnyLineEndEndsALine) {
  // CR, LF and CR LF each end a line, and the last line needs no line end at all.
  const IniDocument doc = IniDocument::parse(u("[S]\na=1\rb=2\r\nc=3"));
  EXPECT_EQ(valueOf(doc, "S", "a"), u("1"));
  EXPECT_EQ(valueOf(doc, "S", "b"), u("2"));
  EXPECT_EQ(valueOf(doc, "S", "c"), u("3"));
}

TEST(IniDocument, ASectionLineMustCloseItsBracket) {
  // "[T" has no closing bracket, so it does not start a section, and the key after it still
  // belongs to S.
  const IniDocument doc = IniDocument::parse(u("[S]\r\n[T\r\nx=1\r\n"));
  ASSERT_EQ(doc.sections().size(), 1u);
  EXPECT_EQ(valueOf(doc, "S", "x"), u("1"));
}

// set matches section and key names regardless of case. It replaces a value in place and keeps the
// name as first written. New keys go after the last key of their section, and new sections go at
// the end.
TEST(IniDocument, SettingKeepsPlacesAndAppendsNewKeysAndSections) {
  IniDocument doc = IniDocument::parse(u("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n"));
  doc.set(u("a"), u("Y"), u("20"));
  doc.set(u("A"), u("w"), u("4"));
  doc.set(u("C"), u("v"), u("5"));
  EXPECT_EQ(doc.toText(),
            u("[A]\r\nx=1\r\ny=20\r\nw=4\r\n\r\n[B]\r\nz=3\r\n\r\n[C]\r\nv=5\r\n\r\n"));
  // removeKey and removeSection also match names regardless of case, and the sections around a
  // removed one keep their order and blank lines.
  doc.removeKey(u("A"), u("X"));
  doc.removeSection(u("b"));
  EXPECT_EQ(doc.toText(), u("[A]\r\ny=20\r\nw=4\r\n\r\n[C]\r\nv=5\r\n\r\n"));
  EXPECT_TRUE(doc.hasSection(u("c")));
  EXPECT_FALSE(doc.hasSection(u("B")));
}

// Quotes, inner blanks, an accented letter and an empty value all survive a write followed by a
// parse, and the second text is identical to the first.
TEST(IniDocument, WrittenTextReadsBackTheSame) {
  IniDocument doc;
  doc.set(u("Cell 1"), u("Caption"), u("\"  Què? |  \""));
  doc.set(u("Cell 1"), u("Visible"), QString());
  doc.set(u("Grid"), u("Columns"), u("21"));
  const IniDocument again = IniDocument::parse(doc.toText());
  EXPECT_EQ(valueOf(again, "Cell 1", "Caption"), u("\"  Què? |  \""));
  EXPECT_EQ(valueOf(again, "Cell 1", "Visible"), QString());
  EXPECT_EQ(valueOf(again, "Grid", "Columns"), u("21"));
  EXPECT_EQ(again.toText(), doc.toText());
}

// Sections are found through an index: every lookup must still agree with the case-insensitive
// comparison, also for names outside ASCII, after removals and in copies.
TEST(IniDocument, SectionLookupsAgreeWithTheComparison) {
  IniDocument doc =
      IniDocument::parse(u("[Caràcter]\r\na=1\r\n"
                           "[\u212A]\r\nb=2\r\n"  // Kelvin sign: folds to "k"
                           "[CARÀCTER]\r\nc=3\r\n"));
  EXPECT_EQ(doc.sections().size(), 2u);  // the repeated section joined the first
  EXPECT_EQ(valueOf(doc, "caràcter", "c"), u("3"));
  EXPECT_EQ(valueOf(doc, "CARÀCTER", "a"), u("1"));
  EXPECT_EQ(valueOf(doc, "k", "b"), u("2"));
  EXPECT_EQ(valueOf(doc, "K", "b"), u("2"));

  // With 2000 more sections, every lookup goes through the index. Removing sections from the
  // middle and copying the document must leave that index consistent, for the original and for the
  // copy alike.
  for (int n = 1; n <= 2000; ++n)
    doc.set(QStringLiteral("Cell %1").arg(n), u("Caption"), QString::number(n));
  doc.removeSection(u("cell 7"));
  doc.removeSection(u("CARÀCTER"));
  const IniDocument copy = doc;
  for (const IniDocument *d : {static_cast<const IniDocument *>(&doc), &copy}) {
    EXPECT_EQ(valueOf(*d, "CELL 6", "caption"), u("6"));
    EXPECT_EQ(valueOf(*d, "Cell 7", "Caption"), u("(missing)"));
    EXPECT_EQ(valueOf(*d, "cell 8", "Caption"), u("8"));
    EXPECT_EQ(valueOf(*d, "Cell 2000", "Caption"), u("2000"));
    EXPECT_EQ(valueOf(*d, "Caràcter", "a"), u("(missing)"));
    EXPECT_EQ(valueOf(*d, "k", "b"), u("2"));
  }
  // Because set matches "cell 8" to the existing "Cell 8", the count stays at 2000: the 2 parsed
  // sections plus 2000 new ones, less the 2 removed.
  doc.set(u("cell 8"), u("Caption"), u("vuit"));  // the existing section, not a new one
  EXPECT_EQ(doc.sections().size(), 2000u);
  EXPECT_EQ(valueOf(doc, "Cell 8", "Caption"), u("vuit"));
}

}  // namespace
