/*
 * Maps the `Resultat` string left by a closed menu window to the sequence's next step. Window
 * names are tried first, then the fixed command table; anything else, the empty string included,
 * ends the sequence.
 */
#include "menus/SequenciaMenus.h"

#include <array>

namespace SequenciaMenus {
namespace {

// A `Resultat` value and the main-menu item it runs; the two differ for "Close", which runs
// "MenuSortir".
struct Ordre {
  const char *resultat;
  const char *item;
};

// The commands a window can hand to the sequence, and the item each one runs.
constexpr std::array<Ordre, 13> kOrdres = {{
    {"MenuObrirArxiu", "MenuObrirArxiu"},
    {"MenuPlafoNou", "MenuPlafoNou"},
    {"MenuSaveAs", "MenuSaveAs"},
    {"MenuImprimir", "MenuImprimir"},
    {"MenuCopiarALaCarpeta", "MenuCopiarALaCarpeta"},
    {"MenuCopiarMissatgeALaCarpeta", "MenuCopiarMissatgeALaCarpeta"},
    {"MenuConvertirAWeb", "MenuConvertirAWeb"},
    {"MenuConvertirAJAVAVOSTRIMAL", "MenuConvertirAJAVAVOSTRIMAL"},
    {"MenuConvertirAMACVOSTRIMAL", "MenuConvertirAMACVOSTRIMAL"},
    {"Close", "MenuSortir"},  // closing the main window ends the program
    {"LlegirMissatge", "MenuLlegirMissatge"},
    {"EsborrarMissatge", "MenuEsborrarMissatge"},
    {"JocDeSaberQuinEs", "MenuExerciciDeSaberQuinEs"},
}};

}  // namespace

Pas Interpretar(const QString &resultat) {
  Pas pas;
  if (resultat.isEmpty()) return pas;
  // A window name wins over a command of the same text.
  if (FinestresMenu::finestraDeResultat(resultat, &pas.finestra)) {
    pas.tipus = Pas::Tipus::MostrarFinestra;
    return pas;
  }
  for (const Ordre &o : kOrdres) {
    // The comparison is exact and case-sensitive.
    if (resultat == QLatin1String(o.resultat)) {
      pas.tipus = Pas::Tipus::Executar;
      pas.item = QString::fromLatin1(o.item);
      return pas;
    }
  }
  // The default `Pas` is `Acabar`.
  return pas;
}

}  // namespace SequenciaMenus
