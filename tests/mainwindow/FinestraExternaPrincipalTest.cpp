#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "TestSupport.h"
#include "base/FitxerConfiguracio.h"
#include "base/IniDocument.h"
#include "base/TextEncoding.h"
#include "base/Tools.h"
#include "board/BoardFile.h"
#include "external/TFormKeyCombination.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/RecordingMessageBoxes.h"

namespace {

const QString kEnviar = QStringLiteral("MenuEnviarTeclesAFinestraExterna");

QString opcioDelPla(const QString &path) {
  const IniDocument doc =
      IniDocument::parse(TextEncoding::decodeUtf8(TestSupport::readBytes(path)));
  return doc.value(QStringLiteral("Menu Options 2"), QStringLiteral("Send to extern window"),
                   QString());
}

}  // namespace

// A board that sends to another window switches the mode on as it loads; the menu item switches
// it off again and keeps that in the board file. While the mode is on the board's window takes
// no keyboard focus, so a click leaves the keys with the receiving window.
TEST(FinestraExternaPrincipal, TheModeFollowsTheBoardAndTheMenu) {
  RecordingMessageBoxes boxes;
  MessageBoxes::install(&boxes);
  TestSupport::TempFolder folder;
  FitxerConfiguracio config;
  config.Obrir(folder.path("vostrimal.ini"));
  TFormPrincipal form(config, folder.path() + '/');
  form.show();
  EXPECT_NE(form.FormKeyCombination, nullptr);
  EXPECT_EQ(form.FormKeyCombination->windowTitle(), QStringLiteral("KEY COMBINATION"));

  TPlafo plafo;
  plafo.reiniciar();
  plafo.Columns = 2;
  plafo.Rows = 1;
  plafo.SendToExternWindow = true;
  plafo.casella(1, 1).Caption = QStringLiteral("hola");
  FitxerIniPla file;
  const QString path = folder.path("envia.pla");
  ASSERT_TRUE(BoardFile::EscriurePla(plafo, file, path));

  ASSERT_TRUE(form.CarregarDades(path));
  EXPECT_TRUE(form.menus().isChecked(kEnviar));
  EXPECT_TRUE(form.TimerCercaHandleFinestra->isActive());
  EXPECT_TRUE(form.EnviantAFinestraExterna());
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(
      form.menus().action(QStringLiteral("MenuEnviarUnaTeclaFINAbansDEnviarLaTecla"))->isEnabled());

  form.menus().run(kEnviar);
  EXPECT_FALSE(form.menus().isChecked(kEnviar));
  EXPECT_FALSE(form.TimerCercaHandleFinestra->isActive());
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_FALSE(form.menus().action(QStringLiteral("MenuFixarLaFinestraReceptora"))->isEnabled());
  EXPECT_FALSE(form.menus()
                   .action(QStringLiteral("MenuAjustarlagrandriadelafinestrareceptora"))
                   ->isEnabled());
  EXPECT_EQ(opcioDelPla(path), QStringLiteral("0"));
  // The caption names the board again.
  EXPECT_TRUE(form.windowTitle().contains(QStringLiteral("envia.pla")))
      << form.windowTitle().toStdString();

  // The "non-focusable" token's flag outlives the mode.
  form.setNoActivable(true);
  form.menus().run(kEnviar);
  form.menus().run(kEnviar);
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  MessageBoxes::install(nullptr);
}
