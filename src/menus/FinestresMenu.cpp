/*
 * Holds the six menu windows, the controls each one shows and the row of navigation buttons as
 * constant tables, and answers lookups on them. Each control ties an object name to a menu item, a
 * shape, an action and a rule for its caption. The builder helpers below fill the common
 * combinations and leave the remaining fields at the struct's defaults. Callers get the tables as
 * spans, find a window from a result string, build captions through a lookup function they pass
 * in, and can strip '&' accelerators from the text.
 */
#include "menus/FinestresMenu.h"

#include <array>

namespace FinestresMenu {
namespace {

using A = Accio;
using F = Forma;
using M = Marca;
using T = Text;

// dades() indexes this array by the enum's value, so the entries must stay in the enum's order,
// one per window.
constexpr std::array<DadesFinestra, kNombreFinestres> kFinestres = {{
    {Finestra::Fitxer, "TFormMenu", "VOSTRIMAL - Menu Fitxer", "FormMenu", "MenuFitxer"},
    {Finestra::Edicio, "TFormMenuEdicio", "VOSTRIMAL - Menu Edit", "FormMenuEdicio", "MenuEdicio"},
    {Finestra::Control, "TFormMenuControl", "VOSTRIMAL - Menu Control", "FormMenuControl",
     "MenuControl"},
    {Finestra::Opcions, "TFormMenuOpcions", "VOSTRIMAL - Menu Opcions", "FormMenuOpcions",
     "MenuOpcions"},
    {Finestra::Opcions2, "TFormMenuOpcions2", "VOSTRIMAL - Menu Opcions 2", "FormMenuOpcions2",
     "MenuOpcions2"},
    {Finestra::Predictor, "TFormMenuPredictor", "VOSTRIMAL - Menu Predictor", "FormMenuPredictor",
     "MenuPredictorDeParaules"},
}};

// A command button that hands its command to the menu sequence.
constexpr Control resultat(const char *nom, const char *item, const char *valor) {
  // The third argument is the result handed over, and it can differ from the item, as with
  // MenuSortir, whose result is "Close".
  return {nom, F::Boto, item, A::Resultat, valor};
}
// An option panel: runs the item, the check shows its tick.
constexpr Control opcio(const char *nom, const char *item) {
  // The caption comes from the item's name (T::Item) and the check follows the item (M::Item); any
  // later field keeps the struct's default.
  return {nom, F::Panell, item, A::Executar, nullptr, T::Item, 0, nullptr, false, M::Item};
}
// A panel or button that runs a command and leaves the window open, with no check.
constexpr Control ordre(const char *nom, Forma forma, const char *item) {
  // Only four fields are given, so the caption rule, the cut, the fixed text and the check all
  // keep the struct's defaults.
  return {nom, forma, item, A::Executar};
}
// Hides the window, runs the command and ends the sequence.
constexpr Control ordreITancar(const char *nom, Forma forma, const char *item,
                               bool habilitatComItem) {
  // habilitatComItem goes into the ninth field; the caption is the item's own.
  return {nom,     forma, item,    A::AmagarExecutarTancar, nullptr,
          T::Item, 0,     nullptr, habilitatComItem};
}
// A panel that runs its item and shows its tick, captioned as the "MenuDesactivarBotons" caption,
// a full stop and the item's caption (see caption()).
constexpr Control desactivar(const char *nom, const char *item) {
  return {nom, F::Panell, item,  A::Executar, nullptr, T::DesactivarBotons,
          0,   nullptr,   false, M::Item};
}

// Entries that fit no helper spell out their fields in full. The three ItemTallat buttons cut
// their caption to 34 characters, and SpeedButtonCasa has no item and takes its caption from the
// botoInici text the caller passes.
const Control kFitxer[] = {
    resultat("BitBtn2", "MenuPlafoNou", "MenuPlafoNou"),
    resultat("BitBtn3", "MenuObrirArxiu", "MenuObrirArxiu"),
    {"BitBtnDesarCom", F::Boto, "MenuSaveAs", A::Resultat, "MenuSaveAs", T::Item, 0, nullptr, true},
    resultat("BitBtn4", "MenuImprimir", "MenuImprimir"),
    resultat("BitBtn5", "MenuCopiarALaCarpeta", "MenuCopiarALaCarpeta"),
    resultat("BitBtn6", "MenuCopiarMissatgeALaCarpeta", "MenuCopiarMissatgeALaCarpeta"),
    resultat("BitBtn7", "MenuConvertirAWeb", "MenuConvertirAWeb"),
    // Offered here although the main-menu item is hidden.
    {"BitBtn8", F::Boto, "MenuConvertirAJAVAVOSTRIMAL", A::Resultat, "MenuConvertirAJAVAVOSTRIMAL",
     T::ItemTallat, 34},
    {"BitBtn9", F::Boto, "MenuConvertirAMACVOSTRIMAL", A::Resultat, "MenuConvertirAMACVOSTRIMAL",
     T::ItemTallat, 34},
    {"BitBtn10", F::Boto, "MenuSortir", A::Resultat, "Close", T::ItemTallat, 34},
    {"SpeedButtonCasa", F::Boto, "", A::AnarAInici, nullptr, T::BotoInici},
    {"SpeedButtonRepintar", F::Boto, "", A::Repintar, nullptr, T::Fix, 0, "Repaint"},
    {"PanelMenuNoMenuNoCaption", F::Panell, "MenuNoMenuNoCaption", A::NoMenuNoCaption, nullptr,
     T::Item, 0, nullptr, false, M::Item},
};

// Button4, Button5 and Button7 are written out in full because they are buttons, not panels, yet
// they run their item and show its tick the way opcio() does.
const Control kEdicio[] = {
    ordreITancar("Button1", F::Boto, "MenuUndo", false),
    ordreITancar("Button3", F::Boto, "MenuCanviarLaFont", true),
    {"Button4", F::Boto, "MenuPermetEdicio", A::Executar, nullptr, T::Item, 0, nullptr, false,
     M::Item},
    {"Button5", F::Boto, "MenuPermetEdiciArrossegarIDeixar", A::Executar, nullptr, T::Item, 0,
     nullptr, false, M::Item},
    opcio("Button6", "MenuPermetAfegirIilesIOColumnes"),
    {"Button7", F::Boto, "MenuEdicioAmbElClicEsquerra", A::Executar, nullptr, T::Item, 0, nullptr,
     true, M::Item},
    ordreITancar("Button8", F::Boto, "MenuAfegeixUnaColumna", true),
    ordreITancar("Button9", F::Boto, "MenuAfegeixUnaFila", true),
    ordreITancar("Button10", F::Boto, "MenuEliminarUnaColumna", true),
    ordreITancar("Button11", F::Boto, "MenuEliminarUnaFila", true),
};

// A control's name need not match its item: the stereo panel's name is cut short, while the item
// keeps the full name. The two sound items here exclude each other through their commands in the
// main window.
const Control kControl[] = {
    ordreITancar("PanelMenuEscaneigAutomatic", F::Panell, "MenuEscaneigAutomatic", false),
    ordreITancar("PanelEscaneigDirigit", F::Panell, "MenuEscaneigDirigit", false),
    ordreITancar("PanelEscaneigAutomaticActivatAmbClicDretPremut", F::Panell,
                 "MenuEscaneigAutomaticActivatAmbClicDretPremut", false),
    opcio("PanelMenuSenseEscaneigVertical", "MenuSenseEscaneigVertical"),
    opcio("PanelMenuAlClicarNoIniciaPosicioMouse", "MenuAlClicarNoIniciaPosicioMouse"),
    opcio("PanelMenuEscaneigNopassarBarraEscriureElMissatge",
          "MenuEscaneigNopassarBarraEscriureElMissatge"),
    opcio("PanelMenuClicActivatPerUnSo", "MenuClicActivatPerUnSo"),
    // Shown even when the item is hidden (no any-key component).
    opcio("PanelMenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla",
          "MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla"),
    opcio("PanelMenuClicAutomaticAlEstarParat", "MenuClicAutomaticAlEstarParat"),
    opcio("PanelMenuNomesUnClic", "MenuNomesUnClic"),
    opcio("PanelMenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDe",
          "MenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDeSo"),
    opcio("PanelMenuClicALEstarElMouseDownEnUnaCasella", "MenuClicALEstarElMouseDownEnUnaCasella"),
    opcio("PanelMenuClicAlFerMouseDown", "MenuClicAlFerMouseDown"),
    opcio("PanelMenuClicAlFerMouseUp", "MenuClicAlFerMouseUp"),
};

// Apart from the helpers, the language button uses T::MenuItem, which caption() treats like
// T::Item, and the synthesizer button has a fixed caption.
const Control kOpcions[] = {
    {"BitBtnLlenguatge", F::Boto, "MenuLlengua", A::Llengua, nullptr, T::MenuItem},
    {"BitBtnSinthesizerTTS", F::Boto, "MenuSynthesizerTTS", A::Executar, nullptr, T::Fix, 0,
     "Synthesizer TTS"},
    opcio("PanelMenuParlar", "MenuParlar"),
    opcio("PanelMenuLLegirPrimeraCasella", "MenuLLegirPrimeraCasella"),
    ordre("PanelMenuCanviFons", F::Panell, "MenuCanviFons"),
    opcio("PanelMenuColorFonsDibuixosNoTransparent", "MenuColorFonsDibuixosNoTransparent"),
    opcio("PanelMenuBMPiPNGMesQualitat", "MenuBMPiPNGMesQualitat"),
    opcio("PanelMenuNoMostrarMarcs", "MenuNoMostrarMarcs"),
    opcio("PanelMenuEnEscaneigNomesMostrarCasellaActiva",
          "MenuEnEscaneigNomesMostrarCasellaActiva"),
    opcio("PanelMenuDesapareixerElCursor", "MenuDesapareixerElCursor"),
    opcio("PanelMenuEnEscaneigFerSonarUnBeep", "MenuEnEscaneigFerSonarUnBeep"),
    opcio("PanelMenuNoLlegirEstatBarres", "MenuNoLlegirEstatBarres"),
    opcio("PanelMenuSempreMaximitzat", "MenuSempreMaximitzat"),
    {"PanelMenuNoMenuNoCaption", F::Panell, "MenuNoMenuNoCaption", A::NoMenuNoCaption, nullptr,
     T::Item, 0, nullptr, false, M::Item, false},
    opcio("PanelMenuLlegirFitxaOnEsTrobaElMouse", "MenuLlegirFitxaOnEsTrobaElMouse"),
    opcio("PanelMenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaptio",
          "MenuQuanEsLlegeixiLaFitxaOnEstTobaElMouseEsLlegeixElCaption"),
    opcio("PanelMenuMostrarMarcEnLaCasellaOnEsTrobaElMouse",
          "MenuMostrarMarcEnLaCasellaOnEsTrobaElMouse"),
    ordre("PanelMenuParametres", F::Panell, "MenuParametres"),
    desactivar("PanelMenuDesactivarEsborrarUltima", "MenuDesactivarEsborrarUltima"),
    desactivar("PanelMenuDesactivarEsborrarUltimaParaula", "MenuDesactivarEsborrarUltimaParaula"),
    desactivar("PanelMenuDesactivarEsborrar", "MenuDesactivarEsborrar"),
    desactivar("PanelMenuDesactivarImprimir", "MenuDesactivarImprimir"),
    {"PanelMenuAccelerarCarregaJpeg", F::Panell, "MenuAccelerarCarregaJpeg", A::Executar, nullptr,
     T::Item, 0, nullptr, false, M::Item, false},
    opcio("PanelMenuNiTeMenees", "MenuNiTeMenees"),
    opcio("PanelMenuBeepsEnOpcioTabletPCMouseDown", "MenuBeepsEnOpcioTabletPCMouseDown"),
    opcio("PanelMenuIntercanviarBarraMissatgesILaDeBotons",
          "MenuIntercanviarBarraMissatgesILaDeBotons"),
    opcio("PanelMenuCaptionsASota", "MenuCaptionsASota"),
};

// The first three entries hand a result to the menu sequence instead of running an item. The
// centred-caption and word-wrap panels run item commands that the main window keeps out of its
// shared display handler, because those commands lay the board out themselves.
const Control kOpcions2[] = {
    resultat("BitBtn2", "MenuLlegirMissatge", "LlegirMissatge"),
    resultat("BitBtn3", "MenuEsborrarMissatge", "EsborrarMissatge"),
    {"BitBtn4", F::Boto, "MenuExerciciDeSaberQuinEs", A::Resultat, "JocDeSaberQuinEs", T::Item, 0,
     nullptr, true},
    opcio("PanelMenuCentrarcaptions", "MenuCentrarcaptions"),
    opcio("PanelMenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb",
          "MenuWordWrapPermetEscriureElTextEnVariesLiniesSiNoHiQueb"),
    opcio("PanelMenuVeureBarraDeBotons", "MenuVeureBarraDeBotons"),
    opcio("PanelMenuEscriureElMissatge", "MenuEscriureElMissatge"),
    opcio("PanelMenuMissatgeEscrit", "MenuMissatgeEscrit"),
    opcio("PanelMenuEnviarTeclesAFinestraExterna", "MenuEnviarTeclesAFinestraExterna"),
    {"PanelMenuEnviarCasellesFinestraTipusWordPad", F::Panell,
     "MenuEnviarCasellesFinestraTipusWordPad", A::Executar, nullptr, T::Item, 0, nullptr, true,
     M::Item},
    {"PanelMenuFixarLaFinestraReceptora", F::Panell, "MenuFixarLaFinestraReceptora", A::Executar,
     nullptr, T::Item, 0, nullptr, true, M::Item},
    {"PanelMenuAjustarlagrandriadelafinestrareceptora", F::Panell,
     "MenuAjustarlagrandriadelafinestrareceptora", A::Executar, nullptr, T::Item, 0, nullptr, true},
    {"PanelMenuEnviarUnaTeclaFINAbansDEnviarLaTecla", F::Panell,
     "MenuEnviarUnaTeclaFINAbansDEnviarLaTecla", A::Executar, nullptr, T::Item, 0, nullptr, true,
     M::Item},
    {"PanelMenuSempreVisible", F::Panell, "MenuSempreVisible", A::SempreVisible, nullptr, T::Item,
     0, nullptr, false, M::Recordada},
    {"PanelMenuMaximitzar", F::Panell, "MenuPlafoMAXIMIZED", A::Executar, nullptr, T::Item, 0,
     nullptr, false, M::AlMostrar},
};

// The main window registers a command for each of these four items in crearPrediccio, and the two
// opcio panels show the ticks that those commands read.
const Control kPredictor[] = {
    opcio("PanelMenuUtilitzarPredictorDeParaules", "MenuUtilitzarPredictorDeParaules"),
    ordre("PanelMenuCarregarDiccionariPredictorDeParaules", F::Panell,
          "MenuCarregarDiccionariPredictorDeParaules"),
    opcio("PanelMenuPosarLaParaulaSuggeridaEnLaCasella", "MenuPosarLaParaulaSuggeridaEnLaCasella"),
    ordre("PanelMenuEditorDeDiccionaris", F::Panell, "MenuEditorDeDiccionaris"),
};

// The size is written out as 7, so adding a button means raising the count. ButtonOpcions2 reuses
// the MenuOpcions caption with " 2" appended, ButtonPredictor cuts its caption to 12 characters,
// and ButtonHelp has no window and a fixed caption.
constexpr std::array<Navegacio, 7> kNavegacio = {{
    {"ButtonFitxer", "FormMenu", "MenuFitxer", "", 0, nullptr, nullptr},
    {"ButtonEdicio", "FormMenuEdicio", "MenuEdicio", "", 0, nullptr, nullptr},
    {"ButtonControl", "FormMenuControl", "MenuControl", "", 0, nullptr, nullptr},
    {"ButtonOpcions", "FormMenuOpcions", "MenuOpcions", "", 0, nullptr, nullptr},
    {"ButtonOpcions2", "FormMenuOpcions2", "MenuOpcions", " 2", 0, nullptr, nullptr},
    {"ButtonPredictor", "FormMenuPredictor", "MenuPredictorDeParaules", "", 12, nullptr, nullptr},
    {"ButtonHelp", "", "", "", 0, "Help", "MenuUsersManual"},
}};

}  // namespace

// The spans view static tables, so they stay valid for the whole run of the program.
std::span<const DadesFinestra> finestres() {
  return kFinestres;
}

// The argument must index an entry of kFinestres; nothing checks the range.
const DadesFinestra &dades(Finestra finestra) {
  return kFinestres[static_cast<size_t>(finestra)];
}

// A value outside the six cases falls through the switch and gets an empty span.
std::span<const Control> controls(Finestra finestra) {
  switch (finestra) {
    case Finestra::Fitxer:
      return kFitxer;
    case Finestra::Edicio:
      return kEdicio;
    case Finestra::Control:
      return kControl;
    case Finestra::Opcions:
      return kOpcions;
    case Finestra::Opcions2:
      return kOpcions2;
    case Finestra::Predictor:
      return kPredictor;
  }
  return {};
}

std::span<const Navegacio> navegacio() {
  return kNavegacio;
}

// Compares the result with each window's resultat string in table order and stops at the first
// match. finestra may be null when only the yes-or-no answer is wanted, and it is left untouched
// when nothing matches.
bool finestraDeResultat(const QString &resultat, Finestra *finestra) {
  for (const DadesFinestra &d : kFinestres) {
    if (resultat == QLatin1String(d.resultat)) {
      if (finestra) *finestra = d.finestra;
      return true;
    }
  }
  return false;
}

// The caller's function maps an item name to its caption. With T::ItemTallat and tall 34, a
// 40-character caption keeps its first 34 characters and a shorter one is kept whole;
// T::DesactivarBotons joins two captions, so "X" and "Y" give "X. Y".
QString caption(const Control &control, const std::function<QString(const QString &)> &caption,
                const QString &botoInici) {
  const QString item = QString::fromUtf8(control.item);
  switch (control.text) {
    case Text::Item:
    case Text::MenuItem:
      return caption(item);
    case Text::ItemTallat:
      return caption(item).left(control.tall);
    case Text::Fix:
      return QString::fromUtf8(control.textFix);
    case Text::DesactivarBotons:
      return caption(QStringLiteral("MenuDesactivarBotons")) + QStringLiteral(". ") + caption(item);
    case Text::BotoInici:
      return botoInici;
  }
  return {};
}

// A fixed text wins over the menu caption. Otherwise the suffix is added before the cut, so with
// tall 12 the suffix counts toward the 12 characters.
QString caption(const Navegacio &boto, const std::function<QString(const QString &)> &caption) {
  if (boto.textFix) return QString::fromUtf8(boto.textFix);
  QString text = caption(QString::fromUtf8(boto.menu)) + QString::fromUtf8(boto.sufix);
  if (boto.tall > 0) text = text.left(boto.tall);
  return text;
}

// Drops each single '&' and turns each "&&" into one '&': "&Fitxer" becomes "Fitxer", "A && B"
// becomes "A & B", and a trailing '&' is dropped.
QString senseAcceleradors(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace FinestresMenu
