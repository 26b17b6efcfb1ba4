/*
 * Holds the special-function token chain as one constant table and looks rows up in it. `cerca`
 * walks the rows in table order, and the forms of each row in order, and returns the first row
 * with a form that `Tools::ConteToken` finds in the cell's field. `cadena` hands out the same
 * table for callers that need the whole order. Because the test is containment, row order decides
 * which token wins: "<EXECUTAR SPLASH" sits above "<EXECUTAR", since a field holding "<EXECUTAR
 * SPLASH X>" also contains "<EXECUTAR" and would otherwise end in the wrong row. Rows with
 * accented names also carry an unaccented second form, so either spelling in a field finds the
 * row.
 */
#include "activation/TaulaTokens.h"

#include "base/Tools.h"

namespace TaulaTokens {
namespace {

using A = Accio;
using R = Resultat;

// clang-format off
constexpr Fila kCadena[] = {
    {A::Casa,                           {u"<CASA>", nullptr},                                  R::Gestionada, R::Gestionada},
    {A::AjustarFinestraReceptora,       {u"<AJUSTAR FINESTRA RECEPTORA>", nullptr},            R::Gestionada, R::Gestionada},
    {A::SeguentPlaJocDeSaberQuinEs,     {u"<SEGUENT PLA JOC DE SABER QUIN ES>", nullptr},      R::Continua,   R::Continua},
    {A::EscaneigAutomatic,              {u"<ESCANEIG AUTOMATIC>", nullptr},                    R::Gestionada, R::Gestionada},
    {A::Calcular,                       {u"<CALCULAR>", nullptr},                              R::Gestionada, R::Gestionada},
    {A::LlegirUltimaParaula,            {u"<LLEGIR ÚLTIMA PARAULA>", u"<LLEGIR ULTIMA PARAULA>"}, R::Continua, R::Continua},
    {A::LlegirMissatge,                 {u"<LLEGIR MISSATGE>", nullptr},                       R::Gestionada, R::Gestionada},
    {A::EsborrarUltim,                  {u"<ESBORRAR ÚLTIM>", u"<ESBORRAR ULTIM>"},            R::Gestionada, R::Gestionada},
    {A::EsborrarUltimaParaula,          {u"<ESBORRAR ULTIMA PARAULA>", nullptr},               R::Gestionada, R::Gestionada},
    {A::EsborrarTot,                    {u"<ESBORRAR TOT>", nullptr},                          R::Gestionada, R::Gestionada},
    {A::LlegirSimbolActual,             {u"<LLEGIR SÍMBOL ACTUAL>", u"<LLEGIR SIMBOL ACTUAL>"}, R::Gestionada, R::Gestionada},
    {A::Imprimir,                       {u"<IMPRIMIR>", nullptr},                              R::Gestionada, R::Gestionada},
    {A::EnviarFinAbans,                 {u"<ENVIAR FIN ABANS>", nullptr},                      R::Gestionada, R::Gestionada},
    {A::TancarVostrimal,                {u"<TANCAR VOSTRIMAL>", nullptr},                      R::Continua,   R::Continua},
    {A::MenuPlaWriteOnlyLettersOrWords, {u"<MenuPlaWriteOnlyLettersOrWords>", nullptr},        R::Gestionada, R::Gestionada},
    {A::MenuPlaShowMessageBar,          {u"<MenuPlaShowMessageBar>", nullptr},                 R::Gestionada, R::Gestionada},
    {A::MenuPlaWriteReadText,           {u"<MenuPlaWriteReadText>", nullptr},                  R::Gestionada, R::Gestionada},
    {A::BoolNonFocusable,               {u"<BoolNonFocusable>", nullptr},                      R::Gestionada, R::Gestionada},
    {A::MenuTreureMenus,                {u"<MenuTreureMenus>", nullptr},                       R::Continua,   R::Continua},
    // With no previous board the token does nothing and the cell goes on.
    {A::TornarPlafoAnterior,            {u"<TORNAR PLAFO ANTERIOR>", nullptr},                 R::Atura,      R::Continua},
    {A::ObrirFormMenu,                  {u"<OBRIR FORM MENU>", nullptr},                       R::Continua,   R::Continua},
    {A::TancarAplicacio,                {u"<TANCAR APLICACIÓ>", u"<TANCAR APLICACIO>"},        R::Gestionada, R::Gestionada},
    {A::Com1,                           {u"<COM1>", nullptr},                                  R::Gestionada, R::Gestionada},
    {A::OrluneVostrimal,                {u"<ORLUNEVOSTRIMAL>", nullptr},                       R::Gestionada, R::Gestionada},
    {A::ExecutarSplash,                 {u"<EXECUTAR SPLASH", nullptr},                        R::Gestionada, R::Gestionada},
    // While this token is present the rows below it are never tested, even without its ">".
    {A::KeyCombination,                 {u"<KEY_COMBINATION", nullptr},                        R::Continua,   R::Continua},
    {A::Executar,                       {u"<EXECUTAR", nullptr},                               R::Gestionada, R::Gestionada},
    {A::RataVostrimal,                  {u"<RATA VOSTRIMAL>", nullptr},                        R::Gestionada, R::Gestionada},
    // Without a sound device the cell stops here.
    {A::LlegirLinia,                    {u"<LLEGIR LÍNIA>", u"<LLEGIR LINIA>"},                R::Gestionada, R::Atura},
    {A::AfegirAlDiccionari,             {u"<AFEGIR AL DICCIONARI>", nullptr},                  R::Gestionada, R::Gestionada},
};
// clang-format on

}  // namespace

// The span covers the static array itself, so it stays valid for the whole run and keeps the order
// that `cerca` tests.
std::span<const Fila> cadena() {
  return kCadena;
}

// The returned pointer points into the static table, so callers may keep it; they can also compare
// it against rows taken from `cadena`.
const Fila *cerca(const QString &specialFunction) {
  // An empty field can hold no token, so no row is tested.
  if (specialFunction.isEmpty()) return nullptr;
  for (const Fila &fila : kCadena) {
    // Each row has two form slots; a row with a single spelling leaves the second null, and the
    // `forma &&` test skips it.
    for (const char16_t *forma : fila.formes) {
      // The token goes first and the cell's field second. The first hit returns at once, so rows
      // further down the table are never reached.
      if (forma && Tools::ConteToken(QString::fromUtf16(forma), specialFunction)) return &fila;
    }
  }
  // No row matched: the cell goes on without a chain action.
  return nullptr;
}

}  // namespace TaulaTokens
