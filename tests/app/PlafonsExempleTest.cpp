// The installed sample boards and the first start's copy of them, and the program folder an
// installed program falls back to.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "QtPrinters.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "app/PlafonsExemple.h"
#include "platform/ProgramFolder.h"

namespace {

using TestSupport::readBytes;
using TestSupport::writeBytes;

// A prefix laid out as the package installs it: <prefix>/bin and the samples under share.
QString installedPrefix(const TestSupport::TempFolder &dir) {
  const QString prefix = dir.path(QStringLiteral("usr"));
  QDir().mkpath(prefix + QStringLiteral("/bin"));
  const QString samples = prefix + QStringLiteral("/share/vostrimal/samples");
  QDir().mkpath(samples);
  writeBytes(samples + QStringLiteral("/inici.pla"), "[Grid]\nColumns=1\nRows=1\n");
  writeBytes(samples + QStringLiteral("/menjar.pla"), "[Grid]\nColumns=2\nRows=1\n");
  writeBytes(samples + QStringLiteral("/hola.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
  return prefix;
}

TEST(PlafonsExemple, TheInstalledSamplesAreFoundFromTheProgramsFolder) {
  TestSupport::TempFolder dir;
  const QString prefix = installedPrefix(dir);
  EXPECT_EQ(PlafonsExemple::carpetaInstallada(prefix + QStringLiteral("/bin")),
            prefix + QStringLiteral("/share/vostrimal/samples"));
  // A build tree (or a folder without the home board) has none to offer.
  EXPECT_EQ(PlafonsExemple::carpetaInstallada(dir.path()), QString());
  QFile::remove(prefix + QStringLiteral("/share/vostrimal/samples/inici.pla"));
  EXPECT_EQ(PlafonsExemple::carpetaInstallada(prefix + QStringLiteral("/bin")), QString());
}

TEST(PlafonsExemple, OfferedOnlyOnAFirstStartWithNoBoard) {
  const QString samples = QStringLiteral("/usr/share/vostrimal/samples");
  const struct {
    bool configuracioExistia, plafoObert;
    QString carpeta;
    bool oferir;
  } cases[] = {
      {false, false, samples, true},
      {true, false, samples, false},     // not the first start
      {false, true, samples, false},     // a board was named or reopened
      {false, false, QString(), false},  // nothing installed
  };
  for (const auto &c : cases)
    EXPECT_EQ(PlafonsExemple::oferir(c.configuracioExistia, c.plafoObert, c.carpeta), c.oferir)
        << c.configuracioExistia << c.plafoObert << c.carpeta;
}

TEST(PlafonsExemple, TheCopyHoldsEveryFileAndKeepsTheUsersOwn) {
  TestSupport::TempFolder dir;
  const QString samples = installedPrefix(dir) + QStringLiteral("/share/vostrimal/samples");
  const QString home = dir.path(QStringLiteral("config/vostrimal/"));
  const QString to = PlafonsExemple::carpetaCopia(home);
  EXPECT_EQ(to, home + QStringLiteral("exemples"));

  // A board the user changed in an earlier copy stays as it is.
  QDir().mkpath(to);
  writeBytes(to + QStringLiteral("/menjar.pla"), "changed by the user");

  EXPECT_EQ(PlafonsExemple::copiar(samples, to), to + QStringLiteral("/inici.pla"));
  EXPECT_EQ(readBytes(to + QStringLiteral("/inici.pla")),
            readBytes(samples + QStringLiteral("/inici.pla")));
  EXPECT_EQ(readBytes(to + QStringLiteral("/hola.png")),
            readBytes(samples + QStringLiteral("/hola.png")));
  EXPECT_EQ(readBytes(to + QStringLiteral("/menjar.pla")), QByteArray("changed by the user"));
  // The copies can be written: boards are saved back as they are used.
  EXPECT_TRUE(QFileInfo(to + QStringLiteral("/inici.pla")).isWritable());
}

TEST(PlafonsExemple, ACopyThatCannotBeWrittenOpensNothing) {
  TestSupport::TempFolder dir;
  const QString samples = installedPrefix(dir) + QStringLiteral("/share/vostrimal/samples");
  const QString to = dir.path(QStringLiteral("locked"));
  QDir().mkpath(to);
  ReadOnlyFolder locked(to);
  if (!locked.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
  EXPECT_EQ(PlafonsExemple::copiar(samples, to), QString());
  EXPECT_TRUE(QDir(to).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(ProgramFolder, AnUnwritableExecutableFolderFallsBackToTheUsersConfiguration) {
  TestSupport::TempFolder dir;
  const QString bin = dir.path(QStringLiteral("usr/bin"));
  QDir().mkpath(bin);
  ReadOnlyFolder locked(bin);
  if (!locked.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
  const QByteArray oldHome = qgetenv("VOSTRIMAL_HOME");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  qunsetenv("VOSTRIMAL_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path(QStringLiteral("config"))));
  const QString folder = ProgramFolder::resolve(bin);
  if (!oldHome.isNull()) qputenv("VOSTRIMAL_HOME", oldHome);
  if (oldConfig.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", oldConfig);
  EXPECT_EQ(folder, dir.path(QStringLiteral("config/vostrimal/")));
  EXPECT_TRUE(QDir(folder).exists());
}

}  // namespace
