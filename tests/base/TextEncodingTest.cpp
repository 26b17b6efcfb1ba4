// UTF-8 validity and the Windows-1252 code page of boards and settings made on Windows.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "base/TextEncoding.h"

namespace {

// Each row pairs a byte string with the expected verdict. The rows sit on both sides of each
// limit: shortest forms, the surrogate range, the highest code point and truncated sequences. An
// empty string, a NUL byte and a lone byte-order mark all count as valid.
TEST(TextEncoding, Utf8Validity) {
  const struct {
    const char *name;
    QByteArray bytes;
    bool valid;
  } cases[] = {
      {"empty", "", true},
      {"ascii", "abc", true},
      {"nul byte", QByteArray("a\0b", 3), true},
      {"two bytes", "\xC3\xA9", true},
      {"three bytes", "\xE2\x82\xAC", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"smallest three bytes", "\xE0\xA0\x80", true},
      {"smallest four bytes", "\xF0\x90\x80\x80", true},
      {"last before surrogates", "\xED\x9F\xBF", true},
      {"first after surrogates", "\xEE\x80\x80", true},
      {"largest code point", "\xF4\x8F\xBF\xBF", true},
      {"mark", "\xEF\xBB\xBF", true},
      {"lone continuation", "\x80", false},
      {"truncated two", "\xC3", false},
      {"truncated three at end", "ab\xE2\x82", false},
      {"bad continuation", "\xC3\x28", false},
      {"overlong C0", "\xC0\x80", false},
      {"overlong C1", "\xC1\xBF", false},
      {"overlong three", "\xE0\x80\x80", false},
      {"overlong U+07FF", "\xE0\x9F\xBF", false},
      {"overlong four", "\xF0\x8F\xBF\xBF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"F5", "\xF5\x80\x80\x80", false},
      {"FF", "\xFF", false},
      {"Windows-1252 SÍ", "S\xCD", false},
      {"Windows-1252 à then a",
       "\xE0"
       "a",
       false},
  };
  for (const auto &c : cases) EXPECT_EQ(TextEncoding::isValidUtf8(c.bytes), c.valid) << c.name;
}

// Each byte in the table must decode to exactly one UTF-16 unit and encode back to the same single
// byte. The rows mix bytes mapped to other code points with bytes that keep their own value, and
// std::hex shows the failing byte.
TEST(TextEncoding, Windows1252HighControlRange) {
  const struct {
    unsigned char byte;
    char16_t unicode;
  } cases[] = {
      {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x85, 0x2026},
      {0x8A, 0x0160}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F},
      {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D},
      {0x96, 0x2013}, {0x97, 0x2014}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178},
      {0x41, u'A'},   {0x7F, 0x007F}, {0xA0, 0x00A0}, {0xC0, 0x00C0}, {0xCD, 0x00CD},
      {0xFF, 0x00FF},
  };
  for (const auto &c : cases) {
    const QByteArray byte(1, static_cast<char>(c.byte));
    const QString text = TextEncoding::fromWindows1252(byte);
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0].unicode(), c.unicode) << std::hex << int(c.byte);
    EXPECT_EQ(TextEncoding::toWindows1252(text), byte) << std::hex << int(c.byte);
  }
}

// All 256 bytes decode to 256 characters and encode back unchanged, so no two bytes share a
// character and none is dropped.
TEST(TextEncoding, EveryByteOfTheCodePageComesBack) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = TextEncoding::fromWindows1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(TextEncoding::toWindows1252(text), all);
}

// Each character with no byte in the code page becomes one "?", while "€" keeps its byte, so four
// characters give four bytes.
TEST(TextEncoding, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(TextEncoding::toWindows1252(QString::fromUtf8("a中€ł")), QByteArray("a?\x80?"));
}

// decodeUtf8OrWindows1252 tries, in order, a UTF-8 mark, then valid UTF-8, then Windows-1252, and
// empty input gives an empty string. decodeUtf8 drops a leading mark and puts U+FFFD in place of
// an invalid byte. hasUtf8Bom needs all three mark bytes.
TEST(TextEncoding, DecodingAFile) {
  const QString si = QString::fromUtf8("SÍ");
  // Marked UTF-8: the mark is dropped.
  EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252("\xEF\xBB\xBFS\xC3\x8D"), si);
  // Valid UTF-8 without a mark.
  EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252("S\xC3\x8D"), si);
  // Anything else is the ANSI code page.
  EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252("S\xCD"), si);
  EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252("\x93"
                                                  "cometes\x94 \x80"),
            QString::fromUtf8("“cometes” €"));
  EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252(""), QString());

  EXPECT_EQ(TextEncoding::decodeUtf8("\xEF\xBB\xBF"
                                     "abc"),
            QStringLiteral("abc"));
  EXPECT_EQ(TextEncoding::decodeUtf8("a\xFF"
                                     "b"),
            QStringLiteral("a\uFFFDb"));
  EXPECT_TRUE(TextEncoding::hasUtf8Bom("\xEF\xBB\xBF"));
  EXPECT_FALSE(TextEncoding::hasUtf8Bom("\xEF\xBB"));
}

}  // namespace

namespace {

// Notepad's "Unicode" files: UTF-16 in either byte order, decided by the mark.
TEST(TextEncoding, Utf16ByItsMark) {
  // The test builds the bytes itself: the mark, then each character as low byte and high byte in
  // the chosen order. Every character here fits in one UTF-16 unit, so splitting unicode() into
  // two bytes is enough.
  const QString text = QStringLiteral("Façana Sí €\r\n");
  for (const bool little : {true, false}) {
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
      const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
      bytes.append(little ? lo : hi).append(little ? hi : lo);
    }
    EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252(bytes), text) << little;
  }
  // Without a mark, Windows-1252 as before.
  EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252("Fa\xE7"
                                                  "ana"),
            QStringLiteral("Façana"));
}

}  // namespace
