// Files made to do harm, or simply broken: each gives a clear message and an exit code,
// nothing outside the target folder is touched and nothing half-written stays.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <random>

#include "ObfTestSupport.h"
#include "TestSupport.h"
#include "board/TPlafo.h"
#include "obf/ObfImport.h"
#include "obf/ObzArchive.h"

namespace {

using TestSupport::TempFolder;

QByteArray json(const QJsonObject &o) {
  return QJsonDocument(o).toJson();
}

QJsonObject manifest(const QJsonObject &boards, const QJsonObject &images = {}) {
  return QJsonObject{{"format", "open-board-0.1"},
                     {"root", boards.isEmpty() ? QJsonValue() : boards.begin().value()},
                     {"paths", QJsonObject{{"boards", boards}, {"images", images}}}};
}

// One board of one button with a picture.
QJsonObject boardWithPicture(const QJsonObject &image) {
  return QJsonObject{
      {"format", "open-board-0.1"},
      {"id", "a"},
      {"name", "a"},
      {"grid", QJsonObject{{"rows", 1}, {"columns", 1}, {"order", QJsonArray{QJsonArray{"1"}}}}},
      {"buttons", QJsonArray{QJsonObject{{"id", "1"}, {"label", "x"}, {"image_id", "i"}}}},
      {"images", QJsonArray{image}}};
}

QString avisos(const ObfImport::Resultat &r) {
  return r.error + u'\n' + r.avisos.join(u'\n');
}

// The test builds packages whose only fault is one oversized entry, so the result code and the
// target folder show where importar stops.
TEST(ObfHostile, AZipBombIsRefusedBeforeItInflates) {
  TempFolder tmp;
  // Twenty mebibytes of zeros compress to a tiny stored entry, giving the very large ratio between
  // inflated and stored size that the importer has to notice before it inflates the entry.
  const QByteArray zeros(20 * 1024 * 1024, '\0');
  ObfTest::zip(tmp.path(QStringLiteral("bomb.obz")),
               {{"manifest.json", json(manifest({{"a", "a.obf"}}))},
                {"a.obf", json(boardWithPicture({{"id", "i"}, {"path", "bomb.png"}}))},
                {"bomb.png", zeros}});
  const ObfImport::Resultat r =
      ObfImport::importar(tmp.path(QStringLiteral("bomb.obz")), tmp.path(QStringLiteral("out")));
  // The board itself is fine, so it is still written as a.pla and only the picture is dropped;
  // code 5 with a warning, not a refusal.
  EXPECT_EQ(r.codi, 5);
  EXPECT_TRUE(avisos(r).contains(QStringLiteral("zip bomb"))) << avisos(r).toStdString();
  // fitxers lists the target folder: bomb.png must not appear there, not even partly written.
  EXPECT_EQ(ObfTest::fitxers(tmp.path(QStringLiteral("out"))), QStringList({"a.pla"}));

  // The same bomb as the only board: nothing to import.
  ObfTest::zip(tmp.path(QStringLiteral("bomb2.obz")), {{"a.obf", zeros}});
  const ObfImport::Resultat r2 =
      ObfImport::importar(tmp.path(QStringLiteral("bomb2.obz")), tmp.path(QStringLiteral("out2")));
  EXPECT_EQ(r2.codi, 2);
  EXPECT_FALSE(QFileInfo::exists(tmp.path(QStringLiteral("out2"))));
}

// A central directory that announces fewer bytes than the entry inflates to.
TEST(ObfHostile, ADirectoryThatLiesAboutSizesGainsNothing) {
  TempFolder tmp;
  const QString path = tmp.path(QStringLiteral("liar.obz"));
  QByteArray picture = ObfTest::png();
  // Padding the picture past 200000 bytes makes its real inflated size far larger than the 100
  // bytes the headers will be made to claim.
  picture += QByteArray(200000, 'x');
  ObfTest::zip(path, {{"a.obf", json(boardWithPicture({{"id", "i"}, {"path", "p.png"}}))},
                      {"p.png", picture}});
  QByteArray bytes = TestSupport::readBytes(path);
  // Both headers of "p.png" say 100 bytes.
  for (const QByteArray sig : {QByteArray("PK\x03\x04"), QByteArray("PK\x01\x02")}) {
    // Each match is visited in turn; searching again from at + 4 skips the signature just found,
    // and any look-alike bytes inside compressed data are filtered out by the name check below.
    for (qsizetype at = bytes.indexOf(sig); at >= 0; at = bytes.indexOf(sig, at + 4)) {
      // In the ZIP format the file name follows a 30-byte local header or a 46-byte central
      // directory header, and sig[2] tells the two kinds apart (3 for local, 1 for central).
      const qsizetype nameAt = at + (sig[2] == 3 ? 30 : 46);
      if (bytes.mid(nameAt, 5) != "p.png") continue;
      // The uncompressed size field sits at offset 22 of a local header and 24 of a central
      // header; writing 100 and then three zero bytes stores 100 as a little-endian 32-bit value.
      const qsizetype sizeAt = at + (sig[2] == 3 ? 22 : 24);
      bytes[sizeAt] = 100;
      bytes[sizeAt + 1] = bytes[sizeAt + 2] = bytes[sizeAt + 3] = 0;
    }
  }
  TestSupport::writeBytes(path, bytes);
  ObzReader reader;
  // The archive must still open, so the lie has to be caught when the single entry is read, not
  // when the archive is opened.
  ASSERT_EQ(reader.open(path), ObzReader::Obertura::Ok);
  QByteArray out;
  // read must fail rather than hand back the oversized contents, and whatever it left in out must
  // stay within the 100 bytes the headers announced.
  EXPECT_FALSE(reader.read(QStringLiteral("p.png"), out));
  EXPECT_LE(out.size(), 100);
  const ObfImport::Resultat r = ObfImport::importar(path, tmp.path(QStringLiteral("out")));
  EXPECT_EQ(r.codi, 5);
  EXPECT_EQ(ObfTest::fitxers(tmp.path(QStringLiteral("out"))), QStringList({"a.pla"}));
}

TEST(ObfHostile, NamesThatClimbOutOrLinksNeverReachTheDisk) {
  TempFolder tmp;
  const QString path = tmp.path(QStringLiteral("evil.obz"));
  // The board's name, its extension field and two of its image paths all try to leave the target
  // folder with ".." or an absolute path; the third image refers to the link entry added below.
  const QJsonObject evilBoard{
      {"id", "e"},
      {"name", "../../evil"},
      {"ext_vostrimal_file", "../../evil.pla"},
      {"grid",
       QJsonObject{{"rows", 1}, {"columns", 3}, {"order", QJsonArray{QJsonArray{"1", "2", "3"}}}}},
      {"buttons", QJsonArray{QJsonObject{{"id", "1"}, {"label", "up"}, {"image_id", "up"}},
                             QJsonObject{{"id", "2"}, {"label", "abs"}, {"image_id", "abs"}},
                             QJsonObject{{"id", "3"}, {"label", "link"}, {"image_id", "link"}}}},
      {"images",
       QJsonArray{
           QJsonObject{
               {"id", "up"}, {"path", "../evil.png"}, {"ext_vostrimal_file", "../../evil.png"}},
           QJsonObject{
               {"id", "abs"}, {"path", "/tmp/abs.png"}, {"ext_vostrimal_file", "/tmp/abs.png"}},
           QJsonObject{{"id", "link"}, {"path", "images/link.png"}}}}};
  // The manifest sends board e to an entry name that climbs two folders up, while boards/ok.obf
  // holds the same board under a plain name.
  ObfTest::zip(path, {{"manifest.json", json(manifest({{"e", "../../boards/evil.obf"}}))},
                      {"../../boards/evil.obf", json(evilBoard)},
                      {"boards/ok.obf", json(evilBoard)},
                      {"../evil.png", ObfTest::png()},
                      {"/tmp/abs.png", ObfTest::png()}});
  // A link entry whose target is a file outside.
  {
    // The link entry is added with libzip directly so that its external attributes can be set.
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), 0, &error);
    ASSERT_NE(z, nullptr);
    static const char target[] = "/etc/passwd";
    // The entry's content is the link target as text, without its terminating zero, which is how
    // symbolic links are stored in ZIP archives.
    zip_source_t *src = zip_source_buffer(z, target, sizeof target - 1, 0);
    const zip_int64_t index = zip_file_add(z, "images/link.png", src, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0);
    // Unix archivers keep st_mode in the upper 16 bits of the external attributes; S_IFLNK there
    // marks the entry as a symbolic link pointing outside the package.
    zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                     zip_uint32_t(S_IFLNK | 0777) << 16);
    // zip_close is what writes the added entry to the file; the archive on disk is unchanged until
    // it succeeds.
    ASSERT_EQ(zip_close(z), 0);
  }
  // Every file under tmp before the import, so that anything written outside the target folder
  // shows up as a difference.
  const QStringList before = ObfTest::fitxers(tmp.path());
  const QString out = tmp.path(QStringLiteral("deep/out"));
  const ObfImport::Resultat r = ObfImport::importar(path, out);
  EXPECT_EQ(r.codi, 5) << avisos(r).toStdString();
  // Only the target folder gained files, and only plain names.
  QStringList after = ObfTest::fitxers(tmp.path());
  for (const QString &f : ObfTest::fitxers(out)) after.removeOne(QStringLiteral("deep/out/") + f);
  EXPECT_EQ(after, before);
  // Each written name must be plain and a regular file, never a link that an extraction could
  // follow.
  for (const QString &f : ObfTest::fitxers(out)) {
    EXPECT_FALSE(f.contains(QLatin1String(".."))) << f.toStdString();
    EXPECT_FALSE(QFileInfo(out + u'/' + f).isSymLink()) << f.toStdString();
  }
  // /tmp/abs.png may exist for other reasons, so the check fails only if it holds exactly the test
  // picture.
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/abs.png")) &&
               TestSupport::readBytes(QStringLiteral("/tmp/abs.png")) == ObfTest::png());
  EXPECT_FALSE(ObfTest::fitxers(out).contains(QStringLiteral("link.png")));
  EXPECT_TRUE(avisos(r).contains(QStringLiteral("outside the package"))) << avisos(r).toStdString();
}

TEST(ObfHostile, AManifestNamingMissingFiles) {
  TempFolder tmp;
  // The manifest names gone.obf and images/gone.png, neither of which is in the archive, and the
  // board's image i has neither path nor data.
  ObfTest::zip(tmp.path(QStringLiteral("m.obz")),
               {{"manifest.json",
                 json(manifest({{"a", "a.obf"}, {"b", "gone.obf"}}, {{"i", "images/gone.png"}}))},
                {"a.obf", json(boardWithPicture({{"id", "i"}}))}});
  const ObfImport::Resultat r =
      ObfImport::importar(tmp.path(QStringLiteral("m.obz")), tmp.path(QStringLiteral("out")));
  // Each missing name must appear in the warnings while a.pla is still written.
  EXPECT_EQ(r.codi, 5);
  EXPECT_TRUE(avisos(r).contains(QStringLiteral("gone.obf"))) << avisos(r).toStdString();
  EXPECT_TRUE(avisos(r).contains(QStringLiteral("images/gone.png"))) << avisos(r).toStdString();
  EXPECT_EQ(ObfTest::fitxers(tmp.path(QStringLiteral("out"))), QStringList({"a.pla"}));
}

TEST(ObfHostile, DuplicateIds) {
  TempFolder tmp;
  // The number 1 and the string "1" are used as two button ids on one board, and the grid places
  // id 1 twice; the warning shows that the two are taken as the same id.
  const QJsonObject b{
      {"id", "same"},
      {"name", "dup"},
      {"grid", QJsonObject{{"rows", 1}, {"columns", 2}, {"order", QJsonArray{QJsonArray{1, 1}}}}},
      {"buttons", QJsonArray{QJsonObject{{"id", 1}, {"label", "first"}},
                             QJsonObject{{"id", "1"}, {"label", "second"}}}}};
  // The same board stored under two entries gives two boards that share the id "same".
  ObfTest::zip(tmp.path(QStringLiteral("d.obz")), {{"a.obf", json(b)}, {"b.obf", json(b)}});
  const ObfImport::Resultat r =
      ObfImport::importar(tmp.path(QStringLiteral("d.obz")), tmp.path(QStringLiteral("out")));
  EXPECT_EQ(r.codi, 5);
  EXPECT_TRUE(avisos(r).contains(QStringLiteral("same id"))) << avisos(r).toStdString();
  EXPECT_TRUE(avisos(r).contains(QStringLiteral("two buttons"))) << avisos(r).toStdString();
  // The second board with the same name gets a _2 suffix instead of replacing the first.
  EXPECT_EQ(ObfTest::fitxers(tmp.path(QStringLiteral("out"))),
            QStringList({"dup.pla", "dup_2.pla"}));
  const TPlafo p = ObfTest::llegir(tmp.path(QStringLiteral("out/dup.pla")));
  // casella takes column then row, so this is the second place of the one row; it shows "first",
  // meaning the earlier of the two buttons with one id is the one kept.
  EXPECT_EQ(p.casella(2, 1).Caption, QStringLiteral("first"));
}

TEST(ObfHostile, InvalidJson) {
  TempFolder tmp;
  // A truncated document as a lone board is refused outright with 2, and the error names the JSON
  // fault.
  TestSupport::writeBytes(tmp.path(QStringLiteral("bad.obf")), "{\"id\": ");
  ObfImport::Resultat r =
      ObfImport::importar(tmp.path(QStringLiteral("bad.obf")), tmp.path(QStringLiteral("out")));
  EXPECT_EQ(r.codi, 2);
  EXPECT_TRUE(r.error.contains(QStringLiteral("not valid JSON"))) << r.error.toStdString();
  // Valid JSON whose top level is an array rather than an object is refused with the same code.
  TestSupport::writeBytes(tmp.path(QStringLiteral("array.obf")), "[1, 2, 3]");
  EXPECT_EQ(
      ObfImport::importar(tmp.path(QStringLiteral("array.obf")), tmp.path(QStringLiteral("out")))
          .codi,
      2);

  // An unreadable manifest refuses the whole package even though a.obf is valid, and the error
  // names manifest.json.
  ObfTest::zip(tmp.path(QStringLiteral("m.obz")), {{"manifest.json", "{ nope"}, {"a.obf", "{}"}});
  r = ObfImport::importar(tmp.path(QStringLiteral("m.obz")), tmp.path(QStringLiteral("out")));
  EXPECT_EQ(r.codi, 2);
  EXPECT_TRUE(r.error.contains(QStringLiteral("manifest.json"))) << r.error.toStdString();

  // One good board next to a broken one: the good one is imported, the broken one is named in the
  // warnings, and no broken.pla is left behind.
  ObfTest::zip(tmp.path(QStringLiteral("one.obz")),
               {{"good.obf", json(boardWithPicture({{"id", "i"}, {"data", ""}}))},
                {"broken.obf", "{\"buttons\": [}"}});
  r = ObfImport::importar(tmp.path(QStringLiteral("one.obz")), tmp.path(QStringLiteral("out")));
  EXPECT_EQ(r.codi, 5);
  EXPECT_TRUE(avisos(r).contains(QStringLiteral("broken.obf"))) << avisos(r).toStdString();
  EXPECT_FALSE(QFileInfo::exists(tmp.path(QStringLiteral("out")) + QStringLiteral("/broken.pla")));
}

TEST(ObfHostile, TenThousandButtonsOnOneBoard) {
  TempFolder tmp;
  QJsonArray buttons;
  // Ten thousand buttons on a 1 x 2 grid that places only ids 0 and 9999, so 10000 - 2 = 9998
  // buttons have no place.
  for (int i = 0; i < 10000; ++i)
    buttons.append(QJsonObject{{"id", i}, {"label", QStringLiteral("b%1").arg(i)}});
  QJsonObject b{
      {"id", "big"},
      {"name", "big"},
      {"grid",
       QJsonObject{{"rows", 1}, {"columns", 2}, {"order", QJsonArray{QJsonArray{0, 9999}}}}},
      {"buttons", buttons}};
  TestSupport::writeBytes(tmp.path(QStringLiteral("big.obf")), json(b));
  ObfImport::Resultat r =
      ObfImport::importar(tmp.path(QStringLiteral("big.obf")), tmp.path(QStringLiteral("out")));
  EXPECT_EQ(r.codi, 5);
  EXPECT_TRUE(avisos(r).contains(QStringLiteral("9998 buttons are not on the grid")))
      << avisos(r).toStdString();
  // The second place of the row holds id 9999, whose label is b9999.
  EXPECT_EQ(ObfTest::llegir(tmp.path(QStringLiteral("out/big.pla"))).casella(2, 1).Caption,
            QStringLiteral("b9999"));

  // Laid out as a grid of 100 x 100, it cannot be shown: refused, nothing written.
  QJsonArray order;
  // Each row lists ids row * 100 + column, so every button from 0 to 9999 gets a place; row 3,
  // column 7 holds id 307.
  for (int row = 0; row < 100; ++row) {
    QJsonArray fila;
    for (int column = 0; column < 100; ++column) fila.append(row * 100 + column);
    order.append(fila);
  }
  b[QStringLiteral("grid")] = QJsonObject{{"rows", 100}, {"columns", 100}, {"order", order}};
  TestSupport::writeBytes(tmp.path(QStringLiteral("huge.obf")), json(b));
  r = ObfImport::importar(tmp.path(QStringLiteral("huge.obf")), tmp.path(QStringLiteral("out2")));
  // A grid of this size is refused with 3, the error quotes the dimensions, and out2 is never
  // created.
  EXPECT_EQ(r.codi, 3);
  EXPECT_TRUE(r.error.contains(QStringLiteral("100 rows and 100 columns")))
      << r.error.toStdString();
  EXPECT_FALSE(QFileInfo::exists(tmp.path(QStringLiteral("out2"))));
}

TEST(ObfHostile, AGridOutsideOneToTwentyOneRefusesTheWholePackage) {
  // Rows of 0, 22 and -3 all fall outside one to twenty-one; each case gets its own TempFolder so
  // no output carries over.
  for (const int rows : {0, 22, -3}) {
    TempFolder tmp;
    const QString out = tmp.path(QStringLiteral("out"));
    QJsonObject big = boardWithPicture({{"id", "i"}});
    big[QStringLiteral("id")] = "big";
    // The grid has sizes but no order, and the bad row count on one board must refuse the package
    // even though a.obf on its own is valid.
    big[QStringLiteral("grid")] = QJsonObject{{"rows", rows}, {"columns", 2}};
    ObfTest::zip(tmp.path(QStringLiteral("g.obz")),
                 {{"a.obf", json(boardWithPicture({{"id", "i"}}))}, {"big.obf", json(big)}});
    const ObfImport::Resultat r = ObfImport::importar(tmp.path(QStringLiteral("g.obz")), out);
    // The row count is streamed into the message so a failure names the case.
    EXPECT_EQ(r.codi, 3) << rows;
    EXPECT_FALSE(QFileInfo::exists(out)) << rows;
  }
}

TEST(ObfHostile, DataThatIsNotAPicture) {
  TempFolder tmp;
  // The data URI declares image/png, but the test expects its decoded bytes to be turned down as
  // not a picture.
  TestSupport::writeBytes(
      tmp.path(QStringLiteral("d.obf")),
      json(boardWithPicture({{"id", "i"},
                             {"content_type", "image/png"},
                             {"data", "data:image/png;base64,SGVsbG8gd29ybGQ="}})));
  const ObfImport::Resultat r =
      ObfImport::importar(tmp.path(QStringLiteral("d.obf")), tmp.path(QStringLiteral("out")));
  // The picture is dropped with a warning and the board is still written as a.pla.
  EXPECT_EQ(r.codi, 5);
  EXPECT_TRUE(avisos(r).contains(QStringLiteral("not a picture"))) << avisos(r).toStdString();
  EXPECT_EQ(ObfTest::fitxers(tmp.path(QStringLiteral("out"))), QStringList({"a.pla"}));
}

TEST(ObfHostile, ABoardFileRenamedAsAPackage) {
  TempFolder tmp;
  // A native board file copied under a package name must be recognised and refused with 2, with an
  // error that says what the file really is.
  const QString obz =
      tmp.copyFixture(QStringLiteral("board/every-field.pla"), QStringLiteral("x.obz"));
  const ObfImport::Resultat r = ObfImport::importar(obz, tmp.path(QStringLiteral("out")));
  EXPECT_EQ(r.codi, 2);
  EXPECT_TRUE(r.error.contains(QStringLiteral("Vostrimal board"))) << r.error.toStdString();
  // A path that does not exist gives 1, and neither call creates out.
  EXPECT_EQ(
      ObfImport::importar(tmp.path(QStringLiteral("absent.obz")), tmp.path(QStringLiteral("out")))
          .codi,
      1);
  EXPECT_FALSE(QFileInfo::exists(tmp.path(QStringLiteral("out"))));
}

// JSON of any shape: values of every type in every place of a real board.
TEST(ObfHostile, BoardsOfAnyShapeNeverCrash) {
  // A real board from the fixtures is the tree that every case starts from.
  const QJsonObject original =
      QJsonDocument::fromJson(
          TestSupport::readBytes(TestSupport::fixture(QStringLiteral("obf/three/boards/home.obf"))))
          .object();
  // The fixed seed makes all 300 cases the same on every run, so a failing index can be replayed.
  std::mt19937 random(20261213);
  // The eight choices are null, a number from -10 to 39, a huge number, a malformed colour, a
  // nested array, an object with a climbing path, a boolean, and a data URI with an escaped zero
  // byte.
  const auto anyValue = [&]() -> QJsonValue {
    switch (random() % 8) {
      case 0:
        return QJsonValue::Null;
      case 1:
        return QJsonValue(double(random() % 50) - 10);
      case 2:
        return QJsonValue(1e300);
      case 3:
        return QJsonValue(QStringLiteral("rgb(1,2"));
      case 4:
        return QJsonArray{QJsonArray{1, QJsonValue::Null, "x"}, 5};
      case 5:
        return QJsonObject{{"id", 2}, {"path", "../x"}, {"rows", 3}};
      case 6:
        return QJsonValue(true);
      default:
        return QJsonValue(QStringLiteral("data:,%00"));
    }
  };
  // Replaces one value somewhere in the tree.
  std::function<QJsonValue(const QJsonValue &, int)> mutate = [&](const QJsonValue &v,
                                                                  int depth) -> QJsonValue {
    // Below the root, one call in four replaces the whole subtree; at depth 0 the object is never
    // replaced, so the document stays an object and toObject below keeps it.
    if (depth > 0 && random() % 4 == 0) return anyValue();
    if (v.isObject()) {
      QJsonObject o = v.toObject();
      if (o.isEmpty()) return o;
      // One key is picked at random and only its value is changed, so each call alters a single
      // path through the tree.
      const QString key = o.keys()[qsizetype(random() % o.size())];
      o[key] = mutate(o[key], depth + 1);
      return o;
    }
    if (v.isArray()) {
      QJsonArray a = v.toArray();
      // An empty array has nothing to descend into, so it is replaced as a whole.
      if (a.isEmpty()) return anyValue();
      const qsizetype i = qsizetype(random() % a.size());
      a[i] = mutate(a[i], depth + 1);
      return a;
    }
    // Leaves such as strings, numbers and null are always replaced.
    return anyValue();
  };
  TempFolder tmp;
  for (int i = 0; i < 300; ++i) {
    QJsonValue v = original;
    // Four mutations per case, each applied to the result of the one before.
    for (int k = 0; k < 4; ++k) v = mutate(v, 0);
    const QString path = tmp.path(QStringLiteral("f%1.obf").arg(i));
    TestSupport::writeBytes(path, QJsonDocument(v.toObject()).toJson());
    const ObfImport::Resultat r =
        ObfImport::importar(path, tmp.path(QStringLiteral("out%1").arg(i)));
    // Any of the results the other tests expect for bad input is accepted; what matters is that
    // importar returns one instead of crashing.
    EXPECT_TRUE(r.codi == 0 || r.codi == 2 || r.codi == 3 || r.codi == 5) << i << " " << r.codi;
  }
}

}  // namespace
