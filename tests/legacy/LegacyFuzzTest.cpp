// Malformed legacy boards: the reader must neither crash nor hang, and whatever it meets, a
// board it did not read in full never replaces the legacy file nor the board in memory.
#include <gtest/gtest.h>

#include <QFile>
#include <random>

#include "LegacyTestSupport.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

using Reader = LegacyBoardReader;

// Pieces that steer the parser into its branches.
// clang-format off
const QByteArray kPieces[] = {
    "\"", "=", " ", "\r\n", "\r", "\n", "<", ">", "//", "SÍ", "NO", "S", "0", "-1", "21", "22",
    "99", "2147483648", "-2147483649", "0x7FFFFFFF", "-0x80000000", "0x", "MC=\"", "FCHARSET=\"",
    "FNAME=\"", "PICTURE=\"", "CAPTION=\"", "READ=\"", "LINK=\"", "COLUMNES=", "FILES=", "COLOR=",
    "CAPTION CENTRAT = ", "Font Name = ", "FontIt", "BARRA BOTONS = ", "NÓMES LLETRES = ",
    "POSICIÓ LEFT = ", "PlafoMAXIMIZED", "PlafoALWAYSVISIBLE", "VOSTRIMAL", "294", "\xCD", "\xC3",
    "\xEF\xBB\xBF", QByteArray(1, '\0')};
// clang-format on

QByteArray mutate(QByteArray bytes, std::mt19937 &random) {
  // below(n) gives a value in [0, n), or 0 when n is zero or negative, so an empty list or array
  // never takes a modulo by zero; for example, random() yielding 17 makes below(5) = 17 % 5 = 2.
  auto below = [&random](qsizetype n) {
    return n <= 0 ? qsizetype(0) : qsizetype(random() % static_cast<unsigned>(n));
  };
  // One to six edits, each of a kind chosen among eight, are applied one after another to the same
  // bytes.
  const int edits = 1 + int(random() % 6);
  for (int e = 0; e < edits; ++e) {
    // The lines are split again for each edit because the previous edit may have changed them;
    // only the line kinds rejoin them, and with '\n', so a "\r\n" ending keeps its '\r'.
    QList<QByteArray> lines = bytes.split('\n');
    switch (random() % 8) {
      case 0:  // drop a line
        if (!lines.isEmpty()) lines.removeAt(below(lines.size()));
        bytes = lines.join('\n');
        break;
      case 1:  // repeat a line
        if (!lines.isEmpty()) {
          const qsizetype at = below(lines.size());
          lines.insert(at, lines[at]);
        }
        bytes = lines.join('\n');
        break;
      case 2:  // swap two lines
        // Both indices may come out equal, and then the order stays unchanged.
        if (lines.size() > 1) lines.swapItemsAt(below(lines.size()), below(lines.size()));
        bytes = lines.join('\n');
        break;
      case 3:  // insert a piece
        // The position ranges over size()+1 so that a piece can also land after the last byte.
        bytes.insert(below(bytes.size() + 1), kPieces[below(std::size(kPieces))]);
        break;
      case 4: {  // delete a few bytes
        // On empty bytes, at is 0 and nothing is removed; otherwise one to twelve bytes go, or
        // fewer near the end.
        const qsizetype at = below(bytes.size());
        bytes.remove(at, 1 + below(12));
        break;
      }
      case 5:  // a random byte
        if (!bytes.isEmpty()) bytes[below(bytes.size())] = char(random() & 0xFF);
        break;
      case 6:  // cut the file short
        // This can cut down to zero bytes, which gives the reader an empty file.
        bytes.truncate(below(bytes.size() + 1));
        break;
      case 7:  // a long line
        // A run of 0 to 4999 'A' bytes.
        bytes.insert(below(bytes.size() + 1), QByteArray(int(below(5000)), 'A'));
        break;
    }
  }
  return bytes;
}

// Each iteration mutates one of the fixtures, writes it to its own file and loads it into a board
// with one caption set; the load must either convert and save a current-format board, or leave the
// file and the board as they were.
TEST(LegacyFuzz, MalformedBoardsNeverCrashNorReplaceTheLegacyFile) {
  const char *const fixtures[] = {"layout2013.pla", "layout2005.pla", "layout2001.pla",
                                  "comments.pla",   "color99.pla",    "missing_font_lines.pla"};
  QList<QByteArray> seeds;
  for (const char *name : fixtures)
    seeds.append(TestSupport::readBytes(
        TestSupport::fixture(QStringLiteral("legacy/") + QLatin1String(name))));

  // A longer or different run: VOSTRIMAL_FUZZ_ITERATIONS, VOSTRIMAL_FUZZ_SEED.
  bool ok = false;
  int iterations = qEnvironmentVariableIntValue("VOSTRIMAL_FUZZ_ITERATIONS", &ok);
  // The default of 400 iterations applies when the variable is unset or not a number.
  if (!ok) iterations = 400;
  const int seed = qEnvironmentVariableIntValue("VOSTRIMAL_FUZZ_SEED", &ok);
  // A fixed seed makes each run repeat the same inputs; the failing bytes are printed in base64 by
  // the SCOPED_TRACE below.
  std::mt19937 random(ok ? unsigned(seed) : 20260112u);
  RecordingMessageBoxes boxes;
  TestSupport::TempFolder folder;
  int converted = 0;
  int refused = 0;
  int unreadable = 0;
  for (int i = 0; i < iterations; ++i) {
    // The seed is picked before mutate draws from the same generator, and this order fixes the
    // whole sequence for a given seed.
    const QByteArray bytes = mutate(seeds[random() % seeds.size()], random);
    const QString path = folder.path(QStringLiteral("fuzz%1.pla").arg(i));
    TestSupport::writeBytes(path, bytes);

    TPlafo plafo;
    plafo.casella(1, 1).Caption = QStringLiteral("before");
    // This JSON is what an unconverted load must leave, compared at the end of the else branch.
    const QByteArray before = BoardJson::toJson(plafo);
    FitxerIniPla fitxer;
    Reader::EstatFinestra estat;
    // Odd iterations pass a screen size, so both the sized and the unsized window state are
    // exercised.
    if (i % 2) estat.pantalla = QSize(1280, 800);
    // Clearing makes the check below count only this load's message boxes.
    boxes.shown.clear();
    Reader reader(plafo, fitxer, Reader::Finestra{}, estat);
    const Reader::Resultat r = reader.CarregarDadesFitxerAntic(path);

    SCOPED_TRACE(QString::fromLatin1(bytes.toBase64()).toStdString());
    EXPECT_LE(boxes.shown.size(), 1);
    if (r.estat == Reader::Estat::Convertit) {
      ++converted;
      EXPECT_TRUE(r.desat);
      // ASSERT ends the test here, because readCurrent would compare a board that was never read.
      ASSERT_TRUE(isCurrentFormat(path));
      const TPlafo saved = readCurrent(path);
      EXPECT_EQ(saved.Columns, plafo.Columns);
      EXPECT_EQ(saved.Rows, plafo.Rows);
    } else {
      (r.estat == Reader::Estat::Refusat ? refused : unreadable) += 1;
      EXPECT_FALSE(r.desat);
      EXPECT_FALSE(isCurrentFormat(path));
      EXPECT_EQ(BoardJson::toJson(plafo), before);
    }
    // Each file is deleted after its check so the folder holds one file at a time.
    QFile::remove(path);
  }
  // The mutations reach every outcome.
  EXPECT_GT(converted, 0);
  EXPECT_GT(refused, 0);
  EXPECT_GT(unreadable, 0);
}

}  // namespace
