// The configuration file: Windows-1252 files from Windows, UTF-8 written, each write on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>

#include "QtPrinters.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "base/FitxerConfiguracio.h"
#include "base/RegularFile.h"
#include "base/TextEncoding.h"

namespace {

using TestSupport::readBytes;
using TestSupport::TempFolder;

QString u(const char *utf8) {
  return QString::fromUtf8(utf8);
}
const QString kVostrimal = QStringLiteral("vostrimal");

// The fixture is not valid UTF-8, so Obrir has to decode it as Windows-1252; if it did not, "SÍ"
// would not match and none of the accented keys would be found. The third argument of Llegir is
// what comes back when the key is absent, as the last check shows.
TEST(FitxerConfiguracio, AWindows1252FileReadsSoThatSiMatches) {
  TempFolder dir;
  const QString path = dir.copyFixture(QStringLiteral("app/vostrimal-1252.ini"));
  // This guards the premise: a fixture saved as UTF-8 would pass the reads below without ever
  // taking the Windows-1252 path.
  ASSERT_FALSE(TextEncoding::isValidUtf8(readBytes(path))) << "the fixture is ANSI";
  FitxerConfiguracio config;
  config.Obrir(path);
  EXPECT_EQ(config.Llegir(kVostrimal, u("Escaneig automàtic"), u("NO")), u("SÍ"));
  EXPECT_EQ(config.Llegir(kVostrimal, u("AL CLICAR NO INICIA POSICIO MOUSE"), u("0")), u("SÍ"));
  // "SI" and "SÍ" differ in one accented letter, and the comparison must not fold that letter
  // away.
  EXPECT_NE(config.Llegir(kVostrimal, u("Escaneig automàtic"), u("NO")), u("SI"))
      << "the two yes-texts are different texts";
  EXPECT_EQ(config.Llegir(kVostrimal, u("Llengua"), u("NO")), u("Català"));
  EXPECT_EQ(config.Llegir(u("VOSTRIMAL"), u("menuiniciaramblultimplafocarregat"), u("NO")),
            u("SI"));
  // Each doubled backslash in the literal is one character, so the value comes back as a Windows
  // path with its backslashes, its space and its accented letter.
  EXPECT_EQ(config.Llegir(kVostrimal, u("NomFitxerInicial"), QString()),
            u("C:\\Plafons\\Menú principal.pla"));
  EXPECT_EQ(config.Llegir(kVostrimal, u("Dècimes de segon que dura el pas d'escaneig"), u("NO")),
            u("20"));
  EXPECT_EQ(config.Llegir(u("LlibreriaExternaVostrimal"), u("HANDLE FINESTRA"), u("0")),
            u("12345"));
  EXPECT_EQ(config.Llegir(kVostrimal, u("Parlar"), u("0")), u("0")) << "missing key: default";
}

// Opening a file that does not exist still leaves the object open, and every key reads as its
// default. The file appears only with the first Escriure.
TEST(FitxerConfiguracio, AMissingFileReadsDefaultsAndIsCreatedByTheFirstWrite) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("vostrimal.ini"));
  FitxerConfiguracio config;
  config.Obrir(path);
  EXPECT_TRUE(config.EstaObert());
  EXPECT_EQ(config.Llegir(kVostrimal, u("BEEP"), u("NO")), u("NO"));
  EXPECT_FALSE(QFile::exists(path)) << "opening writes nothing";
  EXPECT_TRUE(config.Escriure(kVostrimal, u("BEEP"), u("SÍ")));
  // The whole file is exactly one section header, one key line and a closing blank line, each
  // ended by CR LF, with the value in UTF-8 and no mark in front.
  EXPECT_EQ(readBytes(path), u("[vostrimal]\r\nBEEP=SÍ\r\n\r\n").toUtf8());
}

// One Escriure rewrites the whole file: the Windows-1252 fixture comes out as UTF-8 without a
// byte-order mark, and every key it held is still there.
TEST(FitxerConfiguracio, EachWriteIsOnDiskAtOnceAsUtf8) {
  TempFolder dir;
  const QString path = dir.copyFixture(QStringLiteral("app/vostrimal-1252.ini"));
  FitxerConfiguracio config;
  config.Obrir(path);
  ASSERT_TRUE(config.Escriure(kVostrimal, u("Escaneig automàtic"), u("NO")));

  const QByteArray bytes = readBytes(path);
  EXPECT_TRUE(TextEncoding::isValidUtf8(bytes));
  EXPECT_FALSE(TextEncoding::hasUtf8Bom(bytes));
  // The whole file is now UTF-8, the keys it had before included.
  EXPECT_TRUE(bytes.contains(u("Llengua=Català\r\n").toUtf8()));
  EXPECT_TRUE(bytes.contains(u("Escaneig automàtic=NO\r\n").toUtf8()));

  // A second object opened on the same path reads what the first wrote, so the change is on disk
  // and not only in the first object's memory.
  FitxerConfiguracio other;
  other.Obrir(path);
  EXPECT_EQ(other.Llegir(kVostrimal, u("Escaneig automàtic"), QString()), u("NO"));
  EXPECT_EQ(other.Llegir(kVostrimal, u("AL CLICAR NO INICIA POSICIO MOUSE"), QString()), u("SÍ"));
  EXPECT_EQ(other.Llegir(kVostrimal, u("NomFitxerInicial"), QString()),
            u("C:\\Plafons\\Menú principal.pla"));

  // A new section is added to the file, and calling Obrir again on an object that is already open
  // reads the file again, so the new key is seen.
  ASSERT_TRUE(config.Escriure(u("Nova"), u("Clau"), u("1")));
  other.Obrir(path);
  EXPECT_EQ(other.Llegir(u("Nova"), u("Clau"), QString()), u("1"));
}

// While the Batch lives, Escriure changes only memory. When the Batch goes out of scope, both keys
// reach the file together.
TEST(FitxerConfiguracio, ABatchWritesOnceAtItsEnd) {
  TempFolder dir;
  const QString path = dir.copyFixture(QStringLiteral("app/vostrimal-1252.ini"));
  const QByteArray before = readBytes(path);
  FitxerConfiguracio config;
  config.Obrir(path);
  {
    FitxerConfiguracio::Batch batch(config);
    config.Escriure(kVostrimal, u("A"), u("1"));
    config.Escriure(kVostrimal, u("B"), u("2"));
    // Comparing the bytes inside the scope is what shows that the two writes were held back.
    EXPECT_EQ(readBytes(path), before);
  }
  FitxerConfiguracio other;
  other.Obrir(path);
  EXPECT_EQ(other.Llegir(kVostrimal, u("A"), QString()), u("1"));
  EXPECT_EQ(other.Llegir(kVostrimal, u("B"), QString()), u("2"));
}

// A value that holds CR LF or a bare LF must not become extra lines in the file. The break turns
// into a space, so the injected section and BEEP lines never become keys.
TEST(FitxerConfiguracio, ALineBreakInAValueCannotAddKeys) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("vostrimal.ini"));
  FitxerConfiguracio config;
  config.Obrir(path);
  config.Escriure(kVostrimal, u("NomFitxerInicial"), u("a.pla\r\n[vostrimal]\r\nBEEP=SÍ\n"));
  FitxerConfiguracio other;
  other.Obrir(path);
  EXPECT_EQ(other.Llegir(kVostrimal, u("BEEP"), u("NO")), u("NO"));
  EXPECT_TRUE(other.Llegir(kVostrimal, u("NomFitxerInicial"), QString()).startsWith(u("a.pla ")));
}

// Escriure fails in two ways here: in a folder that refuses writes and under a size limit smaller
// than the file. Each time it returns false, the old bytes stay, and no stray file is left next to
// the configuration.
TEST(FitxerConfiguracio, AFailedWriteIsIgnoredAndLeavesTheFileIntact) {
  TempFolder dir;
  QDir().mkdir(dir.path(QStringLiteral("locked")));
  const QString path = dir.path(QStringLiteral("locked/vostrimal.ini"));
  QFile::copy(TestSupport::fixture(QStringLiteral("app/vostrimal-1252.ini")), path);
  const QByteArray before = readBytes(path);
  FitxerConfiguracio config;
  config.Obrir(path);
  {
    ReadOnlyFolder locked(dir.path(QStringLiteral("locked")));
    // The skip happens inside the block, so the size-limit half of the test does not run on a
    // machine that cannot lock the folder.
    if (!locked.effective()) GTEST_SKIP() << "this machine cannot make a folder read-only";
    EXPECT_FALSE(config.Escriure(kVostrimal, u("BEEP"), u("SÍ")));
    EXPECT_EQ(readBytes(path), before);
  }
  {
    // The limit is half the current size, so a full rewrite cannot fit. For example, a 2000-byte
    // fixture leaves room for only 1000 bytes.
    FileSizeLimit diskFull(static_cast<rlim_t>(before.size() / 2));
    EXPECT_FALSE(config.Escriure(kVostrimal, u("BEEP"), u("SÍ")));
  }
  EXPECT_EQ(readBytes(path), before);
  // Only the configuration itself is listed, so neither failed attempt left a temporary file
  // behind.
  EXPECT_EQ(QDir(dir.path(QStringLiteral("locked"))).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("vostrimal.ini")});
  // The value is kept in memory and reaches the disk with the next write that succeeds.
  EXPECT_EQ(config.Llegir(kVostrimal, u("BEEP"), u("NO")), u("SÍ"));
  // A write that succeeds saves the whole in-memory state, so the BEEP value from the failed
  // attempts reaches the disk with it, as the fresh reader confirms.
  EXPECT_TRUE(config.Escriure(kVostrimal, u("Parlar"), u("NO")));
  FitxerConfiguracio other;
  other.Obrir(path);
  EXPECT_EQ(other.Llegir(kVostrimal, u("BEEP"), u("NO")), u("SÍ"));
}

// Escriure returns false both before Obrir and after Tancar, and neither call creates the file.
TEST(FitxerConfiguracio, NothingIsWrittenOnceClosed) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("vostrimal.ini"));
  FitxerConfiguracio config;
  EXPECT_FALSE(config.Escriure(kVostrimal, u("BEEP"), u("SÍ"))) << "never opened";
  config.Obrir(path);
  config.Tancar();
  EXPECT_FALSE(config.EstaObert());
  EXPECT_FALSE(config.Escriure(kVostrimal, u("BEEP"), u("SÍ")));
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace

namespace {

// Two running copies of the program on one folder: each write changes only its own keys in
// the file as it is on disk, so the last writer does not erase the other's settings; the
// whole-configuration write at shut-down writes only what this copy changed.
TEST(FitxerConfiguracio, TwoCopiesKeepEachOthersKeys) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("vostrimal.ini"));
  // As after a first run: every key is there.
  TestSupport::writeBytes(
      path,
      "[vostrimal]\r\nBEEP=NO\r\nParlar=S\xC3\x8D\r\nSense Escaneig vertical=NO\r\n\r\n[Clic]\r\n"
      "Activar per so=NO\r\n");
  // Both objects read the file when they are opened, so each starts from the same four keys.
  FitxerConfiguracio first;
  FitxerConfiguracio second;
  first.Obrir(path);
  second.Obrir(path);
  // These three writes alternate between the two objects, and each must merge into the file as it
  // is on disk at that moment, not into the object's own older picture of it.
  ASSERT_TRUE(first.Escriure(kVostrimal, u("BEEP"), u("SÍ")));
  ASSERT_TRUE(second.Escriure(kVostrimal, u("Parlar"), u("NO")));
  ASSERT_TRUE(first.Escriure(u("Clic"), u("Activar per so"), u("SÍ")));
  {
    // Shut-down of the second copy: every key, with the values it knows.
    FitxerConfiguracio::Batch batch(second);
    second.Escriure(kVostrimal, u("BEEP"), u("NO"));  // as it read it: not its change
    second.Escriure(kVostrimal, u("Parlar"), u("NO"));
    second.Escriure(kVostrimal, u("Sense Escaneig vertical"), u("SÍ"));  // changed here
    // The second copy still holds "NO" for this key, as it read it. Since that is not its change,
    // the batch must leave the first copy's "SÍ" in place.
    second.Escriure(u("Clic"), u("Activar per so"), u("NO"));
  }
  // A fresh reader must see the first copy's two changes and the second copy's two changes side by
  // side.
  FitxerConfiguracio reader;
  reader.Obrir(path);
  EXPECT_EQ(reader.Llegir(kVostrimal, u("BEEP"), {}), u("SÍ"));
  EXPECT_EQ(reader.Llegir(kVostrimal, u("Parlar"), {}), u("NO"));
  EXPECT_EQ(reader.Llegir(kVostrimal, u("Sense Escaneig vertical"), {}), u("SÍ"));
  EXPECT_EQ(reader.Llegir(u("Clic"), u("Activar per so"), {}), u("SÍ"));
  // No file named after the configuration with ".lock" added may remain once all the writes are
  // done.
  EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
}

// The drag record: one copy publishes a dragged cell, another copy's cell editor takes it.
TEST(FitxerConfiguracio, AnotherCopysWritesAreSeenAfterReadingAgain) {
  TempFolder dir;
  const QString path = dir.path(QStringLiteral("vostrimal.ini"));
  FitxerConfiguracio dragging;
  FitxerConfiguracio editing;
  dragging.Obrir(path);
  editing.Obrir(path);
  // The editing copy writes first, so its BEEP key is already on disk when the dragging copy
  // writes the drag flag.
  ASSERT_TRUE(editing.Escriure(kVostrimal, u("BEEP"), u("NO")));
  ASSERT_TRUE(dragging.Escriure(u("Arrossegar"), u("ESTIC ARROSSEGANT"), u("SI")));
  // Without Rellegir the object keeps its own picture of the file and does not see the other
  // copy's write, so the default comes back.
  EXPECT_EQ(editing.Llegir(u("Arrossegar"), u("ESTIC ARROSSEGANT"), u("NO")), u("NO"));
  editing.Rellegir();
  EXPECT_EQ(editing.Llegir(u("Arrossegar"), u("ESTIC ARROSSEGANT"), u("NO")), u("SI"));
  // The dragging copy's write kept this copy's BEEP key, so re-reading loses nothing.
  EXPECT_EQ(editing.Llegir(kVostrimal, u("BEEP"), {}), u("NO"));
  // Taken: the dragging copy sees it once it reads again.
  ASSERT_TRUE(editing.Escriure(u("Arrossegar"), u("ESTIC ARROSSEGANT"), u("NO")));
  dragging.Rellegir();
  EXPECT_EQ(dragging.Llegir(u("Arrossegar"), u("ESTIC ARROSSEGANT"), {}), u("NO"));
  // A file gone meanwhile leaves what was known.
  QFile::remove(path);
  // Rellegir on a file that has vanished keeps the values already known instead of clearing them.
  dragging.Rellegir();
  EXPECT_EQ(dragging.Llegir(u("Arrossegar"), u("ESTIC ARROSSEGANT"), {}), u("NO"));
}

// A configuration that exists but cannot be read (write-only, a FIFO, above 64 MB) is never
// written over; the program runs on defaults and can say why.
TEST(FitxerConfiguracio, AnUnreadableConfigurationIsNeverWrittenOver) {
  TempFolder dir;
  // The three cases are a file with write permission only, a named pipe, and a file one byte over
  // RegularFile::kMaxBytes. Each time, noLlegible must name the cause, reads give defaults, and
  // neither a direct write nor a batch changes the file.
  struct Case {
    const char *name;
    RegularFile::Estat estat;
  };
  const Case cases[] = {{"writeonly.ini", RegularFile::Estat::Unreadable},
                        {"fifo.ini", RegularFile::Estat::NotRegular},
                        {"big.ini", RegularFile::Estat::TooLarge}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.path(QLatin1String(c.name));
    if (c.estat == RegularFile::Estat::Unreadable) {
      TestSupport::writeBytes(path, "[vostrimal]\r\nBEEP=SÍ\r\n");
      QFile::setPermissions(path, QFile::WriteOwner);
      // If the file can still be opened for reading, for example because the test runs with more
      // rights, the permission proves nothing and the case is skipped.
      if (QFile(path).open(QIODevice::ReadOnly)) continue;  // root reads it anyway
    } else if (c.estat == RegularFile::Estat::NotRegular) {
      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // resize lengthens the empty file to one byte past the limit, which is just enough to be
      // rejected.
      ASSERT_TRUE(file.resize(RegularFile::kMaxBytes + 1));
    }
    // Size, modification time and file kind are recorded before Obrir, so the comparison
    // afterwards shows the file was neither rewritten nor replaced. For the pipe, isFile stays
    // false.
    const QFileInfo before(path);
    FitxerConfiguracio config;
    config.Obrir(path);
    EXPECT_EQ(config.noLlegible(), c.estat);
    EXPECT_EQ(config.Llegir(kVostrimal, u("BEEP"), u("NO")), u("NO"));
    EXPECT_FALSE(config.Escriure(kVostrimal, u("BEEP"), u("SÍ")));
    {
      // A batch that ends on an unreadable configuration must skip its final write as well.
      FitxerConfiguracio::Batch batch(config);
      config.Escriure(kVostrimal, u("Parlar"), u("NO"));
    }
    const QFileInfo after(path);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.lastModified(), before.lastModified());
    EXPECT_EQ(after.isFile(), before.isFile());
  }
}

}  // namespace
