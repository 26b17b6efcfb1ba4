/*
 * Holds the special-function tokens in the order the cell editor's pick list shows them, with
 * empty entries between groups. Llista hands out a span over the static array, so nothing is
 * copied and the span stays valid for the program's life. The pick list is filled from it in
 * order, so a row index the editor receives is also an index into this table.
 */
#include "editing/FuncionsEspecials.h"

namespace FuncionsEspecials {
namespace {

// Reordering, adding or removing an entry moves the index of every later token. The editor
// receives row numbers, so the order matters as much as the text. Tokens containing "..." are
// placeholders that the editor replaces with a chosen program or key combination.
constexpr const char *kLlista[] = {
    "",
    // Keys sent to the receiving window.
    "<RETURN>", "<F1>", "<F2>", "<F3>", "<F4>", "<F5>", "<F6>", "<F7>", "<F8>", "<F9>", "<F10>",
    "<F11>", "<F12>", "<TAB>", "<AV.PAG.>", "<RE.PAG.>", "<HOME>", "<END>", "<ESQUERRA>",
    "<IZQUIERDA>", "<DRETA>", "<DERECHA>", "<PUJA>", "<SUBE>", "<BAIXA>", "<BAJA>", "<FI>",
    "<FIN>", "<INICI>", "<INICIO>", "<ESC>", "<DELETE>", "<BACKSPACE>", "<SPACE>",
    "",
    "<SHIFT F6>", "<ALT F4>", "<ALT LEFT>", "<ALT RIGHT>", "<ALT HOME>", "<SHIFT TAB>",
    "<CONTROL+C>", "<CONTROL+V>", "<CONTROL+Z>", "<CONTROL+O>", "<CONTROL+A>",
    "<CONTROL+SHIFT+S>",
    "",
    // The message.
    "<CASA>", "<LLEGIR ULTIMA PARAULA>", "<LLEGIR MISSATGE>", "<ESBORRAR ULTIM>",
    "<ESBORRAR ULTIMA PARAULA>", "<ESBORRAR TOT>", "<LLEGIR SIMBOL ACTUAL>", "<IMPRIMIR>",
    "<LLEGIR LINIA>",
    "",
    // Scanning and the receiving window.
    "<ESCANEIG AUTOMATIC>", "<PARAR ESCANEIG>", "<SALTAR ESCANEIG>", "<NO HE DE CANVIAR DE LLOC>",
    "<ENVIAR FIN ABANS>", "<MISSATGE A FINESTRA EXTERNA>", "<AJUSTAR FINESTRA RECEPTORA>",
    "",
    "<AFEGIR AL DICCIONARI>", "<ESPAI DE PREDICCIO>",
    "",
    "<CALCULAR>",
    "",
    "<RATA VOSTRIMAL>",
    "",
    "<EXECUTAR ...>", "<TANCAR APLICACIO>",
    "",
    "<EXECUTAR SPLASH ...>",
    "",
    "<SEMPRE VISIBLE>",
    "",
    "<TANCAR VOSTRIMAL>",
    "",
    "<MenuTreureMenus>",
    "",
    "<TORNAR PLAFO ANTERIOR>",
    "",
    "<OBRIR FORM MENU>",
    "",
    "<SEGUENT PLA JOC DE SABER QUIN ES>",
    "",
    "<MenuPlaWriteOnlyLettersOrWords>", "<MenuPlaShowMessageBar>", "<MenuPlaWriteReadText>",
    "<BoolNonFocusable>",
    "",
    "<KEY_COMBINATION ...>",
    "",
    "<COM1>",
    "",
    "<ORLUNEVOSTRIMAL>",
    "",
    "<ORLUNE_KEY_SHIFT>", "<ORLUNE_KEY_CONTROL>", "<ORLUNE_KEY_ALT>", "<ORLUNE_KEY_ALT_GR>",
    "<ORLUNE_KEY_LWINDOW>", "<ORLUNE_KEY_RWINDOW>", "<ORLUNE_KEY_CONTEXT_MENU>",
    "<ORLUNE_PLA_ANTERIOR>",
    "",
    "<ORLUNE_MENU_Obrir>",
    "",
    "<ORLUNE_MENU_Edicion>",
    "",
    "<ORLUNE_MENU_MenuEscaneigAutomatic>", "<ORLUNE_MENU_MenuEscaneigDirigit>",
    "<ORLUNE_MENU_MenuEscaneigAutomaticActivatAmbClicDretPremut>", "<ORLUNE_MENU_MenuMouseDown>",
    "<ORLUNE_MENU_MenuMouseUp>", "<ORLUNE_MENU_MenuSenseEscaneigVertical>",
    "<ORLUNE_MENU_MenuAlClicarNoIniciaPosicioMouse>",
    "<ORLUNE_MENU_MenuClicAutomaticALEstarEnUnacasella>", "<ORLUNE_MENU_MenuNoPermeteClicks>",
    "",
    "<ORLUNE_MENU_MenuSpeak>", "<ORLUNE_MENU_NonFocusable>", "<ORLUNE_MENU_NoMenuNoCaption>",
    "<ORLUNE_MENU_MenuSwapBars>", "<ORLUNE_MENU_MenuCaptionDown>", "<ORLUNE_MENU_MenuEfecto3D>",
    "",
    "<ORLUNE_REPOSAR>",
};

// Any entry added or removed must also change this count, or the build stops. The check keeps the
// table and code that relies on its size in step.
static_assert(std::size(kLlista) == 133);

}  // namespace

// The static array converts to the span directly. An empty string at any index is a separator, not
// a function.
std::span<const char *const> Llista() {
  return kLlista;
}

}  // namespace FuncionsEspecials
