// vostrimal-tool obz, run as the real program: exit codes, the first board on standard output,
// warnings on standard error.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "ObfTestSupport.h"
#include "TestSupport.h"
#include "board/TPlafo.h"

namespace {

using TestSupport::ToolRun;

// Forwards to TestSupport::runTool. The ToolRun it returns carries exitCode, out and err, which
// the checks below read.
ToolRun tool(const QStringList &arguments) {
  return TestSupport::runTool(arguments);
}

TEST(ObzTool, ExitCodes) {
  TestSupport::TempFolder tmp;
  // With no subcommand, or with export given only its source, the exit code is 64 whether or not
  // the source exists.
  EXPECT_EQ(tool({"obz"}).exitCode, 64);
  EXPECT_EQ(tool({"obz", "export", tmp.path(QStringLiteral("absent.pla"))}).exitCode, 64);

  // Export: 1 missing, 2 not a current board, 5 with what was left out.
  EXPECT_EQ(tool({"obz", "export", tmp.path(QStringLiteral("absent.pla")),
                  tmp.path(QStringLiteral("x.obz"))})
                .exitCode,
            1);
  const QString legacy = tmp.copyFixture(QStringLiteral("board/legacy.pla"));
  EXPECT_EQ(tool({"obz", "export", legacy, tmp.path(QStringLiteral("x.obz"))}).exitCode, 2);
  // A refused legacy board leaves no package behind. This also guarantees that the later existence
  // check on x.obz sees only the next export's output.
  EXPECT_FALSE(QFileInfo::exists(tmp.path(QStringLiteral("x.obz"))));
  TPlafo p;
  p.Columns = p.Rows = 1;
  // The picture is named but never written. The export still writes x.obz, but reports the cell by
  // board file name and cell number 1.
  p.casella(1, 1).Picture = QStringLiteral("absent.png");
  ObfTest::desar(p, tmp.path(QStringLiteral("b/index.pla")));
  ToolRun r = tool({"obz", "export", tmp.path(QStringLiteral("b/index.pla")),
                    tmp.path(QStringLiteral("x.obz")), "--locale", "ca"});
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_TRUE(r.err.contains(QStringLiteral("warning: index.pla, cell 1: the picture")))
      << r.err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(tmp.path(QStringLiteral("x.obz"))));

  // Import: the first board on standard output.
  ObfTest::zip(tmp.path(QStringLiteral("three.obz")), ObfTest::tres());
  // The three-board fixture imports with warnings and exit code 5. The first board's path,
  // out/Home.pla, is all that goes to standard output.
  r = tool(
      {"obz", "import", tmp.path(QStringLiteral("three.obz")), tmp.path(QStringLiteral("out"))});
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(r.out.trimmed(), tmp.path(QStringLiteral("out/Home.pla")));
  EXPECT_TRUE(r.err.contains(QStringLiteral("warning: "))) << r.err.toStdString();
  // The package from the export above imports with exit code 0, unlike the fixture set.
  r = tool({"obz", "import", tmp.path(QStringLiteral("x.obz")), tmp.path(QStringLiteral("out2"))});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();

  EXPECT_EQ(
      tool({"obz", "import", tmp.path(QStringLiteral("absent.obz")), tmp.path(QStringLiteral("o"))})
          .exitCode,
      1);
  EXPECT_EQ(tool({"obz", "import", legacy, tmp.path(QStringLiteral("o"))}).exitCode, 2);
  // A grid of 30 rows is refused with exit code 3, and the row count appears in the message. No
  // output folder is created.
  TestSupport::writeBytes(tmp.path(QStringLiteral("big.obf")),
                          R"({"id": "x", "grid": {"rows": 30, "columns": 2}, "buttons": []})");
  r = tool({"obz", "import", tmp.path(QStringLiteral("big.obf")), tmp.path(QStringLiteral("o"))});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_TRUE(r.err.contains(QStringLiteral("30 rows"))) << r.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(tmp.path(QStringLiteral("o"))));
}

}  // namespace
