// The "Fitxer" menu's Open Board items in the main window: the import opens the set's first
// board as "&Obrir..." would, the export writes the shown board's set, failures are told.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "ObfTestSupport.h"
#include "TestSupport.h"
#include "base/FitxerConfiguracio.h"
#include "board/TPlafo.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "obf/ObzArchive.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

// Members are built in declaration order and destroyed in reverse. This means the
// RecordingMessageBoxes exist before the form and outlive it, collecting every message it shows.
// The config is opened on an ini file in the temporary folder before the form is built from it.
struct Finestra {
  explicit Finestra(const TestSupport::TempFolder &dir) {
    config.Obrir(dir.path(QStringLiteral("vostrimal.ini")));
    // The form gets the folder with a trailing slash. The import test still expects its folder
    // dialog to start at dir.path(), without one.
    form = std::make_unique<TFormPrincipal>(config, dir.path() + u'/');
  }
  RecordingMessageBoxes boxes;
  FitxerConfiguracio config;
  std::unique_ptr<TFormPrincipal> form;
};

TEST(OpenBoardPrincipal, ImportShowsTheFirstBoardAndMakesItTheHomeBoard) {
  TestSupport::TempFolder dir;
  ObfTest::zip(dir.path(QStringLiteral("three.obz")), ObfTest::tres());
  const QString out = dir.path(QStringLiteral("boards"));
  Finestra f(dir);
  // The dialogs are replaced by lambdas so the menu item runs without waiting for input. The
  // returned path stands for the user's choice.
  f.form->dialegObrirObf = [&](const QString &) { return dir.path(QStringLiteral("three.obz")); };
  f.form->dialegCarpetaImportacio = [&](const QString &start) {
    EXPECT_EQ(start, dir.path());
    return out;
  };
  f.form->menus().run(QStringLiteral("MenuImportarOpenBoard"));
  // Both the current and the starting file name point at the imported Home.pla.
  EXPECT_EQ(f.form->plafo().NomFitxerActual, out + QStringLiteral("/Home.pla"));
  EXPECT_EQ(f.form->plafo().NomFitxerInicial, out + QStringLiteral("/Home.pla"));
  EXPECT_EQ(f.form->plafo().Columns, 3);
  // Links are written as the .pla names placed beside the board, which is what lets the link be
  // followed further down.
  EXPECT_EQ(f.form->plafo().casella(3, 1).Link, QStringLiteral("Food.pla"));
  // The picture only on the web is named in one message after the board is shown.
  ASSERT_EQ(f.boxes.shown.size(), 1);
  EXPECT_TRUE(f.boxes.shown[0].contains(QStringLiteral("never-fetched.png")));
  // No dialog is left open once the single warning has been shown.
  EXPECT_TRUE(f.form->SenseDialegObert());

  // Following the link opens the imported board.
  ASSERT_TRUE(f.form->CarregarDades(f.form->plafo().casella(3, 1).Link));
  EXPECT_EQ(f.form->plafo().NomFitxerActual, out + QStringLiteral("/Food.pla"));
}

TEST(OpenBoardPrincipal, ARefusedImportIsToldAndTheBoardStays) {
  TestSupport::TempFolder dir;
  TPlafo p;
  p.Columns = p.Rows = 1;
  p.casella(1, 1).Caption = QStringLiteral("shown");
  ObfTest::desar(p, dir.path(QStringLiteral("shown.pla")));
  TestSupport::writeBytes(dir.path(QStringLiteral("big.obf")),
                          R"({"id": "x", "grid": {"rows": 30, "columns": 2}, "buttons": []})");
  Finestra f(dir);
  // A board is shown first so the test can prove a failed import leaves it in place.
  ASSERT_TRUE(f.form->CarregarDades(dir.path(QStringLiteral("shown.pla"))));
  f.form->dialegObrirObf = [&](const QString &) { return dir.path(QStringLiteral("big.obf")); };
  f.form->dialegCarpetaImportacio = [&](const QString &) {
    return dir.path(QStringLiteral("out"));
  };
  f.form->menus().run(QStringLiteral("MenuImportarOpenBoard"));
  ASSERT_EQ(f.boxes.shown.size(), 1);
  // The message is a Catalan prefix followed by the importer's reason, which here names the 30
  // rows.
  EXPECT_TRUE(f.boxes.shown[0].startsWith(QStringLiteral("No s'ha pogut importar:")));
  EXPECT_TRUE(f.boxes.shown[0].contains(QStringLiteral("30 rows")));
  EXPECT_EQ(f.form->plafo().casella(1, 1).Caption, QStringLiteral("shown"));
  EXPECT_FALSE(QFileInfo::exists(dir.path(QStringLiteral("out"))));

  // Cancelling either dialog does nothing.
  f.form->dialegCarpetaImportacio = [](const QString &) { return QString(); };
  f.form->menus().run(QStringLiteral("MenuImportarOpenBoard"));
  EXPECT_EQ(f.boxes.shown.size(), 1);
}

TEST(OpenBoardPrincipal, ExportWritesTheShownBoardsSetInTheInterfaceLanguage) {
  TestSupport::TempFolder dir;
  TPlafo inici;
  inici.Columns = inici.Rows = 1;
  inici.casella(1, 1).Link = QStringLiteral("altre.pla");
  ObfTest::desar(inici, dir.path(QStringLiteral("b/inici.pla")));
  TPlafo altre;
  altre.Columns = altre.Rows = 1;
  ObfTest::desar(altre, dir.path(QStringLiteral("b/altre.pla")));
  Finestra f(dir);
  // With no board loaded, the export only shows a message and asks for no file.
  f.form->menus().run(QStringLiteral("MenuExportarOpenBoard"));  // no board yet
  ASSERT_EQ(f.boxes.shown.size(), 1);
  ASSERT_TRUE(f.form->CarregarDades(dir.path(QStringLiteral("b/inici.pla"))));
  // The proposed package path is the shown board's path with .obz in place of .pla.
  f.form->dialegDesarObz = [&](const QString &proposed) {
    EXPECT_EQ(proposed, dir.path(QStringLiteral("b/inici.obz")));
    return proposed;
  };
  f.form->menus().run(QStringLiteral("MenuExportarOpenBoard"));
  ASSERT_EQ(f.boxes.shown.size(), 2);
  EXPECT_EQ(f.boxes.shown[1], QStringLiteral("Exportació a Open Board acabada"));
  ObzReader zip;
  ASSERT_EQ(zip.open(dir.path(QStringLiteral("b/inici.obz"))), ObzReader::Obertura::Ok);
  // The linked board is exported too, under boards/, although only inici.pla was shown.
  EXPECT_TRUE(zip.has(QStringLiteral("boards/altre.obf")));
  QByteArray bytes;
  ASSERT_TRUE(zip.read(QStringLiteral("boards/inici.obf"), bytes));
  // The windows start in Catalan, the language they are designed in.
  EXPECT_EQ(QJsonDocument::fromJson(bytes).object().value(QStringLiteral("locale")).toString(),
            QStringLiteral("ca"));
}

}  // namespace
