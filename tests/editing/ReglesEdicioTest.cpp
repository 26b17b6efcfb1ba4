// The cell editor's name rules and its pick list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "TestSupport.h"
#include "editing/FuncionsEspecials.h"
#include "editing/ReglesEdicio.h"

using namespace ReglesEdicio;

// The extension is the last three characters, uppercased in ASCII only. So "gos.jpeg" gives "PEG"
// and is not a picture, "ico" with no dot counts as one, and "ŵav" keeps its ŵ and is not a sound.
// An empty name gives an empty extension.
TEST(ReglesEdicio, ExtensionsAreTheLastCharactersInAsciiCapitals) {
  struct Case {
    const char *text;
    const char *extensio;
    bool so;
    bool imatge;
  };
  const Case cases[] = {
      {"gos.wav", "WAV", true, false},   {"GOS.Mp3", "MP3", true, false},
      {"gos.png", "PNG", false, true},   {"gos.JPG", "JPG", false, true},
      {"gos.jpeg", "PEG", false, false}, {"gos", "GOS", false, false},
      {"x.gif", "GIF", false, true},     {"x.wmf", "WMF", false, true},
      {"ico", "ICO", false, true},       {"", "", false, false},
      {"só.wav", "WAV", true, false},    {"a.ŵav", "ŵAV", false, false},
  };
  for (const Case &c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(Extensio(text), QString::fromUtf8(c.extensio)) << c.text;
    EXPECT_EQ(EsSo(text), c.so) << c.text;
    EXPECT_EQ(EsExtensioImatge(Extensio(text)), c.imatge) << c.text;
  }
}

// ".pla" is appended unless the name already ends in it in any letter case. An empty name stays
// empty, and "a.pla#" or "casa.txt" still get the suffix.
TEST(ReglesEdicio, LinksEndInPla) {
  const std::pair<const char *, const char *> cases[] = {
      {"casa", "casa.pla"},     {"CASA.PLA", "CASA.PLA"}, {"casa.Pla", "casa.Pla"},     {"", ""},
      {"a.pla#", "a.pla#.pla"}, {"dir\\b", "dir\\b.pla"}, {"casa.txt", "casa.txt.pla"},
  };
  for (auto [in, out] : cases)
    EXPECT_EQ(AmbExtensioPla(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// The bare name drops everything up to the last '/' or '\'. "D:gos.png" has neither, so it stays
// whole but still counts as linked because of its drive prefix.
TEST(ReglesEdicio, BareNamesAndLinkMode) {
  const std::tuple<const char *, const char *, bool> cases[] = {
      {"gos.png", "gos.png", false},
      {"C:\\Pictos\\gos.png", "gos.png", true},
      {"/home/ana/pictos/gos.png", "gos.png", true},
      {"sub/gos.png", "gos.png", true},
      {"D:gos.png", "D:gos.png", true},
      {"", "", false},
  };
  for (auto [in, bare, linked] : cases) {
    EXPECT_EQ(NomNu(QString::fromUtf8(in)), QString::fromUtf8(bare)) << in;
    EXPECT_EQ(EsVinculat(QString::fromUtf8(in)), linked) << in;
  }
}

// Separators and ':' become '_', runs of dots shrink to one, and leading dots and spaces go. For
// "../../x": ".._.._x", then "._._x", then "_._x". Device names get '_' after their first part
// (CON.png gives CON_.png), but com0 and consola are left alone. Control characters are dropped.
TEST(ReglesEdicio, CaptionsBecomeNamesThatStayInTheBoardFolder) {
  const std::pair<const char *, const char *> cases[] = {
      {"gos", "gos"},
      {"el gos", "el gos"},
      {"a/b", "a_b"},
      {"a\\b", "a_b"},
      {"../../x", "_._x"},
      {"..", ""},
      {"...", ""},
      {".amagat", "amagat"},
      {"  . gos ", "gos"},
      {"a..b", "a.b"},
      {"C:gos", "C_gos"},
      {"línia|dos", "línia|dos"},
      {"gos\r\ngat\t", "gosgat"},
      {"", ""},
      {"con", "con_"},
      {"CON.png", "CON_.png"},
      {"nul.tar.gz", "nul_.tar.gz"},
      {"com9", "com9_"},
      {"com0", "com0"},
      {"consola", "consola"},
      {"\xF0\x9F\x90\xB6 gos", "\xF0\x9F\x90\xB6 gos"},
  };
  TestSupport::TempFolder dir;
  // The canonical form is used so that symbolic links in the temporary path do not break the
  // comparison with absolutePath below.
  const QString folder = QFileInfo(dir.path()).canonicalFilePath();
  for (auto [in, out] : cases) {
    const QString safe = NomFitxerSegur(QString::fromUtf8(in));
    EXPECT_EQ(safe, QString::fromUtf8(out)) << in;
    // An empty name is skipped: joined with the folder, it would name the folder itself.
    if (safe.isEmpty()) continue;
    // Joined with the board's folder, the name is a file directly inside it.
    EXPECT_EQ(QFileInfo(QDir(folder).filePath(safe)).absolutePath(), folder) << in;
  }
}

// 150 é take 300 UTF-8 bytes, cut to 200, which is 100 é. Sixty emoji take 240 bytes and are cut
// to at most 200. An even count of UTF-16 units, no trailing high surrogate and an unchanged UTF-8
// round trip show that no pair was split.
TEST(ReglesEdicio, LongNamesAreCutToTwoHundredBytesOnACharacterBoundary) {
  const QString accents(150, QChar(0x00E9));  // 300 bytes of UTF-8
  const QString cut = NomFitxerSegur(accents);
  EXPECT_EQ(cut.toUtf8().size(), 200);
  EXPECT_EQ(cut, QString(100, QChar(0x00E9)));

  QString emoji;  // 4 bytes each, two UTF-16 units
  for (int i = 0; i < 60; ++i) emoji += QString::fromUtf8("\xF0\x9F\x98\x80");
  const QString cutEmoji = NomFitxerSegur(emoji);
  EXPECT_LE(cutEmoji.toUtf8().size(), 200);
  EXPECT_EQ(cutEmoji.size() % 2, 0);
  EXPECT_FALSE(cutEmoji.back().isHighSurrogate());
  EXPECT_EQ(QString::fromUtf8(cutEmoji.toUtf8()), cutEmoji);
}

// A sound with the picture's stem is found beside it in any letter case, with ".wav" chosen over
// ".MP3" when both exist. With none, the result is empty. A name too short to hold a dot and three
// letters has no stem left.
TEST(ReglesEdicio, SoundBesideAPicture) {
  TestSupport::TempFolder dir;
  auto touch = [&](const char *name) {
    TestSupport::writeBytes(dir.path(QString::fromUtf8(name)), "x");
  };
  touch("gat.png");
  EXPECT_EQ(SoAparellat(dir.path(QStringLiteral("gat.png"))), QString());
  touch("gat.MP3");
  EXPECT_EQ(QFileInfo(SoAparellat(dir.path(QStringLiteral("gat.png")))).fileName(),
            QStringLiteral("gat.MP3"));
  touch("gat.wav");  // a ".wav" comes first
  EXPECT_EQ(QFileInfo(SoAparellat(dir.path(QStringLiteral("gat.png")))).fileName(),
            QStringLiteral("gat.wav"));
  EXPECT_EQ(SenseExtensio(QStringLiteral("gat.png")), QStringLiteral("gat"));
  EXPECT_EQ(SenseExtensio(QStringLiteral("ab")), QString());
}

// Pins the list's size, several positions and 25 empty separators. Every other entry is in angle
// brackets and appears once, so reordering, adding or removing an entry fails here.
TEST(FuncionsEspecials, TheListInItsOrder) {
  const auto llista = FuncionsEspecials::Llista();
  ASSERT_EQ(llista.size(), 133u);
  EXPECT_STREQ(llista[0], "");
  EXPECT_STREQ(llista[1], "<RETURN>");
  EXPECT_STREQ(llista[13], "<F12>");
  EXPECT_STREQ(llista[34], "<SPACE>");
  EXPECT_STREQ(llista[36], "<SHIFT F6>");
  EXPECT_STREQ(llista[49], "<CASA>");
  EXPECT_STREQ(llista[96], "<KEY_COMBINATION ...>");
  EXPECT_STREQ(llista[132], "<ORLUNE_REPOSAR>");
  int separators = 0;
  QStringList seen;
  for (const char *entry : llista) {
    const QString e = QString::fromUtf8(entry);
    if (e.isEmpty()) {
      ++separators;
      continue;
    }
    EXPECT_TRUE(e.startsWith(u'<') && e.endsWith(u'>')) << entry;
    EXPECT_FALSE(seen.contains(e)) << entry;
    seen.append(e);
  }
  EXPECT_EQ(separators, 25);
}
