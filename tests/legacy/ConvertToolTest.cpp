#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "LegacyTestSupport.h"
#include "ReadOnlyFolder.h"
#include "base/RegularFile.h"
#include "base/TextEncoding.h"
#include "board/BoardRecoding.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

using TestSupport::readBytes;
using TestSupport::writeBytes;

const QByteArray kMark = "\xEF\xBB\xBF";

QByteArray fixtureBytes(const QString &name) {
  return readBytes(TestSupport::fixture(QStringLiteral("legacy/") + name));
}

// Boards without the byte-order mark: the ".bak" holds the old bytes, made once; the board is
// UTF-8 with the mark and reads as it was meant.
TEST(BoardRecoding, BoardsWithoutTheMarkAreReencodedOnceWithACopy) {
  for (const char *name : {"ansi_current.pla", "utf8_nomark_current.pla"}) {
    SCOPED_TRACE(name);
    LegacyLoad load;
    const QString path = load.copy(QLatin1String(name));
    const QByteArray old = readBytes(path);

    EXPECT_EQ(BoardRecoding::RecodificarSiCal(path), BoardRecoding::Resultat::Recodificat);
    EXPECT_EQ(readBytes(path + QStringLiteral(".bak")), old);
    const QByteArray now = readBytes(path);
    EXPECT_TRUE(now.startsWith(kMark));
    EXPECT_EQ(TextEncoding::decodeUtf8(now), TextEncoding::decodeUtf8OrWindows1252(old));
    EXPECT_EQ(readCurrent(path).casella(1, 1).Caption, QStringLiteral("Cançó"));

    // Opening it again makes no new copy and changes nothing.
    EXPECT_EQ(BoardRecoding::RecodificarSiCal(path), BoardRecoding::Resultat::JaTeMarca);
    EXPECT_EQ(readBytes(path + QStringLiteral(".bak")), old);
    EXPECT_EQ(readBytes(path), now);
  }
}

TEST(BoardRecoding, OtherFilesAreNeverCopiedOrRewritten) {
  LegacyLoad load;
  const QString txt = load.copy(QStringLiteral("ansi_current.pla"), QStringLiteral("board.txt"));
  const QString marked = load.copy(QStringLiteral("current.pla"));
  EXPECT_EQ(BoardRecoding::RecodificarSiCal(txt), BoardRecoding::Resultat::NoEsPla);
  EXPECT_EQ(BoardRecoding::RecodificarSiCal(marked), BoardRecoding::Resultat::JaTeMarca);
  EXPECT_EQ(readBytes(txt), fixtureBytes(QStringLiteral("ansi_current.pla")));
  EXPECT_EQ(readBytes(marked), fixtureBytes(QStringLiteral("current.pla")));
  EXPECT_EQ(QDir(load.folder.path()).entryList(QDir::Files).size(), 2);
}

using TestSupport::ToolRun;

ToolRun tool(const QStringList &args) {
  return TestSupport::runTool(args, 60000);
}

// `vostrimal-tool convert` on each kind of board.
TEST(ConvertTool, ConvertsLegacyBoardsInPlace) {
  LegacyLoad load;
  const QString path = load.copy(QStringLiteral("layout2013.pla"));  // Windows-1252
  const QByteArray legacy = readBytes(path);

  const ToolRun run = tool({QStringLiteral("convert"), path});

  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty());
  ASSERT_TRUE(isCurrentFormat(path));
  EXPECT_EQ(readCurrent(path).casella(1, 2).Caption, QStringLiteral("Pa amb tomàquet"));
  // ".bak": the bytes before re-encoding; "BackupOldPla": the legacy text, re-encoded.
  EXPECT_EQ(readBytes(path + QStringLiteral(".bak")), legacy);
  const QByteArray backup = readBytes(load.backupOf(path));
  EXPECT_TRUE(backup.startsWith(kMark));
  EXPECT_EQ(TextEncoding::decodeUtf8(backup), TextEncoding::fromWindows1252(legacy));

  // A second run finds a current board and leaves it, and its copies, alone.
  const QByteArray converted = readBytes(path);
  const ToolRun again = tool({QStringLiteral("convert"), path});
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(readBytes(path), converted);
  EXPECT_EQ(readBytes(path + QStringLiteral(".bak")), legacy);
  EXPECT_EQ(readBytes(load.backupOf(path)), backup);
}

TEST(ConvertTool, ExitCodes) {
  struct Case {
    const char *fixture;  // nullptr: a file that does not exist
    const char *as;
    int exitCode;
    const char *errorContains;
    bool currentAfter;
    bool bakAfter;
  };
  const Case cases[] = {
      {"layout2005.pla", "a.pla", 0, "", true, false},
      {"layout2001.pla", "b.PLA", 0, "", true, true},
      {"current.pla", "c.pla", 0, "", true, false},
      {"ansi_current.pla", "d.pla", 0, "", true, true},
      {"too_few_cells.pla", "e.pla", 4, "Hi ha un PICTURE=\"\" mal formatat", false, true},
      {"bad_value_after_cells.pla", "f.pla", 4, "cell line 3", false, true},
      {"layout2013.pla", "h.txt", 2, "No és un fitxer amb el format VOSTRIMAL", false, false},
      // A ".pla" that is no board at all: not a board either.
      {"not_a_board.pla", "i.pla", 2, "No és un fitxer amb el format VOSTRIMAL", false, true},
      {nullptr, "j.pla", 1, "No trobo aquest fitxer", false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.as);
    LegacyLoad load;
    const QString path = c.fixture ? load.copy(QLatin1String(c.fixture), QLatin1String(c.as))
                                   : load.folder.path(QLatin1String(c.as));
    const QByteArray before = readBytes(path);

    const ToolRun run = tool({QStringLiteral("convert"), path});

    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errorContains))) << run.err.toStdString();
    EXPECT_EQ(isCurrentFormat(path), c.currentAfter);
    EXPECT_EQ(QFile::exists(path + QStringLiteral(".bak")), c.bakAfter);
    if (c.exitCode == 0) {
      EXPECT_TRUE(run.err.isEmpty());
    }
    // Untouched: a current board with the mark, and whatever fails without a ".bak".
    if (QLatin1String(c.as) == QLatin1String("c.pla") || (c.exitCode != 0 && !c.bakAfter)) {
      EXPECT_EQ(readBytes(path), before);
    }
    // A refused legacy board is still the legacy board (re-encoded, never converted).
    if (c.exitCode == 4) {
      EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252(readBytes(path)),
                TextEncoding::decodeUtf8OrWindows1252(before));
    }
  }
}

TEST(ConvertTool, CurrentBoardWithAGridOutOfRangeIsLeftAlone) {
  LegacyLoad load;
  const QString path = load.folder.path(QStringLiteral("gran.pla"));
  const QByteArray bytes = kMark +
                           "[Vostrimal]\r\nName=Vostrimal\r\nAutor=Quimbort\r\n\r\n"
                           "[Grid]\r\nColumns=30\r\nRows=2\r\n";
  writeBytes(path, bytes);
  const ToolRun run = tool({QStringLiteral("convert"), path});
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(readBytes(path), bytes);
  EXPECT_FALSE(QDir(load.folder.path(QStringLiteral("BackupOldPla"))).exists());
}

TEST(ConvertTool, Usage) {
  EXPECT_EQ(tool({QStringLiteral("convert")}).exitCode, 64);
  const ToolRun help = tool({});
  EXPECT_EQ(help.exitCode, 64);
  EXPECT_TRUE(help.err.contains(QLatin1String("convert BOARD")));
}

// `dump` reads a legacy board through a converted copy; the original stays as it was.
TEST(DumpTool, ReadsLegacyBoardsFromACopy) {
  LegacyLoad load;
  const QString path = load.copy(QStringLiteral("layout2013.pla"));
  const QByteArray legacy = readBytes(path);

  const ToolRun run = tool({QStringLiteral("dump"), path});

  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(QStringLiteral("\"caption\":\"Pa amb tomàquet\"")));
  EXPECT_TRUE(run.out.contains(QStringLiteral("\"specialFunction\":\"<INICI>\"")));
  EXPECT_TRUE(run.out.contains(QStringLiteral("\"menuPlaPosition\":1")));
  EXPECT_EQ(readBytes(path), legacy);
  EXPECT_EQ(QDir(load.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("layout2013.pla")});

  const QString refused = load.copy(QStringLiteral("too_few_cells.pla"));
  const QByteArray refusedBytes = readBytes(refused);
  const ToolRun bad = tool({QStringLiteral("dump"), refused});
  EXPECT_EQ(bad.exitCode, 4);
  EXPECT_TRUE(bad.out.isEmpty());
  EXPECT_EQ(readBytes(refused), refusedBytes);

  // An ANSI board in the current format reads with its accents.
  const QString ansi = load.copy(QStringLiteral("ansi_current.pla"));
  const ToolRun ansiRun = tool({QStringLiteral("dump"), ansi});
  EXPECT_EQ(ansiRun.exitCode, 0);
  EXPECT_TRUE(ansiRun.out.contains(QStringLiteral("\"caption\":\"Cançó\"")));
  EXPECT_EQ(readBytes(ansi), fixtureBytes(QStringLiteral("ansi_current.pla")));
}

}  // namespace

// A board that cannot be re-encoded (read-only media) is read as Windows-1252 in memory, and
// `convert` says it could not convert it.
TEST(ConvertTool, ABoardThatCannotBeReencodedIsReadInMemoryAndReportedAsNotConverted) {
  LegacyLoad load;
  QDir(load.folder.path()).mkdir(QStringLiteral("ro"));
  const QString path = load.copy(QStringLiteral("ansi_current.pla"), QStringLiteral("ro/d.pla"));
  const QByteArray before = readBytes(path);
  ReadOnlyFolder locked(load.folder.path(QStringLiteral("ro")));
  if (!locked.effective()) GTEST_SKIP() << "this machine cannot make a folder read-only";

  const ToolRun convert = tool({QStringLiteral("convert"), path});
  EXPECT_EQ(convert.exitCode, 1);
  EXPECT_TRUE(convert.err.contains(QStringLiteral("could not be re-encoded")))
      << convert.err.toStdString();
  EXPECT_FALSE(convert.out.contains(QStringLiteral("already in the current format")));
  EXPECT_EQ(readBytes(path), before);

  TPlafo plafo;
  FitxerIniPla file;
  ASSERT_EQ(BoardFile::LlegirPla(plafo, file, path), BoardFile::ReadResult::Read);
  EXPECT_EQ(plafo.casella(1, 1).Caption, QStringLiteral("Cançó"));
}

// No backup, no conversion: when "BackupOldPla" cannot hold the copy (a file of that name),
// the legacy board is left byte for byte as it was, with or without the UTF-8 mark.
TEST(ConvertTool, ALegacyBoardIsNotConvertedWithoutItsBackup) {
  for (const bool mark : {false, true}) {
    SCOPED_TRACE(mark);
    LegacyLoad load;
    const QString path = load.folder.path(QStringLiteral("vell.pla"));
    const QString legacy =
        TextEncoding::fromWindows1252(fixtureBytes(QStringLiteral("layout2013.pla")));
    const QByteArray bytes = mark ? kMark + legacy.toUtf8() : TextEncoding::toWindows1252(legacy);
    writeBytes(path, bytes);
    writeBytes(load.folder.path(QStringLiteral("BackupOldPla")), "not a folder");

    const ToolRun run = tool({QStringLiteral("convert"), path});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("not converted"))) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("BackupOldPla")));
    // Without the mark the ".bak" is made and the board re-encoded; never converted.
    EXPECT_FALSE(isCurrentFormat(path));
    EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252(readBytes(path)), legacy);
    if (mark) {
      EXPECT_EQ(readBytes(path), bytes);
    }
    EXPECT_EQ(readBytes(load.folder.path(QStringLiteral("BackupOldPla"))), "not a folder");
  }
}

// Backups never follow links at their own names, and nothing is written outside the folder.
TEST(ConvertTool, BackupsReplaceLinksInsteadOfWritingThroughThem) {
  TestSupport::TempFolder outside;
  const QString victim1 = outside.path(QStringLiteral("victim1.txt"));
  const QString victim2 = outside.path(QStringLiteral("victim2.txt"));
  writeBytes(victim1, "one");
  writeBytes(victim2, "two");

  LegacyLoad load;
  const QString path = load.copy(QStringLiteral("layout2013.pla"), QStringLiteral("board.pla"));
  const QByteArray legacy = readBytes(path);
  QDir(load.folder.path()).mkdir(QStringLiteral("BackupOldPla"));
  ASSERT_TRUE(QFile::link(victim1, load.backupOf(path)));
  ASSERT_TRUE(QFile::link(victim2, path + QStringLiteral(".bak")));

  const ToolRun run = tool({QStringLiteral("convert"), path});

  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(readBytes(victim1), "one");
  EXPECT_EQ(readBytes(victim2), "two");
  EXPECT_FALSE(QFileInfo(load.backupOf(path)).isSymLink());
  EXPECT_FALSE(QFileInfo(path + QStringLiteral(".bak")).isSymLink());
  EXPECT_EQ(readBytes(path + QStringLiteral(".bak")), legacy);
  EXPECT_EQ(TextEncoding::decodeUtf8OrWindows1252(readBytes(load.backupOf(path))),
            TextEncoding::fromWindows1252(legacy));

  // A "BackupOldPla" that is a link to another folder is not used: no copy, no conversion.
  LegacyLoad second;
  const QString board = second.copy(QStringLiteral("layout2013.pla"), QStringLiteral("b.pla"));
  writeBytes(board, kMark + TextEncoding::fromWindows1252(legacy).toUtf8());
  const QByteArray marked = readBytes(board);
  ASSERT_TRUE(QFile::link(outside.path(), second.folder.path(QStringLiteral("BackupOldPla"))));
  const ToolRun linked = tool({QStringLiteral("convert"), board});
  EXPECT_EQ(linked.exitCode, 1);
  EXPECT_EQ(readBytes(board), marked);
  EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files),
            (QStringList{QStringLiteral("victim1.txt"), QStringLiteral("victim2.txt")}));
}

// UTF-16 boards, in both byte orders, are re-encoded by their mark and read as they were.
TEST(ConvertTool, Utf16BoardsAreReencodedByTheirMark) {
  const QString text =
      TextEncoding::fromWindows1252(fixtureBytes(QStringLiteral("ansi_current.pla")));
  for (const bool little : {true, false}) {
    SCOPED_TRACE(little);
    LegacyLoad load;
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
      const char16_t u = c.unicode();
      const char lo = char(u & 0xFF), hi = char(u >> 8);
      bytes.append(little ? lo : hi).append(little ? hi : lo);
    }
    const QString path = load.folder.path(QStringLiteral("u16.pla"));
    writeBytes(path, bytes);

    const ToolRun run = tool({QStringLiteral("convert"), path});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(readBytes(path + QStringLiteral(".bak")), bytes);
    EXPECT_EQ(readBytes(path), kMark + text.toUtf8());
    EXPECT_EQ(readCurrent(path).casella(1, 1).Caption, QStringLiteral("Cançó"));
  }
}

// `rewrite` reads a board the way `dump` and the program do: one without the mark keeps "Sí".
TEST(RewriteTool, ReadsBoardsWithoutTheMarkAsTheProgramDoes) {
  LegacyLoad load;
  const QString path = load.copy(QStringLiteral("ansi_current.pla"));
  const QByteArray before = readBytes(path);
  const QString out = load.folder.path(QStringLiteral("out.pla"));
  const ToolRun run = tool({QStringLiteral("rewrite"), path, out});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(readCurrent(out).casella(1, 1).Caption, QStringLiteral("Cançó"));
  EXPECT_EQ(readBytes(path), before);
}

// Special files: a FIFO or a link to a device is refused at once, never read.
TEST(ConvertTool, SpecialFilesAreRefusedWithoutBlocking) {
  LegacyLoad load;
  const QString fifo = load.folder.path(QStringLiteral("fifo.pla"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const QString zero = load.folder.path(QStringLiteral("zero.pla"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
  const QString big = load.folder.path(QStringLiteral("big.pla"));
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64(64) * 1024 * 1024 + 1));  // sparse: no disk used
  }
  for (const QString &path : {fifo, zero, big}) {
    SCOPED_TRACE(path.toStdString());
    for (const char *command : {"dump", "convert"}) {
      const ToolRun run = tool({QLatin1String(command), path});
      EXPECT_EQ(run.exitCode, 1) << command << run.err.toStdString();
    }
    const ToolRun rewrite = tool({QStringLiteral("rewrite"), path, load.folder.path("o.pla")});
    EXPECT_EQ(rewrite.exitCode, 1);
  }
  EXPECT_TRUE(QFileInfo(big).size() > RegularFile::kMaxBytes);
  EXPECT_FALSE(QFile::exists(big + QStringLiteral(".bak")));
  EXPECT_FALSE(QFile::exists(load.folder.path("o.pla")));
}

// The cell fields of step 15 go to the cell lines only: the lines after the cells (here a long
// run of them, which used to take memory in proportion to lines times fields) stay as they were.
TEST(ConvertTool, Step15GivesTheFieldsToTheCellLinesOnly) {
  LegacyLoad load;
  QByteArray bytes = fixtureBytes(QStringLiteral("layout2005.pla"));  // cells without fonts
  bytes += QByteArray("\r\n").repeated(2000) + "trailing line\r\n";
  const QString path = load.folder.path(QStringLiteral("long.pla"));
  writeBytes(path, bytes);
  TPlafo plafo;
  FitxerIniPla file;
  LegacyBoardReader reader(plafo, file);
  RecordingMessageBoxes boxes;
  const LegacyBoardReader::Resultat r = reader.CarregarDadesFitxerAntic(path);
  ASSERT_EQ(r.estat, LegacyBoardReader::Estat::Convertit);
  EXPECT_TRUE(r.textTreball.contains(QStringLiteral("trailing line")));
  EXPECT_EQ(r.textTreball.filter(QStringLiteral("FCHARSET=")).size(), plafo.Columns * plafo.Rows);
}
