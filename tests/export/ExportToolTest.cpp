// vostrimal-tool export, run as the real program: progress lines, exit codes, failures listed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "ExportTestSupport.h"
#include "QtPrinters.h"
#include "TestSupport.h"

namespace {

using TestSupport::ToolRun;

ToolRun tool(const QStringList &arguments) {
  return TestSupport::runTool(arguments);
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

// Boards of older editions are read where they lie in the export's copy, without converting
// anything: the source folder and the copy keep their legacy bytes, and a board the legacy
// reader refuses is listed with the reader's own message.
TEST(ExportTool, LegacyBoards) {
  TestSupport::TempFolder tmp;
  const QString vell = tmp.path(QStringLiteral("Vell"));
  QDir().mkpath(vell);
  const QString legacy = vell + QStringLiteral("/vell.pla");
  ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("legacy/layout2013.pla")), legacy));
  const QByteArray legacyBytes = TestSupport::readBytes(legacy);
  ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("legacy/too_few_cells.pla")),
                          vell + QStringLiteral("/trencat.pla")));

  ToolRun r = tool({"export", "web", vell, "--wav"});
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_TRUE(r.err.contains(QStringLiteral("trencat.pla: Hi ha un PICTURE=\"\" mal formatat")))
      << r.err.toStdString();
  EXPECT_FALSE(r.err.contains(QStringLiteral("vell.pla"))) << r.err.toStdString();
  const QString web = vell + QStringLiteral("/Vell to WEB/");
  const QString page = QString::fromUtf8(TestSupport::readBytes(web + QStringLiteral("vell.htm")));
  EXPECT_TRUE(page.contains(QStringLiteral("Pa amb tomàquet"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("HREF=\"menjar.htm\"")));
  EXPECT_TRUE(page.contains(QStringLiteral("pa_amb_tomaquet.wav")) ||
              page.contains(QStringLiteral("paambtomaquet.wav")))
      << page.toStdString();
  EXPECT_EQ(TestSupport::readBytes(legacy), legacyBytes);
  EXPECT_TRUE(TestSupport::readBytes(web + QStringLiteral("vell.pla")).startsWith("VOSTRIMAL"));
  EXPECT_FALSE(QFileInfo::exists(web + QStringLiteral("BackupOldPla")));
  EXPECT_FALSE(QFileInfo::exists(vell + QStringLiteral("/BackupOldPla")));

  // The pages are written from the export's folder, which still holds the earlier copy.
  QFile::remove(vell + QStringLiteral("/trencat.pla"));
  QDir(web).removeRecursively();
  r = tool({"export", "web", vell, "--wav"});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
}

}  // namespace
