// vostrimal-tool export, run as the real program: progress lines, exit codes, failures listed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "ExportTestSupport.h"
#include "QtPrinters.h"
#include "TestSupport.h"

namespace {

struct ToolRun {
  int exitCode = -1;
  QString out;
  QString err;
};

ToolRun tool(const QStringList &arguments) {
  QProcess process;
  process.start(qEnvironmentVariable("VOSTRIMAL_BIN") + QStringLiteral("/vostrimal-tool"),
                arguments);
  ToolRun run;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "vostrimal-tool did not finish normally";
    return run;
  }
  run.exitCode = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

TEST(ExportTool, ExitCodes) {
  TestSupport::TempFolder tmp;
  const QString casa = tmp.path(QStringLiteral("Casa"));
  QDir().mkpath(casa);
  TPlafo p = ExportTest::plafo(2, 1);
  p.casella(1, 1).Caption = QStringLiteral("Hola");
  p.casella(1, 1).Read = QStringLiteral("hola");
  p.casella(2, 1).Link = QStringLiteral("altre.pla");
  ASSERT_TRUE(ExportTest::desar(p, casa + QStringLiteral("/index.pla")));
  ASSERT_TRUE(ExportTest::desar(ExportTest::plafo(1, 1), casa + QStringLiteral("/altre.pla")));

  ToolRun r = tool({"export", "web", casa, "--wav"});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("[1/2] altre.pla")));
  EXPECT_TRUE(r.out.contains(QStringLiteral("[2/2] index.pla")));
  // eSpeak NG spoke the text into a real sound file.
  EXPECT_GT(QFile(casa + QStringLiteral("/Casa to WEB/hola.wav")).size(), 1000);
  EXPECT_TRUE(QFile::exists(casa + QStringLiteral("/Casa to WEB/altre.htm")));

  for (const char *t : {"android", "java", "mac"})
    EXPECT_EQ(tool({"export", t, casa}).exitCode, 0) << t;
  EXPECT_TRUE(QFile::exists(casa + QStringLiteral("/Casa to JAVA/index.pla")));

  EXPECT_EQ(tool({"export", "web", tmp.path(QStringLiteral("absent"))}).exitCode, 1);

  TestSupport::writeBytes(casa + QStringLiteral("/trencat.pla"), "res\r\n");
  r = tool({"export", "web", casa, "--wav"});
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_TRUE(r.err.contains(QStringLiteral("trencat.pla:"))) << r.err.toStdString();
  EXPECT_TRUE(QFile::exists(casa + QStringLiteral("/Casa to WEB/index.htm")));

  EXPECT_EQ(tool({"export", "pdf", casa}).exitCode, 64);
}

}  // namespace
