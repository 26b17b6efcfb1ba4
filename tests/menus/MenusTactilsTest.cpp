// The six menu windows over the real menu registry: every button and panel runs the same
// action as its main-menu item, every item of the main menu is reachable from a window or
// listed here as left out, and the windows show the items' captions, ticks and enabled states.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "menus/FinestresMenu.h"
#include "menus/MenuItemTable.h"
#include "menus/MenuRegistry.h"
#include "menus/SequenciaMenus.h"
#include "menus/touch/ControlGran.h"
#include "menus/touch/TFormLlenguatge.h"
#include "menus/touch/TFormMenuTactil.h"

using namespace FinestresMenu;

namespace {

class HostDeProva : public HostMenusTactils {
 public:
  QString CaptionBotoInici() const override { return QStringLiteral("Inici"); }
  bool BotoIniciHabilitat() const override { return iniciHabilitat; }
  void AnarAInici() override { ++inici; }
  void Repintar() override { ++repintar; }
  void TornarAVeureMenuICaption() override { ++menuICaption; }
  int PasEscaneigMs() const override { return 1500; }
  QColor ColorEscaneig() const override { return Qt::red; }

  bool iniciHabilitat = true;
  int inici = 0;
  int repintar = 0;
  int menuICaption = 0;
};

// Items of the main menu that no window offers, each for a reason the windows' design gives
// (they are reached from the menu bar only). A new item must be added to a window or here.
const QSet<QString> kNomesALaBarraDeMenus = {
    "MenuAnarAlFitxerInicial",
    "MenuConvertiraANDROIDVOSTRIMAL",
    "MenuParmetresAndroidVostrimal",
    "MenuConvertirANouFormatPla2",
    "MenuDesarINI",
    "MenuObrirINI",
    "MenuTornarAOrluneVostrimal",
    "MenuActualitzar",
    "MenuControlTeclat",
    "MenuIntercanviarBotonsDeLaRata",
    "MenuActivarDesactivarEscaneigAutomatic",
    "MenuClicAutomaticALEstarEnUnacasella",
    "MenuTobi4C",
    "MenuColorFonsCasellaMateixQueElMarc",
    "MenuColorFonsPlafoIgualQueEl1rMarc",
    "MenuImatgeProporcional",
    "MenuAdaptarImatges",
    "MenuNoMostrarCaptions",
    "MenuNoMostrarPictogrames",
    "MenuTreureElCursorEnElsPlafons",
    "MenuImantarCursorALaCasella",
    "MenuActivarMenusAmbquadresDeDialegAmbLaTeclaWindows",
    "MenuNoDesactivarBloqNum",
    "MenuIniciarAmbLUltimPlafocarregat",
    "MenuEsborrarUltim",
    "MenuLlegirNomesMissatgesSintetics",
    "MenuConcatenarElMissatge",
    "MenuEscriureTextALlegir",
    "MenuBorrarAutomaticamentBarraMissatges",
    "MenuLlegirAlClicarLaBarraDEscriureMissatgesAmbText",
    // Beyond the large windows' own contents: Open Board packages and the sound switch's level.
    "MenuExportarOpenBoard",
    "MenuImportarOpenBoard",
    "MenuNivellEntradaAudio",
    "MenuDesarArxiuTextLoEscrit",
    "MenuVesk",
    "MenuForcingBeOnTop",
    "MenuPositionDefault",
    "MenuPositionScreenCenter",
    "MenuPositionBottomCenter",
    "MenuPositionTopCenter",
    "MenuPositionTopLeft",
    "MenuPositionBottomLeft",
    "MenuPositionTopRight",
    "MenuPositionBottomRight",
    "MenuEscaneigAuditiu",
    "MenuDiccionariEnMinuscules",
    "MenuDescarregaDeComunicadors",
    "MenuParlantDe",
    "MenuJocMostrarQuadreCaption",
    "MenuJocMostrarQuadrePictograma",
    "MenuJocActivarLinks",
};

class MenusTactils : public ::testing::Test {
 protected:
  MenusTactils() : menus(&owner) {
    // Every item can run here; enabled states are checked on their own below.
    for (const MenuItemTable::Item &item : MenuItemTable::items())
      if (item.kind != MenuItemTable::Kind::Separator && item.name[0])
        menus.setEnabled(QString::fromUtf8(item.name), true);
  }

  TFormMenuTactil &finestra(Finestra f) {
    auto *w = new TFormMenuTactil(f, menus, host, estat, &owner);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    return *w;
  }

  QWidget owner;
  MenuRegistry menus;
  HostDeProva host;
  EstatSequenciaMenus estat;
};

// A press and a release in the middle of a control, as a finger gives them.
void tocar(ControlGran *control) {
  ASSERT_NE(control, nullptr);
  QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

}  // namespace

TEST_F(MenusTactils, EveryButtonAndPanelRunsItsMenuItemsAction) {
  for (const DadesFinestra &d : finestres()) {
    TFormMenuTactil &w = finestra(d.finestra);
    w.dialegLlengua = [](const QString &) { return QStringLiteral("MenuEnglish"); };
    for (const Control &c : controls(d.finestra)) {
      SCOPED_TRACE(std::string(d.nom) + "." + c.nom);
      const QString item = QString::fromLatin1(c.item);
      QAction *action = item.isEmpty() ? nullptr : menus.action(item);
      if (!item.isEmpty()) {
        ASSERT_NE(action, nullptr) << "no main-menu item " << c.item;
      }
      // The item's action; for the language button, the language it chooses.
      QAction *expected = c.accio == Accio::Llengua ? menus.action("MenuEnglish") : action;
      std::unique_ptr<QSignalSpy> spy;
      if (expected) spy = std::make_unique<QSignalSpy>(expected, &QAction::triggered);
      if (c.accio == Accio::NoMenuNoCaption) menus.setChecked(item, false);
      estat = {};
      const HostDeProva before = host;

      tocar(w.control(QString::fromLatin1(c.nom)));

      switch (c.accio) {
        case Accio::Resultat: {
          // The sequence runs the item once the window has closed.
          EXPECT_EQ(estat.Resultat, QString::fromLatin1(c.resultat));
          const SequenciaMenus::Pas pas = SequenciaMenus::Interpretar(estat.Resultat);
          EXPECT_EQ(pas.tipus, SequenciaMenus::Pas::Tipus::Executar);
          EXPECT_EQ(pas.item, item);
          EXPECT_EQ(spy->count(), 0);
          break;
        }
        case Accio::AmagarExecutarTancar:
        case Accio::Executar:
        case Accio::Llengua:
        case Accio::NoMenuNoCaption:
          EXPECT_EQ(spy->count(), 1);
          EXPECT_TRUE(estat.Resultat.isEmpty());
          break;
        case Accio::SempreVisible:
          // Only the state the sequence restores flips; the window stays below no other.
          EXPECT_TRUE(estat.SempreVisible);
          EXPECT_EQ(spy->count(), 0);
          break;
        case Accio::AnarAInici:
          EXPECT_EQ(host.inici, before.inici + 1);
          EXPECT_TRUE(estat.Resultat.isEmpty());
          break;
        case Accio::Repintar:
          EXPECT_EQ(host.repintar, before.repintar + 1);
          break;
      }
    }
  }
}

TEST_F(MenusTactils, NavigationShowsTheOtherWindowsAndHelpStaysOpen) {
  QSignalSpy manual(menus.action("MenuUsersManual"), &QAction::triggered);
  for (const DadesFinestra &d : finestres()) {
    TFormMenuTactil &w = finestra(d.finestra);
    for (const Navegacio &n : navegacio()) {
      SCOPED_TRACE(std::string(d.nom) + "." + n.nom);
      ControlGran *b = w.control(QString::fromLatin1(n.nom));
      ASSERT_NE(b, nullptr);
      // The button of the window's own menu is hidden.
      EXPECT_EQ(b->isVisibleTo(&w), QLatin1String(n.resultat) != QLatin1String(d.resultat));
      estat = {};
      tocar(b);
      EXPECT_EQ(estat.Resultat, QString::fromLatin1(n.resultat));
    }
    estat.Resultat = "FormMenu";
    tocar(w.control("BitBtnClose"));
    EXPECT_TRUE(estat.Resultat.isEmpty());  // the sequence ends
  }
  EXPECT_EQ(manual.count(), kNombreFinestres);
}

TEST_F(MenusTactils, EveryMenuItemIsInAWindowOrListedAsMenuBarOnly) {
  QSet<QString> offered;
  for (const DadesFinestra &d : finestres())
    for (const Control &c : controls(d.finestra))
      if (c.item[0]) offered.insert(QString::fromLatin1(c.item));
  for (const Navegacio &n : navegacio())
    if (n.item) offered.insert(QString::fromLatin1(n.item));
  for (const MenuItemTable::Language &l : MenuItemTable::languages())
    offered.insert(QString::fromLatin1(l.item));  // through the language dialog
  for (const MenuItemTable::Item &item : MenuItemTable::items()) {
    if (item.kind != MenuItemTable::Kind::Command && item.kind != MenuItemTable::Kind::Check)
      continue;
    const QString name = QString::fromUtf8(item.name);
    EXPECT_TRUE(offered.contains(name) != kNomesALaBarraDeMenus.contains(name))
        << item.name
        << (offered.contains(name) ? " is offered and listed as left out"
                                   : " is in no touch window");
  }
  for (const QString &name : kNomesALaBarraDeMenus)
    EXPECT_NE(MenuItemTable::find(name.toUtf8().constData()), nullptr) << qPrintable(name);
}

TEST_F(MenusTactils, ChecksCaptionsAndEnabledStatesAreTheItemsEachTimeAWindowIsShown) {
  TFormMenuTactil &opcions = finestra(Finestra::Opcions);
  ControlGran *parlar = opcions.control("PanelMenuParlar");
  EXPECT_TRUE(parlar->marcat());  // "Parlar" starts ticked
  tocar(parlar);
  EXPECT_FALSE(menus.isChecked("MenuParlar"));
  EXPECT_FALSE(parlar->marcat());

  // Ticked from elsewhere (the menu bar, start-up) and renamed by a language switch.
  menus.setChecked("MenuParlar", true);
  menus.action("MenuParlar")->setText("&Speak");
  menus.menu("MenuOpcions")->setTitle("&Options");
  opcions.actualitzar(true);
  EXPECT_TRUE(parlar->marcat());
  EXPECT_EQ(parlar->text(), "Speak");
  EXPECT_EQ(opcions.findChild<QLabel *>("LabelTitol")->text(), "Options");
  EXPECT_EQ(finestra(Finestra::Fitxer).control("ButtonOpcions2")->text(), "Options 2");

  // Enabled exactly as the item.
  TFormMenuTactil &fitxer = finestra(Finestra::Fitxer);
  menus.setEnabled("MenuSaveAs", false);
  fitxer.actualitzar(true);
  EXPECT_FALSE(fitxer.control("BitBtnDesarCom")->isEnabled());
  estat = {};
  tocar(fitxer.control("BitBtnDesarCom"));
  EXPECT_TRUE(estat.Resultat.isEmpty());
  menus.setEnabled("MenuSaveAs", true);
  fitxer.actualitzar(true);
  EXPECT_TRUE(fitxer.control("BitBtnDesarCom")->isEnabled());

  // An option that enables others: the window reads them all again after it runs.
  TFormMenuTactil &edicio = finestra(Finestra::Edicio);
  menus.setEnabled("MenuEdicioAmbElClicEsquerra", false);
  edicio.actualitzar(true);
  EXPECT_FALSE(edicio.control("Button7")->isEnabled());
  menus.onRun("MenuPermetAfegirIilesIOColumnes", [this] {
    menus.setEnabled("MenuEdicioAmbElClicEsquerra",
                     menus.isChecked("MenuPermetAfegirIilesIOColumnes"));
  });
  tocar(edicio.control("Button6"));
  EXPECT_TRUE(edicio.control("Button6")->marcat());
  EXPECT_TRUE(edicio.control("Button7")->isEnabled());
}

TEST_F(MenusTactils, SempreVisibleShowsTheStateTheSequenceWillRestore) {
  TFormMenuTactil &w = finestra(Finestra::Opcions2);
  menus.setChecked("MenuSempreVisible", false);  // switched off while the windows are open
  estat.SempreVisible = true;
  w.actualitzar(true);
  ControlGran *panel = w.control("PanelMenuSempreVisible");
  EXPECT_TRUE(panel->marcat());
  tocar(panel);
  EXPECT_FALSE(estat.SempreVisible);
  EXPECT_FALSE(panel->marcat());
  EXPECT_FALSE(menus.isChecked("MenuSempreVisible"));
}

TEST_F(MenusTactils, HiddenMenuBarPanelShowsItAgainThroughTheMainWindow) {
  TFormMenuTactil &w = finestra(Finestra::Fitxer);
  QSignalSpy spy(menus.action("MenuNoMenuNoCaption"), &QAction::triggered);
  menus.setChecked("MenuNoMenuNoCaption", true);
  tocar(w.control("PanelMenuNoMenuNoCaption"));
  EXPECT_EQ(host.menuICaption, 1);
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(MenusTactils, AutomaticScanningReachesEveryControlAndAPressChoosesTheHighlightedOne) {
  TFormMenuTactil &w = finestra(Finestra::Control);
  w.setEscaneig(ModeEscaneigMenus::Automatic, 100000, Qt::red);  // steps given by hand
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QSignalSpy noPassar(menus.action("MenuEscaneigNopassarBarraEscriureElMissatge"),
                      &QAction::triggered);
  // The first row (the navigation buttons) is highlighted as the window shows.
  EXPECT_TRUE(w.control("ButtonFitxer")->ressaltat());
  EXPECT_TRUE(w.control("BitBtnClose")->ressaltat());
  w.pasEscaneig();  // the grid's first row
  EXPECT_TRUE(w.control("PanelMenuEscaneigAutomatic")->ressaltat());
  EXPECT_FALSE(w.control("ButtonFitxer")->ressaltat());
  w.pasEscaneig();  // the second row: "Al clicar ...", "En escaneig no passar ...", ...
  w.triarEscaneig();
  w.pasEscaneig();
  ControlGran *target = w.control("PanelMenuEscaneigNopassarBarraEscriureElMissatge");
  EXPECT_TRUE(target->ressaltat());
  // The switch is a press anywhere in the window, even on another control.
  ControlGran *other = w.control("PanelMenuClicAlFerMouseUp");
  QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, other->mapTo(&w, other->rect().center()));
  EXPECT_EQ(noPassar.count(), 1);
  EXPECT_FALSE(menus.isChecked("MenuClicAlFerMouseUp"));
  EXPECT_TRUE(target->marcat());
  w.hide();
}

TEST_F(MenusTactils, LanguageDialogOffersTheSevenLanguagesWithTheCurrentOneChecked) {
  TFormLlenguatge dialeg(menus, "MenuCastellano", &owner);
  EXPECT_TRUE(dialeg.boto(1)->marcat());
  EXPECT_FALSE(dialeg.boto(0)->marcat());
  EXPECT_EQ(dialeg.boto(0)->text(), "Català");
  tocar(dialeg.boto(5));
  EXPECT_EQ(dialeg.triat(), "MenuEnglish");
}

TEST_F(MenusTactils, DirectedScanningStepsWithTabAndTheRightButtonAndChoosesWithEnter) {
  TFormMenuTactil &w = finestra(Finestra::Predictor);
  w.setEscaneig(ModeEscaneigMenus::Dirigit, 1500, Qt::red);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  QSignalSpy usar(menus.action("MenuUtilitzarPredictorDeParaules"), &QAction::triggered);
  // No timer: nothing moves until the first switch.
  QTest::qWait(50);
  EXPECT_FALSE(w.control("ButtonFitxer")->ressaltat());
  QTest::keyClick(w.windowHandle(), Qt::Key_Tab);  // the navigation row
  EXPECT_TRUE(w.control("ButtonFitxer")->ressaltat());
  QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, QPoint(500, 300));  // the grid's row
  EXPECT_TRUE(w.control("PanelMenuUtilitzarPredictorDeParaules")->ressaltat());
  QTest::keyClick(w.windowHandle(), Qt::Key_Return);  // into the row: its first panel
  EXPECT_EQ(usar.count(), 0);
  QTest::keyClick(w.windowHandle(), Qt::Key_Return);
  EXPECT_EQ(usar.count(), 1);
  EXPECT_TRUE(w.control("PanelMenuUtilitzarPredictorDeParaules")->marcat());
  w.hide();
}
