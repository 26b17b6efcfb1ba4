// Reading and writing whole board files: every field, identification, the grid's range,
// quoting, defaults, the refusal while loading, and writes that never leave half a board.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "BoardComparison.h"
#include "QtPrinters.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "base/Identity.h"
#include "base/IniDocument.h"
#include "base/TextEncoding.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

using BoardFile::ReadResult;
using TestSupport::readBytes;
using TestSupport::TempFolder;
using TestSupport::writeBytes;

// Byte prefix that every written file must start with. boardBytes puts it in front of hand-made
// files, and the layout test strips exactly this many bytes before comparing the text.
const QByteArray kBom("\xEF\xBB\xBF");

// Runs the reader with a fresh FitxerIniPla and, whatever the result, checks that the file is
// closed afterwards, so every read in these tests also checks that no file is left open.
ReadResult read(TPlafo &plafo, const QString &path) {
  FitxerIniPla file;
  const ReadResult result = BoardFile::LlegirPla(plafo, file, path);
  EXPECT_FALSE(file.obert()) << "the reader closes the file";
  return result;
}

// Reads as the load sequence does: the load ends, so `Carregant` goes down again.
TPlafo load(const QString &path) {
  TPlafo plafo;
  EXPECT_EQ(read(plafo, path), ReadResult::Read) << path.toStdString();
  // Without this line a freshly read board would still have Carregant set, and the writer refuses
  // such a board, as TheReaderLeavesCarregantSetSoASaveDuringTheLoadIsRefused shows.
  plafo.Carregant = false;
  return plafo;
}

// Same pattern for EscriurePla: the result is passed through, and the file must be closed even
// when the write is refused or fails.
bool write(const TPlafo &plafo, const QString &path) {
  FitxerIniPla file;
  const bool written = BoardFile::EscriurePla(plafo, file, path);
  EXPECT_FALSE(file.obert()) << "the writer closes the file";
  return written;
}

// Builds a CellFont from its nine fields, in the order Differ compares them.
CellFont font(int charset, int color, int height, const char *name, int size, bool bold,
              bool italic, bool underline, bool strikeOut) {
  CellFont f;
  f.charset = charset;
  f.color = color;
  f.height = height;
  f.name = QString::fromUtf8(name);
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  f.underline = underline;
  f.strikeOut = strikeOut;
  return f;
}

// Sets every text field, the frame colour and the font of one cell. TeImatge is not set, so it
// keeps whatever value the board already had.
void setCell(TPlafo &p, int column, int row, const char *picture, const char *caption,
             const char *readText, const char *link, const char *special, int frame,
             const CellFont &cellFont, const char *visible) {
  TCasella &c = p.casella(column, row);
  c.Picture = QString::fromUtf8(picture);
  c.Caption = QString::fromUtf8(caption);
  c.Read = QString::fromUtf8(readText);
  c.Link = QString::fromUtf8(link);
  c.SpecialFunction = QString::fromUtf8(special);
  c.FrameCellColor = frame;
  c.Font = cellFont;
  c.Visible = QString::fromUtf8(visible);
}

// The model that tests/fixtures/board/every-field.pla holds: no field at its default.
TPlafo everyFieldBoard() {
  TPlafo p;
  p.Left = 10;
  p.Top = 20;
  p.Width = 800;
  p.Height = 600;
  p.Columns = 2;
  p.Rows = 2;
  p.FrameColor = 7;
  p.GridFont = font(1, 255, -19, "Comic Sans MS", 14, true, true, true, true);
  p.CenterCaptions = p.WordWrap = p.ShowButtonBar = p.ShowMessageBar = true;
  p.WriteOnlyLettersOrWords = p.MenuEscriureTextALlegir = p.AlwaysVisible = true;
  p.SendToExternWindow = p.MenuPlaForcingBeOnTop = true;
  p.MenuPlaPosition = 8;
  setCell(p, 1, 1, "casa.png", "Casa", "la casa", "casa.pla", "<INICI>", 16711935,
          font(0, -16777208, -16, "Arial", 12, true, false, false, false), "true");
  // This cell covers a backslash path, a caption with surrounding blanks and an inner carriage
  // return, a text to read with blanks, an empty link, and two special-function tags in a row.
  setCell(p, 2, 1, "C:\\Plafons\\fotos\\Menjar.JPG", "  Bon\rdia  ", "  bon dia  ", "",
          "<LLEGIR><ESBORRAR>", 65535,
          font(238, 16711680, -24, "Times New Roman", 18, false, true, true, true), "false");
  // A cell with a default CellFont and an empty Visible, next to non-ASCII text and an "=" inside
  // the caption.
  setCell(p, 1, 2, "", "Què = fer?", "sóc aquí", "#altres.pla", "", 0, CellFont{}, "");
  // The caption ends in a carriage return, so the trailing break must also survive a round trip.
  setCell(p, 2, 2, "so/música.png", "Línia 1\rLínia 2\r", "música.wav", "", "", 4227327,
          font(0, 65280, 0, "DejaVu Sans", 9, true, true, false, false), "true");
  return p;
}

// The file's text with the two lines that hold the moment of writing masked.
QString withoutMoment(const QByteArray &bytes) {
  QString text = QString::fromUtf8(bytes);
  // The Date .pla and Time .pla lines hold the moment of writing, so two writes differ there. Each
  // value becomes "*", and the captured name keeps the two lines apart, so the rest of the text
  // can be compared exactly.
  static const QRegularExpression moment(QStringLiteral("(Date|Time) \\.pla=[^\r\n]+"));
  return text.replace(moment, QStringLiteral("\\1 .pla=*"));
}

// Parses the file with the program's own IniDocument and lists the section names as sections()
// returns them, so tests can count sections without depending on their contents.
QStringList sectionNames(const QString &path) {
  const IniDocument doc = IniDocument::parse(TextEncoding::decodeUtf8(readBytes(path)));
  QStringList names;
  for (const IniDocument::Section &s : doc.sections()) names << s.name;
  return names;
}

// ---------------------------------------------------------------------------------------
// Reading

TEST(BoardRead, EveryFieldOfTheFileReachesTheModel) {
  TempFolder dir;
  TPlafo plafo;
  ASSERT_EQ(read(plafo, dir.copyFixture(QStringLiteral("board/every-field.pla"))),
            ReadResult::Read);
  EXPECT_TRUE(plafo.Carregant) << "set once the file passed its identification";
  // Cleared before the comparison because everyFieldBoard leaves Carregant false, which would
  // otherwise be reported as the first difference.
  plafo.Carregant = false;
  EXPECT_EQ(firstDifference(plafo, everyFieldBoard()), QString());
}

TEST(BoardRead, HexadecimalIntegersAndSystemColours) {
  TempFolder dir;
  // The fixture stores some integers in hexadecimal and some colours as negative values, and the
  // expectations show both forms arrive in the model as plain ints.
  const TPlafo p = load(dir.copyFixture(QStringLiteral("board/hex-and-system-colours.pla")));
  EXPECT_EQ(p.Left, 16);
  EXPECT_EQ(p.Top, 31);
  EXPECT_EQ(p.Width, 800);
  EXPECT_EQ(p.Columns, 1);
  EXPECT_EQ(p.FrameColor, 10);
  EXPECT_EQ(p.GridFont.color, -16777208);
  EXPECT_EQ(p.GridFont.size, 12);
  EXPECT_TRUE(p.GridFont.bold);
  EXPECT_FALSE(p.GridFont.italic);
  const TCasella &c = p.casella(1, 1);
  EXPECT_EQ(c.FrameCellColor, 65280);
  EXPECT_EQ(c.Font.color, -16777208);
  EXPECT_EQ(c.Font.height, -16);
  EXPECT_EQ(c.Font.size, 10);
}

TEST(BoardRead, ValuesThatAreNotIntegersGiveTheDefaults) {
  TempFolder dir;
  const TPlafo p = load(dir.copyFixture(QStringLiteral("board/not-integers.pla")));
  // A value that does not parse keeps the field's default. 305, 117, 632 and 452 are the same
  // position that the writer puts out for a fresh TPlafo in LayoutOrderMarkAndLineEndsAreExact.
  EXPECT_EQ(p.Left, 305);
  EXPECT_EQ(p.Top, 117);
  EXPECT_EQ(p.Width, 632);
  EXPECT_EQ(p.Height, 452);
  EXPECT_EQ(p.FrameColor, 0);
  EXPECT_EQ(p.GridFont.size, 0);
  EXPECT_EQ(p.GridFont.name, QStringLiteral("Arial")) << "missing key";
  EXPECT_FALSE(p.GridFont.bold || p.GridFont.italic || p.GridFont.underline ||
               p.GridFont.strikeOut);
  EXPECT_FALSE(p.CenterCaptions) << "\"true\" is not an integer";
  EXPECT_FALSE(p.WordWrap);
  EXPECT_FALSE(p.ShowButtonBar);
  // Booleans are read as integers, where any non-zero value, including 2, -1 and 0x1, is true.
  // Text, an empty value and 1.0 all give false.
  EXPECT_TRUE(p.ShowMessageBar) << "2";
  EXPECT_TRUE(p.WriteOnlyLettersOrWords) << "-1";
  EXPECT_FALSE(p.MenuEscriureTextALlegir) << "empty";
  EXPECT_FALSE(p.AlwaysVisible) << "1.0";
  EXPECT_TRUE(p.SendToExternWindow) << "0x1";
  EXPECT_TRUE(p.MenuPlaForcingBeOnTop);
  EXPECT_EQ(p.MenuPlaPosition, 0);
  const TCasella &c = p.casella(1, 1);
  EXPECT_EQ(c.FrameCellColor, 0);
  EXPECT_EQ(c.Font.size, 0);
  EXPECT_FALSE(c.Font.bold);
  EXPECT_TRUE(c.Font.italic);
  EXPECT_TRUE(c.Font.underline);
  EXPECT_FALSE(c.Font.strikeOut);
}

// Cell 3 has no section in the fixture, so the leftovers set below can only disappear if the
// reader clears the cell itself rather than just overwriting the keys it finds.
TEST(BoardRead, OnlyFalseHidesAndAMissingSectionGivesAnEmptyVisibleCell) {
  TempFolder dir;
  TPlafo p;
  // Leftovers of an earlier board in the cell whose section is missing.
  p.casella(3, 1).Caption = QStringLiteral("old");
  p.casella(3, 1).Visible = QStringLiteral("false");
  p.casella(3, 1).FrameCellColor = 255;
  p.casella(3, 1).Font.name = QStringLiteral("Old Font");
  ASSERT_EQ(read(p, dir.copyFixture(QStringLiteral("board/visibility.pla"))), ReadResult::Read);
  ASSERT_EQ(p.Columns, 3);
  ASSERT_EQ(p.Rows, 2);
  // Each case gives the cell number, the Visible text the file holds, and whether visible()
  // reports the cell as shown. Only the exact lower-case "false" hides a cell; "FALSE", "0" and an
  // empty value leave it shown.
  const struct {
    int number;
    const char *visible;
    bool shown;
  } cases[] = {{1, "0", true},    {2, "FALSE", true},  {3, "true", true},
               {4, "true", true}, {5, "false", false}, {6, "", true}};
  for (const auto &c : cases) {
    // With 3 columns and 2 rows, casellaNumero numbers 1 to 6 cover the whole grid.
    const TCasella &cell = p.casellaNumero(c.number);
    EXPECT_EQ(cell.Visible, QString::fromLatin1(c.visible)) << "cell " << c.number;
    EXPECT_EQ(cell.visible(), c.shown) << "cell " << c.number;
  }
  // Back at the defaults: empty caption, frame colour 0 and a default CellFont, in spite of the
  // values set before reading.
  const TCasella &missing = p.casellaNumero(3);
  EXPECT_TRUE(missing.Caption.isEmpty());
  EXPECT_EQ(missing.FrameCellColor, 0);
  EXPECT_EQ(missing.Font, CellFont{});
}

TEST(BoardRead, NamesInAnyCaseCommentsAndStrayLines) {
  TempFolder dir;
  const TPlafo p = load(dir.copyFixture(QStringLiteral("board/names-and-comments.pla")));
  EXPECT_EQ(p.Columns, 1);
  EXPECT_EQ(p.Rows, 2);
  EXPECT_EQ(p.Left, 305) << "no Position section";
  const TCasella &one = p.casella(1, 1);
  // When a key repeats in a section, only its first value counts. A value may itself contain "="
  // after the first one, and its leading blanks are kept.
  EXPECT_EQ(one.Picture, QStringLiteral("first.png")) << "the first of a repeated key counts";
  EXPECT_EQ(one.Caption, QStringLiteral("a=b"));
  EXPECT_EQ(one.Read, QStringLiteral("  x"));
  EXPECT_EQ(one.Visible, QString()) << "a key without \"=\" has an empty value";
  const TCasella &two = p.casella(1, 2);
  EXPECT_EQ(two.Caption, QStringLiteral("  two  "));
  EXPECT_EQ(two.SpecialFunction, QStringLiteral("<INICI>"));
  EXPECT_EQ(two.Visible, QStringLiteral("true"));
}

// Reading must leave the file's bytes exactly as they were, with nothing saved back.
TEST(BoardRead, ReadingLeavesTheFileAsItWas) {
  TempFolder dir;
  const QString path = dir.copyFixture(QStringLiteral("board/every-field.pla"));
  const QByteArray before = readBytes(path);
  load(path);
  EXPECT_EQ(readBytes(path), before);
}

// Loading a smaller board empties the texts of every cell, keeps the frame colours and fonts
// of the cells outside its grid, and never touches the message bar's row 0.
TEST(BoardRead, ClearingKeepsColoursAndFontsOutsideTheNewGridAndRowZero) {
  TPlafo p;
  p.Columns = 5;
  p.Rows = 5;
  // Every cell in columns 1..5 and rows 0..5 gets distinct leftovers, so any cell the reader
  // wrongly keeps or wrongly clears shows up in the checks below.
  for (int row = 0; row <= 5; ++row) {
    for (int column = 1; column <= 5; ++column) {
      TCasella &c = p.casella(column, row);
      c.Caption = QStringLiteral("old %1,%2").arg(column).arg(row);
      c.Picture = QStringLiteral("old.png");
      c.Read = c.Link = c.SpecialFunction = QStringLiteral("old");
      c.Visible = QStringLiteral("false");
      c.FrameCellColor = 100 * column + row;
      c.Font.name = QStringLiteral("Font %1,%2").arg(column).arg(row);
      c.Font.size = 30;
    }
  }
  // A copy taken before reading, so each cell can be compared with its own old values afterwards.
  const TPlafo before = p;
  TempFolder dir;
  ASSERT_EQ(read(p, dir.copyFixture(QStringLiteral("board/every-field.pla"))), ReadResult::Read);
  const TPlafo expectedInside = everyFieldBoard();
  for (int row = 0; row <= 5; ++row) {
    for (int column = 1; column <= 5; ++column) {
      const TCasella &c = p.casella(column, row);
      const TCasella &old = before.casella(column, row);
      const QString at = QStringLiteral("%1,%2").arg(column).arg(row);
      if (row == 0) {
        EXPECT_EQ(c.Caption, old.Caption) << "row 0 untouched";
        EXPECT_EQ(c.Visible, old.Visible);
        EXPECT_EQ(c.Font, old.Font);
      } else if (column <= 2 && row <= 2) {
        const TCasella &e = expectedInside.casella(column, row);
        EXPECT_EQ(c.Caption, e.Caption) << at.toStdString();
        EXPECT_EQ(c.FrameCellColor, e.FrameCellColor) << at.toStdString();
        EXPECT_EQ(c.Font, e.Font) << at.toStdString();
      } else {
        EXPECT_TRUE(c.Caption.isEmpty() && c.Picture.isEmpty() && c.Read.isEmpty() &&
                    c.Link.isEmpty() && c.SpecialFunction.isEmpty() && c.Visible.isEmpty())
            << at.toStdString();
        EXPECT_TRUE(c.visible());
        EXPECT_EQ(c.FrameCellColor, old.FrameCellColor) << at.toStdString();
        EXPECT_EQ(c.Font, old.Font) << at.toStdString();
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// Identification and refusals: the model and the file stay exactly as they were.

struct Refusal {
  // Names the case and, when bytes is empty, is also the name of the fixture under board/ to read.
  const char *name;
  QByteArray bytes;  // empty: the fixture of that name is used
  ReadResult expected;
};
// Lets GoogleTest print a parameter by its name instead of dumping its raw bytes.
void PrintTo(const Refusal &r, std::ostream *os) {
  *os << r.name;
}

// Builds a minimal board in memory: kBom, an identification section with the given name and
// author, a grid section and one cell whose caption is "new", all with CRLF line ends. The values
// are spliced in as raw text, so invalid ones can be tested.
QByteArray boardBytes(const QByteArray &name, const QByteArray &autor, const QByteArray &columns,
                      const QByteArray &rows) {
  return kBom + "[Vostrimal]\r\nName=" + name + "\r\nAutor=" + autor +
         "\r\n\r\n[Grid]\r\nColumns=" + columns + "\r\nRows=" + rows +
         "\r\n\r\n[Cell 1]\r\nCaption=\"new\"\r\n\r\n";
}

class BoardRefused : public testing::TestWithParam<Refusal> {};

// Loads a real board first and puts a text into row 0, then reads the refused file over it. Any
// partial change, to row 0 or to Carregant included, shows up in the comparison below.
TEST_P(BoardRefused, LeavesTheModelAndTheFileUntouched) {
  const Refusal &r = GetParam();
  TempFolder dir;
  const QString path = r.bytes.isEmpty()
                           ? dir.copyFixture(QStringLiteral("board/") + QString::fromLatin1(r.name))
                           : dir.path(QStringLiteral("refused.pla"));
  if (!r.bytes.isEmpty()) writeBytes(path, r.bytes);
  const QByteArray fileBefore = readBytes(path);

  TPlafo plafo =
      load(dir.copyFixture(QStringLiteral("board/every-field.pla"), QStringLiteral("loaded.pla")));
  plafo.casella(1, 0).Caption = QStringLiteral("a symbol in the message bar");
  const TPlafo modelBefore = plafo;

  EXPECT_EQ(read(plafo, path), r.expected);
  EXPECT_EQ(firstDifference(plafo, modelBefore), QString());
  // A refused read must not leave Carregant set, or every later save would be refused.
  EXPECT_FALSE(plafo.Carregant);
  EXPECT_EQ(readBytes(path), fileBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Identification, BoardRefused,
    testing::Values(
        Refusal{"name-lower-case.pla", {}, ReadResult::NotABoard},
        Refusal{"wrong-author.pla", {}, ReadResult::NotABoard},
        Refusal{"legacy.pla", {}, ReadResult::NotABoard},
        Refusal{"name_missing", boardBytes("", "Quimbort", "1", "1"), ReadResult::NotABoard},
        Refusal{"name_longer", boardBytes("Vostrimal 2", "Quimbort", "1", "1"),
                ReadResult::NotABoard},
        Refusal{"author_missing", boardBytes("Vostrimal", "", "1", "1"), ReadResult::NotABoard},
        Refusal{"empty_file", QByteArray(kBom), ReadResult::NotABoard}),
    [](const testing::TestParamInfo<Refusal> &info) {
      // Test names may hold only letters, digits and underscores, so the dashes and dots in
      // fixture names are replaced.
      return QString::fromLatin1(info.param.name)
          .replace(u'-', u'_')
          .replace(u'.', u'_')
          .toStdString();
    });

// Counts outside 1..21 are refused as GridOutOfRange rather than clamped. 0x16 is 22, so the range
// check applies after hexadecimal parsing.
INSTANTIATE_TEST_SUITE_P(
    GridOutsideOneToTwentyOne, BoardRefused,
    testing::Values(Refusal{"columns_0", boardBytes("Vostrimal", "Quimbort", "0", "2"),
                            ReadResult::GridOutOfRange},
                    Refusal{"columns_22", boardBytes("Vostrimal", "Quimbort", "22", "2"),
                            ReadResult::GridOutOfRange},
                    Refusal{"columns_negative", boardBytes("Vostrimal", "Quimbort", "-1", "2"),
                            ReadResult::GridOutOfRange},
                    Refusal{"rows_0", boardBytes("Vostrimal", "Quimbort", "2", "0"),
                            ReadResult::GridOutOfRange},
                    Refusal{"rows_22", boardBytes("Vostrimal", "Quimbort", "2", "22"),
                            ReadResult::GridOutOfRange},
                    Refusal{"rows_negative", boardBytes("Vostrimal", "Quimbort", "2", "-3"),
                            ReadResult::GridOutOfRange},
                    Refusal{"rows_hex_22", boardBytes("Vostrimal", "Quimbort", "2", "0x16"),
                            ReadResult::GridOutOfRange},
                    Refusal{"both_huge", boardBytes("Vostrimal", "Quimbort", "100000", "100000"),
                            ReadResult::GridOutOfRange}),
    [](const testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

// A path with no file behind it fails identification as NotABoard, not as Unreadable, and the
// reader must not create the file.
TEST(BoardRefusedToo, AMissingFileFailsTheIdentificationAndIsNotCreated) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("missing.pla"));
  TPlafo plafo;
  const TPlafo before = plafo;
  EXPECT_EQ(read(plafo, path), ReadResult::NotABoard);
  EXPECT_EQ(firstDifference(plafo, before), QString());
  EXPECT_FALSE(QFile::exists(path));
}

// A folder can be named as the path but cannot be read as a file, which gives Unreadable, the
// result kept apart from identification failures.
TEST(BoardRefusedToo, AFileThatCannotBeReadLeavesTheModelUntouched) {
  TempFolder dir;
  const QString folder = dir.path(QStringLiteral("a folder.pla"));
  ASSERT_TRUE(QDir().mkdir(folder));
  TPlafo plafo = load(dir.copyFixture(QStringLiteral("board/every-field.pla")));
  const TPlafo before = plafo;
  EXPECT_EQ(read(plafo, folder), ReadResult::Unreadable);
  EXPECT_EQ(firstDifference(plafo, before), QString());
}

// The edges of the accepted range. 0x15 is 21. Counts that are not integers, such as "abc", an
// empty value or "5x", read as 1 instead of being refused, unlike 0 or 22.
TEST(BoardGridEdges, OneAndTwentyOneAreAcceptedAndANonIntegerCountReadsAsOne) {
  const struct {
    const char *columns, *rows;
    int expectedColumns, expectedRows;
  } cases[] = {{"1", "1", 1, 1},   {"21", "21", 21, 21}, {"0x15", "3", 21, 3},
               {"abc", "2", 1, 2}, {"", "", 1, 1},       {"2", "5x", 2, 1}};
  for (const auto &c : cases) {
    TempFolder dir;
    const QString path = dir.path(QStringLiteral("edge.pla"));
    writeBytes(path, boardBytes("Vostrimal", "Quimbort", c.columns, c.rows));
    TPlafo p;
    ASSERT_EQ(read(p, path), ReadResult::Read) << c.columns << " x " << c.rows;
    EXPECT_EQ(p.Columns, c.expectedColumns);
    EXPECT_EQ(p.Rows, c.expectedRows);
    // The cell section must still be read with these counts.
    EXPECT_EQ(p.casella(1, 1).Caption, QStringLiteral("new"));
  }
}

// ---------------------------------------------------------------------------------------
// Writing

TEST(BoardWrite, RoundTripOfEveryField) {
  TempFolder dir;
  const TPlafo original = everyFieldBoard();
  const TPlafo before = original;
  const QString path = dir.path(QStringLiteral("round.pla"));
  ASSERT_TRUE(write(original, path));
  EXPECT_EQ(firstDifference(original, before), QString()) << "writing does not change the model";
  // Reading back what was written must rebuild every field, font and cell text of the original.
  EXPECT_EQ(firstDifference(load(path), original), QString());
}

TEST(BoardWrite, AFileWrittenByTheProgramIsReadBackAndWrittenAgainUnchanged) {
  TempFolder dir;
  const QString first = dir.path(QStringLiteral("first.pla"));
  const QString second = dir.path(QStringLiteral("second.pla"));
  // The fixture as the program reads it, written, read and written again.
  const TPlafo fromFixture = load(dir.copyFixture(QStringLiteral("board/every-field.pla")));
  // Starting from the fixture as read, a second write must match the first except for the masked
  // Date and Time .pla lines, so the output is stable once a board has passed through the program.
  ASSERT_TRUE(write(fromFixture, first));
  const TPlafo reread = load(first);
  EXPECT_EQ(firstDifference(reread, fromFixture), QString());
  ASSERT_TRUE(write(reread, second));
  EXPECT_EQ(withoutMoment(readBytes(second)), withoutMoment(readBytes(first)));
}

TEST(BoardWrite, TheLargestBoardRoundTripsCellByCell) {
  TPlafo p;
  p.Columns = TPlafo::kMaxGrid;
  p.Rows = TPlafo::kMaxGrid;
  // Fills all cells of rows 1..kMaxGrid with values that depend on column and row, so a cell
  // written under the wrong number or read into the wrong place is caught. Every third sum of
  // column and row is hidden.
  for (int row = 1; row <= p.Rows; ++row) {
    for (int column = 1; column <= p.Columns; ++column) {
      TCasella &c = p.casella(column, row);
      c.Caption = QStringLiteral("%1\r%2").arg(column).arg(row);
      c.Picture = QStringLiteral("p%1_%2.png").arg(column).arg(row);
      c.FrameCellColor = column * 1000 + row;
      c.Font.size = column + row;
      c.Visible = (column + row) % 3 == 0 ? QStringLiteral("false") : QStringLiteral("true");
    }
  }
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("big.pla"));
  ASSERT_TRUE(write(p, path));
  EXPECT_EQ(firstDifference(load(path), p), QString());
}

TEST(BoardWrite, LayoutOrderMarkAndLineEndsAreExact) {
  TPlafo p;
  p.Columns = 1;
  p.Rows = 1;
  TCasella &c = p.casella(1, 1);
  c.Picture = QStringLiteral("C:\\fotos\\casa.png");
  c.Caption = QStringLiteral("Bon\rdia");
  c.Read = QStringLiteral("<INICI>hola");
  c.Font.color = -16777208;
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("layout.pla"));
  ASSERT_TRUE(write(p, path));
  const QByteArray bytes = readBytes(path);
  ASSERT_TRUE(bytes.startsWith(kBom));

  // The full text after kBom: section and key order, CRLF after every line and a blank line after
  // each section, with a fresh TPlafo's defaults such as Left=305. The caption's carriage return
  // is written as a bar inside quotes, and Read keeps only what follows its last '>'. The
  // identification values come from Identity, so they follow the build.
  const QString expected =
      QStringLiteral("[Vostrimal]\r\nName=Vostrimal\r\nAutor=Quimbort\r\nWeb=") +
      Identity::WebAddress() + QStringLiteral("\r\nVersion=") + Identity::VersionNumber() +
      QStringLiteral("\r\nDate=") + Identity::ReleaseDate() + QStringLiteral("\r\nCompiler=") +
      Identity::CompilerText() +
      QStringLiteral(
          "\r\nDate .pla=*\r\nTime .pla=*\r\n\r\n"
          "[Position]\r\nLeft=305\r\nTop=117\r\nWidth=632\r\nHeight=452\r\n\r\n"
          "[Grid]\r\nColumns=1\r\nRows=1\r\nFrame Color=0\r\n\r\n"
          "[Grid Font]\r\nCharset=0\r\nColor=0\r\nHeight=0\r\nName=Arial\r\nSize=0\r\n"
          "fsBold=0\r\nfsItalic=0\r\nfsUnderline=0\r\nfsStrikeOut=0\r\n\r\n"
          "[Menu Options 2]\r\nCenter Captions=0\r\nWordWrap=0\r\nShow Button Bar=0\r\n"
          "Show Message Bar=0\r\nWrite only letters or words=0\r\n"
          "MenuEscriureTextALlegir=0\r\nAlways visible=0\r\nSend to extern window=0\r\n"
          "MenuPlaForcingBeOnTop=0\r\nMenuPlaPosition=0\r\n\r\n"
          "[Cell 1]\r\nPicture=C:\\fotos\\casa.png\r\nCaption=\"Bon|dia\"\r\nRead=\"hola\"\r\n"
          "Link=\r\nSpecial Function=\r\nFrame cell color=0\r\nFont Charset=0\r\n"
          "Font Color=-16777208\r\nFont Height=0\r\nFont Name=Arial\r\nFont Size=0\r\n"
          "Font fsBold=0\r\nFont fsItalic=0\r\nFont fsUnderline=0\r\nFont sStrikeOut=0\r\n"
          "Visible=\r\n\r\n");
  // Compared without kBom and with the moment masked, so this checks only the layout. The check
  // below makes sure the two moment lines are present and not empty.
  EXPECT_EQ(withoutMoment(bytes.mid(kBom.size())), expected);
  // The moment of writing is there.
  EXPECT_TRUE(QString::fromUtf8(bytes).contains(
      QRegularExpression(QStringLiteral("\r\nDate \\.pla=[^\r\n]+\r\nTime \\.pla=[^\r\n]+\r\n"))));
}

// Only the cells inside Columns x Rows become sections, numbered 1 to 6 here. Cells beyond the
// grid and in row 0 are skipped even when they hold text.
TEST(BoardWrite, ThreeByTwoWritesExactlySixCellSections) {
  TPlafo p;
  p.Columns = 3;
  p.Rows = 2;
  // Texts left in cells outside the grid are not written.
  p.casella(4, 1).Caption = QStringLiteral("outside");
  p.casella(1, 3).Caption = QStringLiteral("outside");
  p.casella(1, 0).Caption = QStringLiteral("message bar");
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("six.pla"));
  ASSERT_TRUE(write(p, path));
  EXPECT_EQ(
      sectionNames(path),
      (QStringList{QStringLiteral("Vostrimal"), QStringLiteral("Position"), QStringLiteral("Grid"),
                   QStringLiteral("Grid Font"), QStringLiteral("Menu Options 2"),
                   QStringLiteral("Cell 1"), QStringLiteral("Cell 2"), QStringLiteral("Cell 3"),
                   QStringLiteral("Cell 4"), QStringLiteral("Cell 5"), QStringLiteral("Cell 6")}));
  EXPECT_FALSE(QString::fromUtf8(readBytes(path)).contains(QStringLiteral("outside")));
}

TEST(BoardWrite, CaptionsKeepTheirBlanksAndABarComesBackAsALineBreak) {
  // Each case gives the caption, the exact line expected in the file, and what reading gives back.
  // Captions are always quoted, so blanks, '=', ';' and '[' survive. A carriage return is written
  // as '|', and every '|' reads back as a carriage return, so a literal bar does not survive.
  const struct {
    const char *caption;
    const char *inFile;
    const char *readBack;
  } cases[] = {
      {"  Bon dia  ", "Caption=\"  Bon dia  \"", "  Bon dia  "},
      {"Bon\rdia", "Caption=\"Bon|dia\"", "Bon\rdia"},
      {"Bon|dia", "Caption=\"Bon|dia\"", "Bon\rdia"},
      {"||", "Caption=\"||\"", "\r\r"},
      {"", "Caption=\"\"", ""},
      {"say \"hi\"", "Caption=\"say \"hi\"\"", "say \"hi\""},
      {"\"quoted\"", "Caption=\"\"quoted\"\"", "\"quoted\""},
      {"a = b", "Caption=\"a = b\"", "a = b"},
      {"; no comment", "Caption=\"; no comment\"", "; no comment"},
      {"[Grid]", "Caption=\"[Grid]\"", "[Grid]"},
      {"Què? Ñ €", "Caption=\"Què? Ñ €\"", "Què? Ñ €"},
      {"😀 menjar", "Caption=\"😀 menjar\"", "😀 menjar"},
  };
  for (const auto &c : cases) {
    TPlafo p;
    p.Columns = p.Rows = 1;
    p.casella(1, 1).Caption = QString::fromUtf8(c.caption);
    TempFolder dir;
    const QString path = dir.path(QStringLiteral("caption.pla"));
    ASSERT_TRUE(write(p, path));
    // The search is anchored between a line feed and CRLF, so it must match a whole line.
    EXPECT_TRUE(
        QString::fromUtf8(readBytes(path))
            .contains(QStringLiteral("\n") + QString::fromUtf8(c.inFile) + QStringLiteral("\r\n")))
        << c.caption;
    EXPECT_EQ(load(path).casella(1, 1).Caption, QString::fromUtf8(c.readBack)) << c.caption;
  }
}

// Only the part after the last '>' is written, so "a>b>c" gives "c" and "fi>" gives an empty text.
// A text with no '>' is kept whole, blanks included.
TEST(BoardWrite, ATextToReadKeepsOnlyWhatFollowsItsLastAngleBracket) {
  const struct {
    const char *read;
    const char *readBack;
  } cases[] = {
      {"<INICI>hola", "hola"},
      {"<INICI> bon dia ", " bon dia "},
      {"a>b>c", "c"},
      {"sense marca", "sense marca"},
      {"fi>", ""},
      {"  ", "  "},
      {"<SO>música.wav", "música.wav"},
  };
  for (const auto &c : cases) {
    TPlafo p;
    p.Columns = p.Rows = 1;
    p.casella(1, 1).Read = QString::fromUtf8(c.read);
    TempFolder dir;
    const QString path = dir.path(QStringLiteral("read.pla"));
    ASSERT_TRUE(write(p, path));
    EXPECT_EQ(load(path).casella(1, 1).Read, QString::fromUtf8(c.readBack)) << c.read;
  }
}

// A line break inside any value would split its line and add keys to the board.
TEST(BoardWrite, ALineBreakInsideAValueIsWrittenAsOneBlank) {
  TPlafo p;
  p.Columns = p.Rows = 1;
  TCasella &c = p.casella(1, 1);
  // Each value hides a line break. Written raw, "Visible=false" and "[Cell 2]" would become a key
  // and a section of their own.
  c.Picture = QStringLiteral("foto\r\nVisible=false.png");
  c.Caption = QStringLiteral("dalt\nbaix");
  c.Read = QStringLiteral("un\rdos");
  c.Link = QStringLiteral("altre.pla\n[Cell 2]");
  c.Font.name = QStringLiteral("Sans\r\n");
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("linies.pla"));
  ASSERT_TRUE(write(p, path));
  EXPECT_EQ(sectionNames(path).size(), 6);  // the five fixed sections and one cell
  const TPlafo back = load(path);
  const TCasella &b = back.casella(1, 1);
  // CRLF counts as one break, so it becomes one blank, not two.
  EXPECT_EQ(b.Picture, QStringLiteral("foto Visible=false.png"));
  EXPECT_EQ(b.Caption, QStringLiteral("dalt baix"));
  EXPECT_EQ(b.Read, QStringLiteral("un dos"));
  EXPECT_EQ(b.Link, QStringLiteral("altre.pla [Cell 2]"));
  EXPECT_EQ(b.Font.name, QStringLiteral("Sans"));  // a line loses its trailing blanks
  EXPECT_EQ(b.Visible, QString());
}

TEST(BoardWrite, TheWriterLeavesNoTemporaryFileBehind) {
  TempFolder dir;
  const QString path =
      dir.copyFixture(QStringLiteral("board/every-field.pla"), QStringLiteral("b.pla"));
  ASSERT_TRUE(write(everyFieldBoard(), path));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("b.pla")});
}

TEST(BoardWrite, WhileABoardIsLoadingTheWriterRefusesWithAMessage) {
  TempFolder dir;
  const QString existing = dir.copyFixture(QStringLiteral("board/every-field.pla"));
  const QString absent = dir.path(QStringLiteral("absent.pla"));
  const QByteArray before = readBytes(existing);
  TPlafo p = everyFieldBoard();
  // With Carregant set, each write attempt shows one message and changes nothing: the existing
  // file keeps its bytes and the absent one is not created.
  p.Carregant = true;
  p.casella(1, 1).Caption = QStringLiteral("changed");

  // Collects the texts of the messages shown while it exists, so they can be checked without a
  // dialog.
  RecordingMessageBoxes boxes;
  EXPECT_FALSE(write(p, existing));
  EXPECT_FALSE(write(p, absent));
  EXPECT_EQ(boxes.shown,
            (QStringList{
                QStringLiteral("Vull desar quan encara no he obert el fitxer anterior"),
                QStringLiteral("Vull desar quan encara no he obert el fitxer anterior"),
            }));
  EXPECT_EQ(readBytes(existing), before);
  EXPECT_FALSE(QFile::exists(absent));
}

TEST(BoardWrite, TheReaderLeavesCarregantSetSoASaveDuringTheLoadIsRefused) {
  TempFolder dir;
  const QString path = dir.copyFixture(QStringLiteral("board/every-field.pla"));
  const QByteArray before = readBytes(path);
  TPlafo p;
  // The reader leaves Carregant set after a successful read, and it stays set until the caller
  // clears it, as load does.
  ASSERT_EQ(read(p, path), ReadResult::Read);
  RecordingMessageBoxes boxes;
  EXPECT_FALSE(write(p, path));
  EXPECT_EQ(boxes.shown.size(), 1);
  EXPECT_EQ(readBytes(path), before);
}

TEST(BoardWrite, AWriteIntoAFolderThatCannotBeWrittenLeavesTheOldFileIntact) {
  TempFolder dir;
  const QString folder = dir.path(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString path = folder + QStringLiteral("/board.pla");
  ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("board/every-field.pla")), path));
  const QByteArray before = readBytes(path);
  TPlafo changed = everyFieldBoard();
  changed.casella(1, 1).Caption = QStringLiteral("changed");

  ReadOnlyFolder locked(folder);
  // If the folder cannot be made read-only, the write would simply succeed and prove nothing, so
  // the test is skipped.
  if (!locked.effective()) GTEST_SKIP() << "this machine cannot make a folder read-only";
  EXPECT_FALSE(write(changed, path));
  EXPECT_EQ(readBytes(path), before);
  // The failed write must also leave no temporary file in the folder.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("board.pla")});
}

TEST(BoardWrite, AWriteThatFailsMidwayLeavesTheOldFileIntact) {
  TempFolder dir;
  const QString path =
      dir.copyFixture(QStringLiteral("board/every-field.pla"), QStringLiteral("board.pla"));
  const QByteArray before = readBytes(path);
  TPlafo big;
  // A full-size board writes far more bytes than the old file holds, so it is bound to hit the
  // limit set below.
  big.Columns = big.Rows = TPlafo::kMaxGrid;  // far larger than the limit below
  bool written = true;
  {
    // Caps how much this process may write at half the old file's size, so the write fails partway
    // through. The scope ends the cap before the file is read back.
    FileSizeLimit diskFull(static_cast<rlim_t>(before.size() / 2));
    written = write(big, path);
  }
  EXPECT_FALSE(written);
  // The old bytes must survive, and no partial or temporary file may remain beside them.
  EXPECT_EQ(readBytes(path), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("board.pla")});
}

}  // namespace
