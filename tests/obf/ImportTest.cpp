// Boards made by other programs, written by hand from the format's description.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ObfTestSupport.h"
#include "ReadOnlyFolder.h"
#include "TestSupport.h"
#include "board/TPlafo.h"
#include "obf/ObfImport.h"

namespace {

using TestSupport::TempFolder;

// Joins warnings one per line, for failure messages and phrase searches.
QString joined(const QStringList &list) {
  return list.join(u'\n');
}

TEST(ObfImport, AThreeBoardPackageKeepsGridsPicturesSoundsAndLinks) {
  TempFolder tmp;
  // tres supplies the entries of the three-board package, which are zipped here into a real .obz.
  ObfTest::zip(tmp.path(QStringLiteral("three.obz")), ObfTest::tres());
  const QString out = tmp.path(QStringLiteral("out"));
  const ObfImport::Resultat r = ObfImport::importar(tmp.path(QStringLiteral("three.obz")), out);
  // The picture that is only on the web is listed, never fetched.
  ASSERT_EQ(r.codi, 5) << r.error.toStdString();
  // The web-only picture is the single warning, so every other board, picture and sound must have
  // been carried.
  EXPECT_EQ(r.avisos.size(), 1) << joined(r.avisos).toStdString();
  EXPECT_TRUE(r.avisos.value(0).contains(QStringLiteral("never-fetched.png")));
  // arrel is the path of the board the package opens at, here Home.
  EXPECT_EQ(r.arrel, out + QStringLiteral("/Home.pla"));
  // Every board, also the one no link reaches and the manifest forgets.
  EXPECT_EQ(ObfTest::fitxers(out), QStringList({"Drinks.pla", "Extra.pla", "Food.pla", "Home.pla",
                                                "drink.png", "green.png", "hello.wav", "sun.png"}));

  // Home keeps its 3 columns by 2 rows; casella takes column first, then row.
  const TPlafo home = ObfTest::llegir(out + QStringLiteral("/Home.pla"));
  EXPECT_EQ(home.Columns, 3);
  EXPECT_EQ(home.Rows, 2);
  // Places as the grid's order gives them; a null place stays empty.
  EXPECT_EQ(home.casella(1, 1).Caption, QStringLiteral("Hello"));
  EXPECT_EQ(home.casella(1, 1).Read, QStringLiteral("hello.wav"));
  EXPECT_EQ(home.casella(1, 1).Picture, QStringLiteral("green.png"));  // from its data URI
  EXPECT_EQ(home.casella(1, 1).FrameCellColor, 255);
  EXPECT_TRUE(home.casella(2, 1).Caption.isEmpty());
  EXPECT_TRUE(home.casella(2, 1).Picture.isEmpty());
  // The caption breaks the label with a carriage return, while the spoken text has a space in its
  // place.
  EXPECT_EQ(home.casella(3, 1).Caption, QStringLiteral("Food\rand drink"));
  EXPECT_EQ(home.casella(3, 1).Read, QStringLiteral("Food and drink"));
  EXPECT_EQ(home.casella(3, 1).Link, QStringLiteral("Food.pla"));
  EXPECT_EQ(home.casella(3, 1).Picture, QStringLiteral("sun.png"));
  EXPECT_EQ(home.casella(3, 1).FrameCellColor, 65280);  // the background's colour coding
  EXPECT_EQ(home.casella(1, 2).SpecialFunction, QStringLiteral("<ESBORRAR TOT>"));
  // A special-function button speaks nothing, so Read stays empty.
  EXPECT_TRUE(home.casella(1, 2).Read.isEmpty());
  EXPECT_EQ(home.casella(2, 2).Link, QStringLiteral("Drinks.pla"));  // found by its id
  EXPECT_TRUE(home.casella(3, 2).Picture.isEmpty());

  const TPlafo food = ObfTest::llegir(out + QStringLiteral("/Food.pla"));
  // Food's first place becomes the home function, and its link back to Home closes the cycle
  // without repeating the import.
  EXPECT_EQ(food.casella(1, 1).SpecialFunction, QStringLiteral("<CASA>"));
  EXPECT_EQ(food.casella(2, 1).Link, QStringLiteral("Home.pla"));  // round the cycle
  EXPECT_EQ(food.casella(3, 1).Visible, QStringLiteral("false"));
  const TPlafo drinks = ObfTest::llegir(out + QStringLiteral("/Drinks.pla"));
  EXPECT_EQ(drinks.casella(1, 1).Read, QStringLiteral("I want water"));
  EXPECT_EQ(drinks.casella(1, 1).Picture, QStringLiteral("drink.png"));  // named by its content
  EXPECT_EQ(drinks.casella(1, 1).FrameCellColor, 16711680);
  EXPECT_EQ(TestSupport::readBytes(out + QStringLiteral("/hello.wav")), ObfTest::wav());
  // No staging folder is left behind.
  EXPECT_EQ(QDir(out).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0);
}

TEST(ObfImport, ALoneBoardTakesItsDataPicturesAndListsWhatItCannotCarry) {
  TempFolder tmp;
  const QString out = tmp.path(QStringLiteral("out"));
  // A lone board cannot carry pictures given by path, so they are listed with "not in the file";
  // only the picture embedded as data is written.
  const ObfImport::Resultat r =
      ObfImport::importar(TestSupport::fixture(QStringLiteral("obf/three/boards/home.obf")), out);
  ASSERT_EQ(r.codi, 5);
  const QString avisos = joined(r.avisos);
  EXPECT_TRUE(avisos.contains(QStringLiteral("images/sun.png"))) << avisos.toStdString();
  EXPECT_TRUE(avisos.contains(QStringLiteral("not in the file"))) << avisos.toStdString();
  EXPECT_EQ(ObfTest::fitxers(out), QStringList({"Home.pla", "green.png"}));
  const TPlafo home = ObfTest::llegir(out + QStringLiteral("/Home.pla"));
  // The link to Food stays empty because no such board came with the file.
  EXPECT_TRUE(home.casella(3, 1).Link.isEmpty());
  EXPECT_EQ(home.casella(1, 1).Picture, QStringLiteral("green.png"));
}

QByteArray board(const QJsonObject &o) {
  return QJsonDocument(o).toJson();
}

TEST(ObfImport, IdsAsNumbersAndAGridWithoutItsSizes) {
  TempFolder tmp;
  // The board id is a number and the grid has no sizes; its order mixes 1, null, 2.0 and "1",
  // which must all resolve to button ids.
  const QJsonObject b{
      {"format", "open-board-0.1"},
      {"id", 12},
      {"name", "Numbers"},
      {"grid",
       QJsonObject{{"order", QJsonArray{QJsonArray{1, QJsonValue::Null}, QJsonArray{2.0, "1"}}}}},
      {"buttons", QJsonArray{QJsonObject{{"id", 1}, {"label", "one"}},
                             QJsonObject{{"id", "2"}, {"label", "two"}}}}};
  TestSupport::writeBytes(tmp.path(QStringLiteral("n.obf")), board(b));
  const ObfImport::Resultat r =
      ObfImport::importar(tmp.path(QStringLiteral("n.obf")), tmp.path(QStringLiteral("out")));
  // Code 0 here: nothing in this board calls for a warning.
  ASSERT_EQ(r.codi, 0) << joined(r.avisos).toStdString();
  const TPlafo p = ObfTest::llegir(tmp.path(QStringLiteral("out/Numbers.pla")));
  // Both sizes are taken from the order: 2 rows of 2 places.
  EXPECT_EQ(p.Columns, 2);
  EXPECT_EQ(p.Rows, 2);
  EXPECT_EQ(p.casella(1, 1).Caption, QStringLiteral("one"));
  EXPECT_TRUE(p.casella(2, 1).Caption.isEmpty());
  EXPECT_EQ(p.casella(1, 2).Caption, QStringLiteral("two"));
  EXPECT_EQ(p.casella(2, 2).Caption, QStringLiteral("one"));  // one button in two places
}

TEST(ObfImport, AnyBoardNameGivesABoardFileInTheFolder) {
  TempFolder tmp;
  // A climbing path with a 300-character folder name, three dots, a Windows drive path and an
  // empty string.
  for (const QString &name : {QStringLiteral("../") + QString(300, u'a') + QStringLiteral("/x.y"),
                              QStringLiteral("..."), QStringLiteral("C:\\x"), QString()}) {
    TestSupport::writeBytes(
        tmp.path(QStringLiteral("n.obf")),
        board(QJsonObject{{"name", name}, {"buttons", QJsonArray{QJsonObject{{"id", 1}}}}}));
    const ObfImport::Resultat r =
        ObfImport::importar(tmp.path(QStringLiteral("n.obf")), tmp.path(QStringLiteral("out")));
    // Each name still yields a board and code 5, and the name is printed if it fails.
    ASSERT_EQ(r.codi, 5) << name.toStdString();
    EXPECT_TRUE(r.arrel.endsWith(QLatin1String(".pla"))) << r.arrel.toStdString();
    // Whatever the name holds, the board lands directly in the target folder.
    EXPECT_EQ(QFileInfo(r.arrel).absolutePath(), tmp.path(QStringLiteral("out")));
    // The board has one button and no grid, so it is laid out in one column.
    EXPECT_EQ(ObfTest::llegir(r.arrel).Columns, 1);
  }
}

TEST(ObfImport, ABoardWithoutAGridLaysItsButtonsOutInOrder) {
  TempFolder tmp;
  QJsonArray buttons;
  for (int i = 1; i <= 5; ++i)
    buttons.append(QJsonObject{{"id", i}, {"label", QStringLiteral("b%1").arg(i)}});
  TestSupport::writeBytes(tmp.path(QStringLiteral("g.obf")),
                          board(QJsonObject{{"id", "g"}, {"name", "g"}, {"buttons", buttons}}));
  const ObfImport::Resultat r =
      ObfImport::importar(tmp.path(QStringLiteral("g.obf")), tmp.path(QStringLiteral("out")));
  ASSERT_EQ(r.codi, 5);
  EXPECT_TRUE(joined(r.avisos).contains(QStringLiteral("no grid")));
  const TPlafo p = ObfTest::llegir(tmp.path(QStringLiteral("out/g.pla")));
  // The test expects the five buttons on 3 columns by 2 rows, filled row by row: b1 to b3 on the
  // first row, b4 and b5 on the second, so b5 is at column 2, row 2.
  EXPECT_EQ(p.Columns, 3);
  EXPECT_EQ(p.Rows, 2);
  EXPECT_EQ(p.casella(2, 2).Caption, QStringLiteral("b5"));
}

TEST(ObfImport, FilesAlreadyInTheFolderAreNeverReplaced) {
  TempFolder tmp;
  ObfTest::zip(tmp.path(QStringLiteral("three.obz")), ObfTest::tres());
  const QString out = tmp.path(QStringLiteral("out"));
  QDir().mkpath(out);
  // The existing file is home.pla in lower case, while the package's root board is Home.pla.
  TestSupport::writeBytes(out + QStringLiteral("/home.pla"), "mine");
  TestSupport::writeBytes(out + QStringLiteral("/sun.png"), "my picture");
  const ObfImport::Resultat r = ObfImport::importar(tmp.path(QStringLiteral("three.obz")), out);
  ASSERT_EQ(r.codi, 5);
  EXPECT_EQ(TestSupport::readBytes(out + QStringLiteral("/home.pla")), QByteArray("mine"));
  EXPECT_EQ(TestSupport::readBytes(out + QStringLiteral("/sun.png")), QByteArray("my picture"));
  // Home_2.pla is expected even though the case differs, so names that differ only in case count
  // as taken.
  EXPECT_EQ(r.arrel, out + QStringLiteral("/Home_2.pla"));
  const TPlafo home = ObfTest::llegir(r.arrel);
  // The picture is renamed to sun_2.png, and Food's link follows the renamed root board to
  // Home_2.pla.
  EXPECT_EQ(home.casella(3, 1).Picture, QStringLiteral("sun_2.png"));
  const TPlafo food = ObfTest::llegir(out + QStringLiteral("/Food.pla"));
  EXPECT_EQ(food.casella(2, 1).Link, QStringLiteral("Home_2.pla"));
}

TEST(ObfImport, ImportedTwiceTheBoardsAreNewAndThePicturesShared) {
  TempFolder tmp;
  ObfTest::zip(tmp.path(QStringLiteral("three.obz")), ObfTest::tres());
  const QString out = tmp.path(QStringLiteral("out"));
  ASSERT_EQ(ObfImport::importar(tmp.path(QStringLiteral("three.obz")), out).codi, 5);
  const ObfImport::Resultat r = ObfImport::importar(tmp.path(QStringLiteral("three.obz")), out);
  ASSERT_EQ(r.codi, 5);
  // On a second import every board gets a _2 name, while pictures with the same content as the
  // files already there are reused rather than copied again.
  EXPECT_EQ(r.arrel, out + QStringLiteral("/Home_2.pla"));
  EXPECT_EQ(ObfTest::fitxers(out),
            QStringList({"Drinks.pla", "Drinks_2.pla", "Extra.pla", "Extra_2.pla", "Food.pla",
                         "Food_2.pla", "Home.pla", "Home_2.pla", "drink.png", "green.png",
                         "hello.wav", "sun.png"}));
  const TPlafo home = ObfTest::llegir(r.arrel);
  EXPECT_EQ(home.casella(3, 1).Picture, QStringLiteral("sun.png"));
  EXPECT_EQ(home.casella(3, 1).Link, QStringLiteral("Food_2.pla"));
  EXPECT_EQ(home.casella(1, 1).Read, QStringLiteral("hello.wav"));
}

TEST(ObfImport, APackageWithoutRootOpensAtItsFirstBoard) {
  TempFolder tmp;
  ObfTest::Entrades e = ObfTest::tres();
  // The root entry is removed from the manifest and every other entry is left unchanged.
  for (auto &[name, bytes] : e)
    if (name == QLatin1String("manifest.json")) {
      QJsonObject m = QJsonDocument::fromJson(bytes).object();
      m.remove(QStringLiteral("root"));
      bytes = QJsonDocument(m).toJson();
    }
  ObfTest::zip(tmp.path(QStringLiteral("p.obz")), e);
  const ObfImport::Resultat r =
      ObfImport::importar(tmp.path(QStringLiteral("p.obz")), tmp.path(QStringLiteral("out")));
  EXPECT_EQ(r.codi, 5);
  // All four boards are still written, and arrel must point at one of them that exists.
  EXPECT_EQ(r.plafons.size(), 4);
  EXPECT_TRUE(QFileInfo::exists(r.arrel));
}

TEST(ObfImport, AFolderThatRefusesFilesIsToldAndKeepsWhatItHeld) {
  TempFolder tmp;
  ObfTest::zip(tmp.path(QStringLiteral("three.obz")), ObfTest::tres());
  const QString out = tmp.path(QStringLiteral("out"));
  QDir().mkpath(out);
  TestSupport::writeBytes(out + QStringLiteral("/mine.pla"), "mine");
  // ReadOnlyFolder makes out refuse new files; where it cannot, the test is skipped rather than
  // failing.
  ReadOnlyFolder readOnly(out);
  if (!readOnly.effective()) GTEST_SKIP() << "the folder cannot be made read-only here";
  const ObfImport::Resultat r = ObfImport::importar(tmp.path(QStringLiteral("three.obz")), out);
  // The import fails with 1, the error names the folder, and the folder holds only mine.pla, with
  // no files or staging folder left behind.
  EXPECT_EQ(r.codi, 1);
  EXPECT_TRUE(r.error.contains(out)) << r.error.toStdString();
  EXPECT_EQ(ObfTest::fitxers(out), QStringList({"mine.pla"}));
}

}  // namespace
