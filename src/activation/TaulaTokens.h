#pragma once

#include <QString>
#include <span>

// The special-function tokens of a cell, as data. A token is found when the cell's
// `SpecialFunction` contains it, ASCII letter case ignored (`Tools::ConteToken`).
namespace TaulaTokens {

// What the cell does after its chain token has acted.
enum class Resultat {
  Continua,    // link and write steps follow
  Gestionada,  // the link step follows; the cell is not written
  Atura,       // nothing else happens
};

enum class Accio {
  Casa,
  AjustarFinestraReceptora,
  SeguentPlaJocDeSaberQuinEs,
  EscaneigAutomatic,
  Calcular,
  LlegirUltimaParaula,
  LlegirMissatge,
  EsborrarUltim,
  EsborrarUltimaParaula,
  EsborrarTot,
  LlegirSimbolActual,
  Imprimir,
  EnviarFinAbans,
  TancarVostrimal,
  MenuPlaWriteOnlyLettersOrWords,
  MenuPlaShowMessageBar,
  MenuPlaWriteReadText,
  BoolNonFocusable,
  MenuTreureMenus,
  TornarPlafoAnterior,
  ObrirFormMenu,
  TancarAplicacio,
  Com1,
  OrluneVostrimal,
  ExecutarSplash,
  KeyCombination,
  Executar,
  RataVostrimal,
  LlegirLinia,
  AfegirAlDiccionari,
};

// One row of the chain. The first row with a form found in the cell acts; no other row is
// tested. `resultat` holds when the token could do its work; a few tokens find nothing to do
// in some states (no previous board, no sound device) and then end as `senseEfecte` says.
struct Fila {
  Accio accio;
  const char16_t *formes[2];  // the second form may be null
  Resultat resultat;
  Resultat senseEfecte;
};

// The chain, in the order its rows are tested.
std::span<const Fila> cadena();

// The first chain row found in `specialFunction`, or null.
const Fila *cerca(const QString &specialFunction);

// Tested on every cell whatever the chain finds.
inline const QString NoHeDeCanviarDeLloc = QStringLiteral("<NO HE DE CANVIAR DE LLOC>");
inline const QString PararEscaneig = QStringLiteral("<PARAR ESCANEIG>");
// Acts before the chain and ends the activation.
inline const QString OrluneReposar = QStringLiteral("<ORLUNE_REPOSAR>");
// Read by the write step.
inline const QString MissatgeAFinestraExterna = QStringLiteral("<MISSATGE A FINESTRA EXTERNA>");
inline const QString Return = QStringLiteral("<RETURN>");
inline const QString Space = QStringLiteral("<SPACE>");
// Recognised only as the whole field.
inline const QString SempreVisible = QStringLiteral("<SEMPRE VISIBLE>");
// Read by scanning: the cell is never highlighted.
inline const QString SaltarEscaneig = QStringLiteral("<SALTAR ESCANEIG>");

}  // namespace TaulaTokens
