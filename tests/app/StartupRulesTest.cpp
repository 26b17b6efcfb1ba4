// The start-up decisions that need no window: the board named on the command line, where a
// bare name is looked for, and which board wins; and the program folder.
#include <gtest/gtest.h>

#include <QDir>

#include "QtPrinters.h"
#include "TestSupport.h"
#include "app/StartupRules.h"
#include "platform/ProgramFolder.h"

namespace {

// Test data holds accented and non-ASCII board names, so each literal is read as UTF-8 to compare
// as the same text the functions return.
QString u(const char *utf8) {
  return QString::fromUtf8(utf8);
}

// Each argument is joined to the next with exactly one blank, and blanks already inside or at the
// front stay. For example, {"dos  ", "blancs.pla"} becomes "dos" plus three blanks plus
// "blancs.pla". Only what trails the joined text is cut, so two empty arguments give an empty
// board.
TEST(StartupRules, AllArgumentsAreJoinedWithOneBlank) {
  const struct {
    QStringList arguments;
    const char *board;
  } cases[] = {
      {{}, ""},
      {{u("inici.pla")}, "inici.pla"},
      {{u("/home/maria/Els meus"), u("plafons/inici.pla")},
       "/home/maria/Els meus plafons/inici.pla"},
      {{u("a"), u("b"), u("c.pla")}, "a b c.pla"},
      {{u("dos  "), u("blancs.pla")}, "dos   blancs.pla"},  // blanks inside are kept
      {{u("final.pla"), u("")}, "final.pla"},               // trailing blanks dropped
      {{u(""), u("")}, ""},
      {{u(" inici.pla")}, " inici.pla"},
  };
  // The expected board is streamed on failure so the failing row of the table can be told apart.
  for (const auto &c : cases)
    EXPECT_EQ(StartupRules::boardFromArguments(c.arguments), u(c.board)) << c.board;
}

// Only a name with no separator is joined to the program folder. The folder is passed with its
// trailing slash, so plain concatenation gives the path. Relative paths with a slash, absolute
// paths and backslashed drive paths come back as given, and an empty name stays empty.
TEST(StartupRules, ABareNameIsInTheProgramFolder) {
  const QString program = QStringLiteral("/opt/vostrimal/");
  EXPECT_EQ(StartupRules::inProgramFolder(u("inici.pla"), program), u("/opt/vostrimal/inici.pla"));
  EXPECT_EQ(StartupRules::inProgramFolder(u("El meu plafó.pla"), program),
            u("/opt/vostrimal/El meu plafó.pla"));
  EXPECT_EQ(StartupRules::inProgramFolder(u("plafons/inici.pla"), program), u("plafons/inici.pla"));
  EXPECT_EQ(StartupRules::inProgramFolder(u("/home/x/inici.pla"), program), u("/home/x/inici.pla"));
  EXPECT_EQ(StartupRules::inProgramFolder(u("C:\\Plafons\\inici.pla"), program),
            u("C:\\Plafons\\inici.pla"));
  EXPECT_EQ(StartupRules::inProgramFolder(QString(), program), QString());
}

// A board given on the command line is opened whatever the flag says. With none given, the last
// board is reopened only when the flag is true and a last board is stored.
TEST(StartupRules, TheCommandLineWinsOverTheLastBoard) {
  const QString last = QStringLiteral("/boards/last.pla");
  const QString given = QStringLiteral("/boards/given.pla");
  EXPECT_EQ(StartupRules::boardToOpen(given, true, last), given);
  EXPECT_EQ(StartupRules::boardToOpen(given, false, last), given);
  EXPECT_EQ(StartupRules::boardToOpen(QString(), true, last), last);
  EXPECT_EQ(StartupRules::boardToOpen(QString(), false, last), QString());
  EXPECT_EQ(StartupRules::boardToOpen(QString(), true, QString()), QString());
}

// The variable is saved before and restored right after resolve, ahead of any expectation, so a
// failing check cannot leave it changed for later tests.
TEST(ProgramFolder, VostrimalHomeWinsAndIsCreatedWithATrailingSlash) {
  TestSupport::TempFolder dir;
  const QString home = dir.path(QStringLiteral("home/vostrimal"));
  const QByteArray old = qgetenv("VOSTRIMAL_HOME");
  qputenv("VOSTRIMAL_HOME", QFile::encodeName(home));
  const QString folder = ProgramFolder::resolve(dir.path());
  if (old.isNull())
    qunsetenv("VOSTRIMAL_HOME");
  else
    qputenv("VOSTRIMAL_HOME", old);
  EXPECT_EQ(folder, home + u'/');
  EXPECT_TRUE(QDir(home).exists());
}

// A temporary folder is writable, so with the variable unset resolve keeps the executable's folder
// and only appends the slash.
TEST(ProgramFolder, WithoutVostrimalHomeAWritableExecutableFolderIsUsed) {
  TestSupport::TempFolder dir;
  const QByteArray old = qgetenv("VOSTRIMAL_HOME");
  qunsetenv("VOSTRIMAL_HOME");
  const QString folder = ProgramFolder::resolve(dir.path());
  if (!old.isNull()) qputenv("VOSTRIMAL_HOME", old);
  EXPECT_EQ(folder, dir.path() + u'/');
}

}  // namespace
