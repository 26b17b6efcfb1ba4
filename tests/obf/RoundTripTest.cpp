// A set of boards through a package and back: every field the board file holds comes back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "ObfTestSupport.h"
#include "TestSupport.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "obf/ObfExport.h"
#include "obf/ObfImport.h"
#include "obf/ObzArchive.h"

namespace {

using TestSupport::TempFolder;

// Holds one export result and, when the export went far enough, the import of the same package.
// Otherwise importat keeps its default value.
struct Anada {
  ObfExport::Resultat exportat;
  ObfImport::Resultat importat;
};

// Exports the board and its linked set to tmp/set.obz. The package is then imported into tmp/back
// only for codes 0 and 5, the codes the tests treat as a written package.
Anada anarITornar(const QString &plafo, const TempFolder &tmp) {
  const QString obz = tmp.path(QStringLiteral("set.obz"));
  Anada a;
  a.exportat = ObfExport::exportar(plafo, obz);
  if (a.exportat.codi == 0 || a.exportat.codi == 5)
    a.importat = ObfImport::importar(obz, tmp.path(QStringLiteral("back")));
  return a;
}

// Every board of `originals` (paths below `folder`) equals its copy below `back`.
void mateixosPlafons(const QString &folder, const QString &back, const QStringList &originals) {
  // Each side is read into a model and written again through text(), so boards are compared as the
  // program would write them, without the time lines.
  for (const QString &rel : originals) {
    SCOPED_TRACE(rel.toStdString());
    // The ASSERT returns from this helper on a missing copy, so the remaining boards are not
    // checked.
    ASSERT_TRUE(QFileInfo::exists(back + u'/' + rel));
    EXPECT_EQ(ObfTest::text(ObfTest::llegir(back + u'/' + rel)),
              ObfTest::text(ObfTest::llegir(folder + u'/' + rel)));
  }
}

TEST(ObfRoundTrip, TheSampleBoards) {
  // The samples folder comes from VOSTRIMAL_SAMPLES. If it is unset, the path becomes /inici.pla
  // and this check fails straight away.
  const QString samples = qEnvironmentVariable("VOSTRIMAL_SAMPLES");
  ASSERT_TRUE(QFileInfo::exists(samples + QStringLiteral("/inici.pla")));
  TempFolder tmp;
  const Anada a = anarITornar(samples + QStringLiteral("/inici.pla"), tmp);
  ASSERT_EQ(a.exportat.codi, 0) << a.exportat.avisos.join(u'\n').toStdString();
  // Four boards are reached by links from inici.pla, matching the four names compared below.
  EXPECT_EQ(a.exportat.plafons, 4);
  ASSERT_EQ(a.importat.codi, 0) << a.importat.avisos.join(u'\n').toStdString();
  const QString back = tmp.path(QStringLiteral("back"));
  // arrel is the path of the first board written by the import.
  EXPECT_EQ(a.importat.arrel, back + QStringLiteral("/inici.pla"));
  mateixosPlafons(samples, back, {"inici.pla", "menjar.pla", "beure.pla", "sentiments.pla"});
  // Each picture must come back byte for byte under the same relative path.
  for (const QString &f : ObfTest::fitxers(back))
    if (f.endsWith(QLatin1String(".png")))
      EXPECT_EQ(TestSupport::readBytes(back + u'/' + f), TestSupport::readBytes(samples + u'/' + f))
          << f.toStdString();
}

TEST(ObfRoundTrip, EveryFixtureBoard) {
  QDir fixtures(TestSupport::fixture(QStringLiteral("board")));
  int provats = 0;
  for (const QString &name : fixtures.entryList({QStringLiteral("*.pla")}, QDir::Files)) {
    SCOPED_TRACE(name.toStdString());
    TempFolder tmp;
    const QString copy = tmp.copyFixture(QStringLiteral("board/") + name);
    TPlafo plafo;
    FitxerIniPla file;
    // The program's own reader decides which fixtures are current boards. Only those are expected
    // to make the round trip.
    const BoardFile::ReadResult read = BoardFile::LlegirPla(plafo, file, copy);
    const Anada a = anarITornar(copy, tmp);
    if (read != BoardFile::ReadResult::Read) {
      // Legacy boards and files that are not boards are refused, and nothing is written.
      EXPECT_EQ(a.exportat.codi, 2);
      EXPECT_FALSE(QFileInfo::exists(tmp.path(QStringLiteral("set.obz"))));
      continue;
    }
    ++provats;
    // Code 5 is accepted because a fixture may name files that do not exist.
    ASSERT_TRUE(a.importat.codi == 0 || a.importat.codi == 5) << a.importat.error.toStdString();
    mateixosPlafons(tmp.path(), tmp.path(QStringLiteral("back")), {name});
  }
  // At least four fixtures must be current boards, so the test cannot pass by skipping all of
  // them.
  EXPECT_GE(provats, 4);
}

// A set with every kind of field: subfolders, a sound, links with "#" and in Windows form,
// links that go round, a link out of the set, hidden cells, fonts of their own, system colours,
// braces in the text to read, missing files, a picture outside the set's folder.
TEST(ObfRoundTrip, EveryFieldOfASetWithSubfoldersAndCycles) {
  TempFolder tmp;
  const QString set = tmp.path(QStringLiteral("set"));
  const QString outside = tmp.path(QStringLiteral("outside/pic.png"));
  QDir().mkpath(QFileInfo(outside).absolutePath());
  TestSupport::writeBytes(outside, ObfTest::png());
  QDir().mkpath(set + QStringLiteral("/sub/pics"));
  TestSupport::writeBytes(set + QStringLiteral("/jo.png"), ObfTest::png());
  // The extra byte makes gos.png differ from jo.png. The final byte check then proves each file
  // came back from its own source.
  TestSupport::writeBytes(set + QStringLiteral("/sub/pics/gos.png"), ObfTest::png() + "x");
  TestSupport::writeBytes(set + QStringLiteral("/hola.wav"), ObfTest::wav());

  TPlafo inici;
  inici.Columns = 3;
  inici.Rows = 2;
  inici.Left = 10, inici.Top = 20, inici.Width = 800, inici.Height = 600;
  inici.FrameColor = 5;
  inici.GridFont = {1, 255, -20, QStringLiteral("DejaVu Sans"), 15, true, false, true, false};
  inici.CenterCaptions = inici.ShowMessageBar = inici.AlwaysVisible = true;
  inici.MenuPlaForcingBeOnTop = inici.SendToExternWindow = true;
  inici.MenuPlaPosition = 3;
  for (int n = 1; n <= 6; ++n) {
    TCasella &c = inici.casellaNumero(n);
    c.Font = inici.GridFont;
    // Visible is text. The cells below set it to "false" and to an empty string as well, so each
    // form is written.
    c.Visible = QStringLiteral("true");
    c.FrameCellColor = 16711680;
  }
  TCasella &c1 = inici.casella(1, 1);
  // The CR in the caption becomes '\n' in the button's label, as checked below.
  c1.Caption = QStringLiteral("Bon\rdia");
  // The braced part is left out of the vocalization. The whole Read text still comes back, as the
  // full-board comparison shows.
  c1.Read = QStringLiteral("{clau}bon dia");
  c1.Picture = QStringLiteral("jo.png");
  c1.FrameCellColor = 4227327;
  c1.Font = {0, 0, 0, QStringLiteral("DejaVu Serif"), 20, false, true, false, true};
  TCasella &c2 = inici.casella(2, 1);
  c2.Caption = QStringLiteral("Hola");
  c2.Read = QStringLiteral("HOLA.WAV");  // found ignoring letter case
  // Reading the message comes first in this chain, so the button's action is :speak.
  c2.SpecialFunction = QStringLiteral("<ESBORRAR ÚLTIM><LLEGIR MISSATGE>");
  TCasella &c3 = inici.casella(3, 1);
  c3.Caption = QStringLiteral("Altre");
  // The backslashes and trailing '#' become boards/sub/altre.obf in the package, yet the link text
  // comes back unchanged on import.
  c3.Link = QStringLiteral("sub\\altre.pla#");
  c3.Picture = QStringLiteral("sub\\pics\\gos.png");
  TCasella &c4 = inici.casella(1, 2);
  // A link that leaves the set's folder is named in the warnings instead of being exported as a
  // board.
  c4.Link = QStringLiteral("../fora.pla");
  c4.SpecialFunction = QStringLiteral("<TORNAR PLAFO ANTERIOR>");
  c4.Visible = QStringLiteral("false");
  TCasella &c5 = inici.casella(2, 2);
  c5.Caption = QStringLiteral("buit");
  c5.Picture = QStringLiteral("absent.png");
  c5.Visible = QString();
  TCasella &c6 = inici.casella(3, 2);
  c6.Caption = QStringLiteral("Casa");
  c6.Read = QStringLiteral("casa");
  c6.SpecialFunction = QStringLiteral("<CASA>");
  // An absolute path outside the set's folder.
  c6.Picture = outside;
  c6.FrameCellColor = -16777208;
  ObfTest::desar(inici, set + QStringLiteral("/inici.pla"));

  TPlafo altre;
  altre.Columns = 2;
  altre.Rows = 1;
  // With different letter case, this link still resolves to the set's first board. The export
  // counts each board once, so plafons stays 2.
  altre.casella(1, 1).Link = QStringLiteral("..\\INICI.pla");  // back up, round the cycle
  altre.casella(1, 1).Caption = QStringLiteral("Inici");
  altre.casella(2, 1).Link = QStringLiteral("ALTRE.PLA");  // itself
  altre.casella(2, 1).Read = QStringLiteral("so.mp3");     // missing
  ObfTest::desar(altre, set + QStringLiteral("/sub/altre.pla"));

  const Anada a = anarITornar(set + QStringLiteral("/inici.pla"), tmp);
  // Exit code 5 means the export finished but left out ../fora.pla, absent.png and so.mp3, which
  // are named in the warnings below.
  EXPECT_EQ(a.exportat.codi, 5);
  EXPECT_EQ(a.exportat.plafons, 2);
  const QString avisos = a.exportat.avisos.join(u'\n');
  EXPECT_TRUE(avisos.contains(QStringLiteral("../fora.pla"))) << avisos.toStdString();
  EXPECT_TRUE(avisos.contains(QStringLiteral("absent.png"))) << avisos.toStdString();
  EXPECT_TRUE(avisos.contains(QStringLiteral("so.mp3"))) << avisos.toStdString();
  ASSERT_EQ(a.importat.codi, 0) << a.importat.avisos.join(u'\n').toStdString();

  // What other programs read: sizes and types of the pictures, the sound's length, the
  // standard action, the link by path, hidden cells, colours.
  ObzReader zip;
  ASSERT_EQ(zip.open(tmp.path(QStringLiteral("set.obz"))), ObzReader::Obertura::Ok);
  QByteArray bytes;
  ASSERT_TRUE(zip.read(QStringLiteral("boards/inici.obf"), bytes));
  const QJsonObject board = QJsonDocument::fromJson(bytes).object();
  EXPECT_EQ(board.value(QStringLiteral("grid")).toObject().value(QStringLiteral("columns")).toInt(),
            3);
  // Only the first image entry is checked, and it must be a 1 x 1 PNG.
  const QJsonObject image = board.value(QStringLiteral("images")).toArray().at(0).toObject();
  EXPECT_EQ(image.value(QStringLiteral("content_type")).toString(), QStringLiteral("image/png"));
  EXPECT_EQ(image.value(QStringLiteral("width")).toInt(), 1);
  EXPECT_EQ(image.value(QStringLiteral("height")).toInt(), 1);
  const QJsonObject sound = board.value(QStringLiteral("sounds")).toArray().at(0).toObject();
  EXPECT_EQ(sound.value(QStringLiteral("content_type")).toString(), QStringLiteral("audio/wav"));
  EXPECT_DOUBLE_EQ(sound.value(QStringLiteral("duration")).toDouble(), 0.02);
  const QJsonArray buttons = board.value(QStringLiteral("buttons")).toArray();
  // Finds a button by id. It returns an empty object when none matches, so the chained value()
  // calls give empty values instead of failing.
  const auto button = [&](const char *id) {
    for (const QJsonValue &b : buttons)
      if (b.toObject().value(QStringLiteral("id")).toString() == QLatin1String(id))
        return b.toObject();
    return QJsonObject();
  };
  // Button ids follow cell numbers counted across each row: casella(1, 2) is "4" and casella(3, 2)
  // is "6".
  EXPECT_EQ(button("1").value(QStringLiteral("label")).toString(), QStringLiteral("Bon\ndia"));
  EXPECT_EQ(button("1").value(QStringLiteral("vocalization")).toString(),
            QStringLiteral("bon dia"));
  EXPECT_EQ(button("1").value(QStringLiteral("border_color")).toString(),
            QStringLiteral("rgb(255, 128, 64)"));
  EXPECT_EQ(button("2").value(QStringLiteral("action")).toString(), QStringLiteral(":speak"));
  EXPECT_FALSE(button("2").value(QStringLiteral("sound_id")).toString().isEmpty());
  EXPECT_EQ(button("3")
                .value(QStringLiteral("load_board"))
                .toObject()
                .value(QStringLiteral("path"))
                .toString(),
            QStringLiteral("boards/sub/altre.obf"));
  // The cell with Visible "false" is hidden. The cell with an empty Visible is not checked here.
  EXPECT_TRUE(button("4").value(QStringLiteral("hidden")).toBool());
  EXPECT_EQ(button("6").value(QStringLiteral("action")).toString(), QStringLiteral(":home"));

  const QString back = tmp.path(QStringLiteral("back"));
  // The picture from outside the folder now travels with the set, beside the board.
  TPlafo tornat = ObfTest::llegir(back + QStringLiteral("/inici.pla"));
  EXPECT_EQ(tornat.casella(3, 2).Picture, QStringLiteral("pic.png"));
  EXPECT_EQ(TestSupport::readBytes(back + QStringLiteral("/pic.png")), ObfTest::png());
  // Putting the original absolute path back lets the rest of the board be compared with the source
  // in one check.
  tornat.casella(3, 2).Picture = outside;
  EXPECT_EQ(ObfTest::text(tornat),
            ObfTest::text(ObfTest::llegir(set + QStringLiteral("/inici.pla"))));
  mateixosPlafons(set, back, {"sub/altre.pla"});
  // The media files must come back byte for byte under their relative paths, including the
  // subfolder.
  for (const char *f : {"jo.png", "sub/pics/gos.png", "hola.wav"})
    EXPECT_EQ(TestSupport::readBytes(back + u'/' + QLatin1String(f)),
              TestSupport::readBytes(set + u'/' + QLatin1String(f)))
        << f;
}

// Both the originals and the imported boards pass through the tool's rewrite. They are therefore
// compared as the same writer outputs them, without the time lines.
TEST(ObfRoundTrip, ThroughTheToolByteForByteAfterRewrite) {
  TempFolder tmp;
  const QString samples = qEnvironmentVariable("VOSTRIMAL_SAMPLES");
  const QString tool = qEnvironmentVariable("VOSTRIMAL_BIN") + QStringLiteral("/vostrimal-tool");
  QDir().mkpath(tmp.path(QStringLiteral("a")));
  // Only the files directly in the samples folder are copied; subfolders are not.
  for (const QString &f : QDir(samples).entryList(QDir::Files))
    QFile::copy(samples + u'/' + f, tmp.path(QStringLiteral("a/") + f));
  const auto run = [&](const QStringList &args) {
    QProcess p;
    p.start(tool, args);
    // Each tool run may take up to 60 seconds before the exit code is read.
    p.waitForFinished(60000);
    return p.exitCode();
  };
  ASSERT_EQ(run({"obz", "export", tmp.path(QStringLiteral("a/inici.pla")),
                 tmp.path(QStringLiteral("set.obz"))}),
            0);
  ASSERT_EQ(
      run({"obz", "import", tmp.path(QStringLiteral("set.obz")), tmp.path(QStringLiteral("b"))}),
      0);
  for (const char *board : {"inici.pla", "menjar.pla", "beure.pla", "sentiments.pla"}) {
    const QString name = QString::fromLatin1(board);
    ASSERT_EQ(
        run({"rewrite", tmp.path(QStringLiteral("a/") + name), tmp.path(QStringLiteral("ra.pla"))}),
        0);
    ASSERT_EQ(
        run({"rewrite", tmp.path(QStringLiteral("b/") + name), tmp.path(QStringLiteral("rb.pla"))}),
        0);
    // ra.pla and rb.pla are reused for every board, so each comparison sees only the pair just
    // written.
    EXPECT_EQ(ObfTest::senseHora(TestSupport::readBytes(tmp.path(QStringLiteral("ra.pla")))),
              ObfTest::senseHora(TestSupport::readBytes(tmp.path(QStringLiteral("rb.pla")))))
        << board;
  }
}

}  // namespace
