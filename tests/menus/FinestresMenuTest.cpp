// The touch menus' rules without windows: what the menu sequence does with each result, where
// captions come from, and scanning through a window's rows.
#include <gtest/gtest.h>

#include <QHash>

#include "menus/EscaneigFinestraMenu.h"
#include "menus/FinestresMenu.h"
#include "menus/SequenciaMenus.h"

using namespace FinestresMenu;
using Tipus = SequenciaMenus::Pas::Tipus;

// Each result string maps to exactly one step. Window results show a window, command results run
// the item they name, and anything else ends the sequence. The mapping is not always the same
// name: "Close" runs MenuSortir, and short results such as "LlegirMissatge" run an item with the
// "Menu" prefix.
TEST(SequenciaMenus, EachResultShowsAWindowRunsACommandOrEnds) {
  struct Cas {
    const char *resultat;
    Tipus tipus;
    const char *item;
    Finestra finestra;
  };
  const Cas cases[] = {
      {"FormMenu", Tipus::MostrarFinestra, "", Finestra::Fitxer},
      {"FormMenuEdicio", Tipus::MostrarFinestra, "", Finestra::Edicio},
      {"FormMenuControl", Tipus::MostrarFinestra, "", Finestra::Control},
      {"FormMenuOpcions", Tipus::MostrarFinestra, "", Finestra::Opcions},
      {"FormMenuOpcions2", Tipus::MostrarFinestra, "", Finestra::Opcions2},
      {"FormMenuPredictor", Tipus::MostrarFinestra, "", Finestra::Predictor},
      {"MenuObrirArxiu", Tipus::Executar, "MenuObrirArxiu", {}},
      {"MenuPlafoNou", Tipus::Executar, "MenuPlafoNou", {}},
      {"MenuSaveAs", Tipus::Executar, "MenuSaveAs", {}},
      {"MenuImprimir", Tipus::Executar, "MenuImprimir", {}},
      {"MenuCopiarALaCarpeta", Tipus::Executar, "MenuCopiarALaCarpeta", {}},
      {"MenuCopiarMissatgeALaCarpeta", Tipus::Executar, "MenuCopiarMissatgeALaCarpeta", {}},
      {"MenuConvertirAWeb", Tipus::Executar, "MenuConvertirAWeb", {}},
      {"MenuConvertirAJAVAVOSTRIMAL", Tipus::Executar, "MenuConvertirAJAVAVOSTRIMAL", {}},
      {"MenuConvertirAMACVOSTRIMAL", Tipus::Executar, "MenuConvertirAMACVOSTRIMAL", {}},
      {"Close", Tipus::Executar, "MenuSortir", {}},
      {"LlegirMissatge", Tipus::Executar, "MenuLlegirMissatge", {}},
      {"EsborrarMissatge", Tipus::Executar, "MenuEsborrarMissatge", {}},
      {"JocDeSaberQuinEs", Tipus::Executar, "MenuExerciciDeSaberQuinEs", {}},
      {"", Tipus::Acabar, "", {}},
      // Nothing but the windows' own values does anything; case matters.
      {"formmenu", Tipus::Acabar, "", {}},
      {"MenuSortir", Tipus::Acabar, "", {}},
      {"MenuUndo", Tipus::Acabar, "", {}},
  };
  for (const Cas &c : cases) {
    SCOPED_TRACE(c.resultat);
    const SequenciaMenus::Pas pas = SequenciaMenus::Interpretar(QString::fromLatin1(c.resultat));
    EXPECT_EQ(pas.tipus, c.tipus);
    EXPECT_EQ(pas.item, QString::fromLatin1(c.item));
    // The finestra field carries meaning only for MostrarFinestra steps. For the other rows it is
    // left value-initialised and is not compared.
    if (c.tipus == Tipus::MostrarFinestra) EXPECT_EQ(pas.finestra, c.finestra);
  }
}

TEST(FinestresMenu, CaptionsComeFromTheItemsCutAndJoinedAsDesigned) {
  const QHash<QString, QString> captions = {
      {"MenuConvertirAJAVAVOSTRIMAL", "Convertir a JAVA VOSTRIMAL... (una versió molt llarga)"},
      {"MenuSortir", "&Sortir"},
      {"MenuDesactivarBotons", "Desactivar botons"},
      {"MenuDesactivarImprimir", "Imprimir"},
      {"MenuOpcions", "&Opcions"},
      {"MenuPredictorDeParaules", "Predictor de paraules"},
      {"MenuLlengua", "&Llengua"},
  };
  // QHash::value returns an empty string for any name missing from the table. This lets the test
  // show which controls ignore the item caption altogether.
  const auto caption = [&](const QString &name) { return captions.value(name); };
  // If no control has the given name, the test records a failure and falls back to the window's
  // first control, so the lambda can still return a reference.
  const auto control = [](Finestra f, const char *nom) -> const Control & {
    for (const Control &c : controls(f))
      if (qstrcmp(c.nom, nom) == 0) return c;
    ADD_FAILURE() << nom;
    return controls(f)[0];
  };
  // The long item caption is cut after its first 34 characters. The count ends inside the
  // parenthesis, at "(una".
  EXPECT_EQ(FinestresMenu::caption(control(Finestra::Fitxer, "BitBtn8"), caption, ""),
            "Convertir a JAVA VOSTRIMAL... (una");  // 34 characters
  EXPECT_EQ(FinestresMenu::caption(control(Finestra::Fitxer, "BitBtn10"), caption, ""), "&Sortir");
  // This panel joins two item captions with ". ": MenuDesactivarBotons, then
  // MenuDesactivarImprimir.
  EXPECT_EQ(FinestresMenu::caption(control(Finestra::Opcions, "PanelMenuDesactivarImprimir"),
                                   caption, ""),
            "Desactivar botons. Imprimir");
  EXPECT_EQ(FinestresMenu::caption(control(Finestra::Opcions, "BitBtnLlenguatge"), caption, ""),
            "&Llengua");
  // SpeedButtonCasa shows the caption passed as the third argument. SpeedButtonRepintar ignores
  // that argument and shows its own fixed "Repaint".
  EXPECT_EQ(FinestresMenu::caption(control(Finestra::Fitxer, "SpeedButtonCasa"), caption, "Home"),
            "Home");
  EXPECT_EQ(
      FinestresMenu::caption(control(Finestra::Fitxer, "SpeedButtonRepintar"), caption, "Home"),
      "Repaint");

  QHash<QString, QString> nav;
  for (const Navegacio &n : navegacio())
    nav.insert(QString::fromLatin1(n.nom), FinestresMenu::caption(n, caption));
  // The navigation button adds " 2" to the caption of MenuOpcions. ButtonPredictor keeps the first
  // 12 characters of "Predictor de paraules", and ButtonHelp has a fixed text because its name is
  // not in the table.
  EXPECT_EQ(nav.value("ButtonOpcions2"), "&Opcions 2");
  EXPECT_EQ(nav.value("ButtonPredictor"), "Predictor de");  // its first 12 characters
  EXPECT_EQ(nav.value("ButtonHelp"), "Help");
}

TEST(FinestresMenu, ShortcutMarksAreRemovedForLabels) {
  // A single & is removed, a doubled && becomes a literal &, and a trailing & is dropped. An empty
  // input stays empty.
  const std::pair<const char *, const char *> cases[] = {
      {"&Fitxer", "Fitxer"},
      {"Opcions &2", "Opcions 2"},
      {"Drag && Drop", "Drag & Drop"},
      {"Fi&", "Fi"},
      {"", ""},
  };
  for (const auto &[in, out] : cases)
    EXPECT_EQ(senseAcceleradors(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(FinestresMenu, ControlNamesAreUniqueWithinAWindow) {
  for (const DadesFinestra &d : finestres()) {
    QStringList names;
    // The navigation buttons are part of every window, so their names seed each window's list
    // before its own controls are checked.
    for (const Navegacio &n : navegacio()) names << QString::fromLatin1(n.nom);
    for (const Control &c : controls(d.finestra)) {
      SCOPED_TRACE(std::string(d.nom) + "." + c.nom);
      EXPECT_FALSE(names.contains(QString::fromLatin1(c.nom)));
      names << QString::fromLatin1(c.nom);
      if (c.accio == Accio::Resultat) {
        // Every result a button sets is one the sequence acts on.
        const auto pas = SequenciaMenus::Interpretar(QString::fromLatin1(c.resultat));
        EXPECT_EQ(pas.tipus, Tipus::Executar);
      }
    }
  }
}

// Scanning a window with rows of 3, 1 and 2 controls: indexes 0-2, 3, 4-5.
TEST(EscaneigFinestraMenu, RowsThenControlsAndBackToTheRow) {
  EscaneigFinestraMenu scan({3, 0, 1, 2});  // the empty row is left out
  EXPECT_TRUE(scan.ressaltats().isEmpty());
  // Choosing before the first step returns nothing, because no row is highlighted yet.
  EXPECT_EQ(scan.triar(), std::nullopt);  // nothing highlighted yet

  scan.pas();
  EXPECT_EQ(scan.ressaltats(), QList<int>({0, 1, 2}));
  scan.pas();
  EXPECT_EQ(scan.ressaltats(), QList<int>({3}));
  // A row of one control: the press chooses it at once.
  EXPECT_EQ(scan.triar(), 3);
  EXPECT_EQ(scan.ressaltats(), QList<int>({3}));
  scan.pas();
  EXPECT_EQ(scan.ressaltats(), QList<int>({4, 5}));
  scan.pas();  // wraps to the first row
  EXPECT_EQ(scan.ressaltats(), QList<int>({0, 1, 2}));

  // Into the row: its controls one by one, then the row again.
  EXPECT_EQ(scan.triar(), std::nullopt);
  EXPECT_EQ(scan.ressaltats(), QList<int>({0}));
  scan.pas();
  scan.pas();
  EXPECT_EQ(scan.ressaltats(), QList<int>({2}));
  scan.pas();
  EXPECT_EQ(scan.ressaltats(), QList<int>({0, 1, 2}));
  // element() returns -1 while a whole row is highlighted rather than one control inside it.
  EXPECT_EQ(scan.element(), -1);

  // A choice inside the row returns its index counted over all rows, and stands on the row.
  scan.pas();
  scan.pas();  // row {4, 5}
  // The first press enters row {4, 5} at index 4, and the next step moves to 5. The second press
  // returns 5 and puts the highlight back on the whole row.
  scan.triar();
  scan.pas();
  EXPECT_EQ(scan.triar(), 5);
  EXPECT_EQ(scan.ressaltats(), QList<int>({4, 5}));

  // reiniciar clears the position, so the next step starts again from the first row.
  scan.reiniciar();
  EXPECT_TRUE(scan.ressaltats().isEmpty());
}

TEST(EscaneigFinestraMenu, AWindowWithNothingToChooseNeverHighlights) {
  // Every row is empty, so no row exists to highlight, and a press chooses nothing.
  EscaneigFinestraMenu scan({0, 0});
  scan.pas();
  EXPECT_TRUE(scan.ressaltats().isEmpty());
  EXPECT_EQ(scan.triar(), std::nullopt);
}

TEST(EscaneigFinestraMenu, AfterAnActionTheScanKeepsItsPlaceUnlessTheRowsChanged) {
  // The row sizes give two rows, indexes 0-1 and 2-5. Two steps reach the second row, a press
  // enters it at 2, one more step moves to 3, and the press then returns 3.
  EscaneigFinestraMenu scan({2, 4});
  scan.pas();
  scan.pas();
  scan.triar();
  scan.pas();
  ASSERT_EQ(scan.triar(), 3);  // an option of the second row
  // canviarFiles with the same row sizes keeps the highlight on the current row.
  scan.canviarFiles({2, 4});
  EXPECT_EQ(scan.ressaltats(), QList<int>({2, 3, 4, 5}));  // still on that row
  // With different sizes the position is dropped and nothing is highlighted, so the next step
  // starts at the first row.
  scan.canviarFiles({2, 3});                               // a control of the row was disabled
  EXPECT_TRUE(scan.ressaltats().isEmpty());
  scan.pas();
  EXPECT_EQ(scan.ressaltats(), QList<int>({0, 1}));
}
