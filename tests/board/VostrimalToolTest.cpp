// vostrimal-tool dump and rewrite, run as the real program: exit codes, one line on standard
// error for each failure, JSON on standard output, and nothing written when reading fails.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "QtPrinters.h"
#include "TestSupport.h"

namespace {

using TestSupport::readBytes;
using TestSupport::TempFolder;
using TestSupport::writeBytes;

// exitCode stays -1 when the program did not finish normally.
struct ToolRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// This runs the program from the folder named by VOSTRIMAL_BIN and waits up to 60 seconds. If the
// program does not start, runs out of time or crashes, it records a test failure and returns the
// empty result. Both outputs are read only after the program has ended.
ToolRun tool(const QStringList &arguments) {
  const QString bin = qEnvironmentVariable("VOSTRIMAL_BIN");
  QProcess process;
  process.start(bin + QStringLiteral("/vostrimal-tool"), arguments);
  ToolRun run;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "vostrimal-tool did not finish normally: "
                  << process.errorString().toStdString();
    return run;
  }
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

// Exactly one line on standard error, nothing on standard output.
void expectOneErrorLine(const ToolRun &run) {
  EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  // One line means exactly one '\n', and it must be the last byte.
  EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  EXPECT_TRUE(run.err.endsWith('\n'));
}

// This builds a small board text with its header section and a grid of 2 rows, using the column
// count given; the out-of-range grid cases are made with it.
QByteArray gridBoard(const QByteArray &columns) {
  return "\xEF\xBB\xBF[Vostrimal]\r\nName=Vostrimal\r\nAutor=Quimbort\r\n\r\n[Grid]\r\nColumns=" +
         columns + "\r\nRows=2\r\n\r\n";
}

// dump must print the board as JSON on standard output and nothing on standard error. keys()
// returns the keys sorted, so this list checks which keys are present, not the order they are
// printed in.
TEST(VostrimalToolDump, PrintsTheBoardAsJsonAndExitsZero) {
  TempFolder dir;
  const ToolRun run =
      tool({QStringLiteral("dump"), dir.copyFixture(QStringLiteral("board/every-field.pla"))});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
  const QJsonObject board = doc.object();
  EXPECT_EQ(board.keys(), (QStringList{QStringLiteral("cells"), QStringLiteral("columns"),
                                       QStringLiteral("frameColor"), QStringLiteral("gridFont"),
                                       QStringLiteral("options"), QStringLiteral("position"),
                                       QStringLiteral("rows")}));
  EXPECT_EQ(board[QStringLiteral("columns")].toInt(), 2);
  EXPECT_EQ(board[QStringLiteral("frameColor")].toInt(), 7);
  EXPECT_EQ(board[QStringLiteral("position")].toObject()[QStringLiteral("left")].toInt(), 10);
  EXPECT_EQ(board[QStringLiteral("gridFont")].toObject()[QStringLiteral("name")].toString(),
            QStringLiteral("Comic Sans MS"));
  EXPECT_EQ(board[QStringLiteral("options")].toObject()[QStringLiteral("menuPlaPosition")].toInt(),
            8);
  const QJsonArray cells = board[QStringLiteral("cells")].toArray();
  ASSERT_EQ(cells.size(), 4);
  const QJsonObject two = cells[1].toObject();
  EXPECT_EQ(two[QStringLiteral("number")].toInt(), 2);
  // Read straight from the file, the same fixture caption is "  Bon|dia  ", so loading the board
  // turns the "|" into a carriage return and keeps the blanks around it.
  EXPECT_EQ(two[QStringLiteral("caption")].toString(), QStringLiteral("  Bon\rdia  "));
  EXPECT_EQ(two[QStringLiteral("visible")].toString(), QStringLiteral("false"));
  EXPECT_EQ(two[QStringLiteral("font")].toObject()[QStringLiteral("charset")].toInt(), 238);
  EXPECT_EQ(cells[3].toObject()[QStringLiteral("read")].toString(), QStringLiteral("música.wav"));
  // The line break of a caption is written as "\r" inside the JSON text.
  EXPECT_TRUE(run.out.contains(R"("caption":"  Bon\rdia  ")"));
}

// This is one failure case: its input name and the exit code the tool must give for it.
struct Failure {
  const char *name;
  int exitCode;
};
// This lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Failure &f, std::ostream *os) {
  *os << f.name;
}

class VostrimalToolFailure : public testing::TestWithParam<Failure> {};

// Prepares the input for a failure case in `dir` and returns its path.
QString failingInput(const TempFolder &dir, const std::string &name) {
  // "missing" is a path with no file, and "folder" is a folder with a board's name. The grid cases
  // write a board with 0 or 22 columns, and any other name is the fixture of that name.
  if (name == "missing") return dir.path(QStringLiteral("missing.pla"));
  if (name == "folder") {
    QDir().mkdir(dir.path(QStringLiteral("folder.pla")));
    return dir.path(QStringLiteral("folder.pla"));
  }
  if (name == "grid_0" || name == "grid_22") {
    const QString path = dir.path(QStringLiteral("grid.pla"));
    writeBytes(path, gridBoard(name == "grid_0" ? "0" : "22"));
    return path;
  }
  return dir.copyFixture(QStringLiteral("board/") + QString::fromStdString(name) +
                         QStringLiteral(".pla"));
}

// Besides the exit code and the single error line, dump must leave its input as it was.
TEST_P(VostrimalToolFailure, DumpExitsWithItsCodeAndOneLine) {
  TempFolder dir;
  const QString input = failingInput(dir, GetParam().name);
  const QByteArray before = readBytes(input);
  const ToolRun run = tool({QStringLiteral("dump"), input});
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  expectOneErrorLine(run);
  EXPECT_EQ(readBytes(input), before);
}

// A failed read must neither create the output file nor change one that already exists, so nothing
// is written unless the input was read.
TEST_P(VostrimalToolFailure, RewriteWritesNothing) {
  TempFolder dir;
  const QString input = failingInput(dir, GetParam().name);
  const QString out = dir.path(QStringLiteral("out.pla"));
  const QString existing = dir.path(QStringLiteral("existing.pla"));
  writeBytes(existing, "keep me");

  ToolRun run = tool({QStringLiteral("rewrite"), input, out});
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  expectOneErrorLine(run);
  EXPECT_FALSE(QFile::exists(out));

  run = tool({QStringLiteral("rewrite"), input, existing});
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_EQ(readBytes(existing), QByteArray("keep me"));
}

// The cases expect code 1 for an input that is not a readable file and 2 for the fixtures
// name-lower-case and wrong-author. They expect 3 for 0 or 22 columns. The lambda turns '-' into
// '_' because gtest test names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ExitCodes, VostrimalToolFailure,
                         testing::Values(Failure{"missing", 1}, Failure{"folder", 1},
                                         Failure{"name-lower-case", 2}, Failure{"wrong-author", 2},
                                         Failure{"grid_0", 3}, Failure{"grid_22", 3}),
                         [](const testing::TestParamInfo<Failure> &info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// A rewritten board must start with the byte order mark and the [Vostrimal] section, and dump must
// print the same JSON for it as for its input. So rewrite keeps every field that dump shows.
TEST(VostrimalToolRewrite, WritesABoardThatDumpsTheSame) {
  TempFolder dir;
  const QString input = dir.copyFixture(QStringLiteral("board/every-field.pla"));
  const QString out = dir.path(QStringLiteral("rewritten.pla"));
  const ToolRun rewrite = tool({QStringLiteral("rewrite"), input, out});
  ASSERT_EQ(rewrite.exitCode, 0) << rewrite.err.toStdString();
  EXPECT_TRUE(rewrite.out.isEmpty());
  EXPECT_TRUE(rewrite.err.isEmpty());
  EXPECT_TRUE(readBytes(out).startsWith("\xEF\xBB\xBF[Vostrimal]\r\n"));
  EXPECT_EQ(tool({QStringLiteral("dump"), out}).out, tool({QStringLiteral("dump"), input}).out);
}

// `dump` reads legacy boards through a converted copy (tests/legacy); `rewrite` reads the
// current format only.
// `rewrite` reads a board as `dump` and the program do: a legacy board through a converted
// copy, the original left as it was.
TEST(VostrimalToolRewrite, LegacyBoardsAreReadThroughAConvertedCopy) {
  TempFolder dir;
  const QString input = dir.copyFixture(QStringLiteral("board/legacy.pla"));
  const QByteArray before = readBytes(input);
  const QString out = dir.path(QStringLiteral("out.pla"));
  const ToolRun run = tool({QStringLiteral("rewrite"), input, out});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The output holds a [Vostrimal] section, so it is written in the current format, and no
  // BackupOldPla entry appears beside the input.
  EXPECT_TRUE(readBytes(out).contains("[Vostrimal]"));
  EXPECT_EQ(readBytes(input), before);
  EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("BackupOldPla"))));
}

// An output path inside a folder that does not exist gives exit code 1, the same code as an input
// that cannot be read, with one error line.
TEST(VostrimalToolRewrite, AnOutputThatCannotBeWrittenExitsOne) {
  TempFolder dir;
  const QString input = dir.copyFixture(QStringLiteral("board/every-field.pla"));
  const ToolRun run =
      tool({QStringLiteral("rewrite"), input, dir.path(QStringLiteral("no such folder/out.pla"))});
  EXPECT_EQ(run.exitCode, 1);
  expectOneErrorLine(run);
}

}  // namespace
