// File names written in boards made on Windows: backslashes and letter case.
#include <gtest/gtest.h>

#include <QDir>

#include "QtPrinters.h"
#include "TestSupport.h"
#include "board/FileNames.h"

namespace {

using TestSupport::TempFolder;
using TestSupport::writeBytes;

// normalSeparators replaces each backslash with a slash and leaves everything else, the drive
// letter included.
TEST(FileNames, BackslashesSeparateFolders) {
  EXPECT_EQ(FileNames::normalSeparators(QStringLiteral("fotos\\casa.png")),
            QStringLiteral("fotos/casa.png"));
  EXPECT_EQ(FileNames::normalSeparators(QStringLiteral("C:\\Plafons\\a\\b.pla")),
            QStringLiteral("C:/Plafons/a/b.pla"));
  EXPECT_EQ(FileNames::normalSeparators(QStringLiteral("casa.png")), QStringLiteral("casa.png"));
}

// A name carries a folder when it has a slash or a backslash, or a drive letter and colon even
// with no separator, as in "c:casa.png". Blanks do not count, and the empty name has no folder.
TEST(FileNames, WhichNamesCarryAFolder) {
  const struct {
    const char *name;
    bool folder;
  } cases[] = {{"casa.png", false},
               {"fotos/casa.png", true},
               {"fotos\\casa.png", true},
               {"C:\\casa.png", true},
               {"c:casa.png", true},
               {"/tmp/casa.png", true},
               {"", false},
               {"Bon dia.wav", false}};
  for (const auto &c : cases)
    EXPECT_EQ(FileNames::hasFolder(QString::fromUtf8(c.name)), c.folder) << c.name;
}

// The folder built here holds files whose letter case differs from the names looked up: a nested
// Fotos/Animals/Gat.PNG, Casa.png at the top and an accented name.
class FileNamesResolve : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("Fotos/Animals"))));
    writeBytes(dir.path(QStringLiteral("Fotos/Animals/Gat.PNG")), "x");
    writeBytes(dir.path(QStringLiteral("Casa.png")), "x");
    writeBytes(dir.path(QStringLiteral("música.wav")), "x");
  }
  QString in(const char *relative) const { return dir.path(QString::fromUtf8(relative)); }
  QString resolve(const char *name) const {
    return FileNames::resolve(QString::fromUtf8(name), dir.path());
  }
  TempFolder dir;
};

// resolve returns the path as it exists on disk, so every spelling of one name gives the same path
// in the disk's letter case.
TEST_F(FileNamesResolve, NamesAreFoundAsWrittenOrIgnoringLetterCase) {
  EXPECT_EQ(resolve("Casa.png"), in("Casa.png"));
  EXPECT_EQ(resolve("casa.png"), in("Casa.png"));
  EXPECT_EQ(resolve("CASA.PNG"), in("Casa.png"));
  EXPECT_EQ(resolve("Fotos\\Animals\\Gat.PNG"), in("Fotos/Animals/Gat.PNG"));
  EXPECT_EQ(resolve("fotos\\animals\\gat.png"), in("Fotos/Animals/Gat.PNG"));
  EXPECT_EQ(resolve("FOTOS/animals/GAT.png"), in("Fotos/Animals/Gat.PNG"));
  // Windows folds the case of accented letters too.
  EXPECT_EQ(resolve("MÚSICA.WAV"), in("música.wav"));
}

// A path with a drive letter is not used as written: its file name is looked up in the board's
// folder instead, whatever drive and folders come before it.
TEST_F(FileNamesResolve, AWindowsPathIsLookedUpBesideTheBoard) {
  EXPECT_EQ(resolve("C:\\Users\\Maria\\Plafons\\casa.png"), in("Casa.png"));
  EXPECT_EQ(resolve("D:\\CASA.PNG"), in("Casa.png"));
  EXPECT_EQ(resolve("C:casa.png"), in("Casa.png"));
}

// An absolute path without a drive letter is kept, and the case of each of its parts is matched on
// disk; the board folder passed in plays no part.
TEST_F(FileNamesResolve, AnAbsolutePathIsLookedUpIgnoringLetterCase) {
  const QString written = dir.path(QStringLiteral("fotos/ANIMALS/gat.png"));
  EXPECT_EQ(FileNames::resolve(written, QStringLiteral("/elsewhere")), in("Fotos/Animals/Gat.PNG"));
}

// When nothing matches, the name comes back joined to the folder with slashes and in its written
// case. This holds even for parts that exist, such as "fotos" here, whose form on disk is "Fotos".
// The empty name gives a null string.
TEST_F(FileNamesResolve, AMissingFileGivesTheNameAsWrittenInTheFolder) {
  EXPECT_EQ(resolve("fotos\\gos.png"), in("fotos/gos.png"));
  EXPECT_EQ(resolve("Fotos\\Animals\\Gos.png"), in("Fotos/Animals/Gos.png"));
  EXPECT_EQ(resolve("res\\casa.png"), in("res/casa.png"));
  EXPECT_EQ(resolve(""), QString());
}

// The ".." parts are applied to the folder, so two levels up from Fotos/Animals reach Casa.png at
// the top.
TEST_F(FileNamesResolve, DotDotClimbsOutOfAFolder) {
  EXPECT_EQ(FileNames::resolve(QStringLiteral("..\\..\\casa.png"), in("Fotos/Animals")),
            in("Casa.png"));
}

}  // namespace
