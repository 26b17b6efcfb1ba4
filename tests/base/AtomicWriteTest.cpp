// Replacing a file: all of it or nothing, whatever the size and however the disk refuses.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "QtPrinters.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "base/AtomicWrite.h"

namespace {

using TestSupport::readBytes;
using TestSupport::TempFolder;
using TestSupport::writeBytes;

QStringList filesIn(const TempFolder &dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

TEST(AtomicWrite, ReplacesTheFileWithEveryByte) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("f.txt"));
  writeBytes(path, "old");
  const QByteArray bytes(100000, 'x');
  ASSERT_TRUE(AtomicWrite::replaceFile(path, bytes));
  EXPECT_EQ(readBytes(path), bytes);
  EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("f.txt")});
}

// Small files go through the write buffer and fail only when it is flushed; large ones are
// written at once and come back short. Both must leave the old file whole.
TEST(AtomicWrite, AFullDiskLeavesTheOldFileWhole) {
  for (const qsizetype size : {qsizetype(1000), qsizetype(100000)}) {
    TempFolder dir;
    const QString path = dir.path(QStringLiteral("f.txt"));
    const QByteArray old(400, 'o');
    writeBytes(path, old);
    bool written = true;
    {
      FileSizeLimit diskFull(300);
      written = AtomicWrite::replaceFile(path, QByteArray(size, 'n'));
    }
    EXPECT_FALSE(written) << size;
    EXPECT_EQ(readBytes(path), old) << size;
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("f.txt")}) << size;
  }
}

TEST(AtomicWrite, AFolderThatCannotBeWrittenLeavesTheOldFileWhole) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("f.txt"));
  writeBytes(path, "old");
  ReadOnlyFolder locked(dir.path());
  if (!locked.effective()) GTEST_SKIP() << "this machine cannot make a folder read-only";
  EXPECT_FALSE(AtomicWrite::replaceFile(path, "new"));
  EXPECT_EQ(readBytes(path), QByteArray("old"));
  EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("f.txt")});
}

TEST(AtomicWrite, AMissingFolderIsNotCreated) {
  TempFolder dir;
  EXPECT_FALSE(AtomicWrite::replaceFile(dir.path(QStringLiteral("none/f.txt")), "new"));
  EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("none"))));
}

}  // namespace

namespace {

// A copy the program keeps for itself replaces a link at its name; the link's target is
// never written.
TEST(AtomicWrite, NoFollowReplacesALinkInsteadOfItsTarget) {
  TestSupport::TempFolder dir;
  const QString target = dir.path(QStringLiteral("target.txt"));
  const QString link = dir.path(QStringLiteral("copy.bak"));
  TestSupport::writeBytes(target, "keep me");
  ASSERT_TRUE(QFile::link(target, link));
  ASSERT_TRUE(AtomicWrite::replaceFileNoFollow(link, "backup"));
  EXPECT_EQ(TestSupport::readBytes(target), "keep me");
  EXPECT_FALSE(QFileInfo(link).isSymLink());
  EXPECT_EQ(TestSupport::readBytes(link), "backup");
}

}  // namespace
