// vostrimal-tool calc, run as a separate program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

// Outcome of one run of the tool; exitCode stays -1 when it timed out or ended abnormally, so no
// expected code can match.
struct ToolRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

ToolRun RunTool(const QStringList &args) {
  QProcess process;
  // The tool is looked up in the directory named by VOSTRIMAL_BIN, and "calc" always goes before
  // the test's arguments.
  process.setProgram(qEnvironmentVariable("VOSTRIMAL_BIN") + QStringLiteral("/vostrimal-tool"));
  process.setArguments(QStringList{QStringLiteral("calc")} + args);
  process.start();
  ToolRun run;
  // After 30 seconds the process is killed and reaped before the empty result returns.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

TEST(CalcTool, PrintsTheAnswerAndALineBreak) {
  struct Case {
    QStringList args;
    const char *out;
  } cases[] = {
      {{"2+3*4"}, "2+3*4 = 14\n"},
      {{"2pi"}, "2pi = 6,283186\n"},
      {{"-5+2"}, "-5+2 = -3\n"},
      {{"1/0"}, "1/0 = ERROR DE CÀLCUL\n"},
      {{"y+1"}, "y+1 = ERROR D'ANÀLISIS\n"},
      {{""}, " = ERROR D'ANÀLISIS\n"},
      {{"2", "+", "3"}, "2 + 3 = 5\n"},  // arguments are joined with blanks
      {{QStringLiteral("2é")}, "2é = ERROR D'ANÀLISIS\n"},
  };
  // Even a failed calculation is answered on standard output with exit code 0 and nothing on
  // standard error.
  for (const Case &c : cases) {
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.out;
    EXPECT_EQ(run.out.toStdString(), std::string(c.out));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  }
}

TEST(CalcTool, WithoutTextPrintsUsage) {
  const ToolRun run = RunTool({});
  // With no text the tool exits with 64 and shows its usage only on standard error.
  EXPECT_EQ(run.exitCode, 64);
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_TRUE(run.err.contains("calc TEXT"));
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
