#pragma once

#include <QString>

#include "menus/FinestresMenu.h"

// What the menu sequence does with `Resultat` once a window has closed: show another window,
// run one main-menu command (after which the sequence ends), or end.
namespace SequenciaMenus {

struct Pas {
  enum class Tipus { Acabar, MostrarFinestra, Executar };
  Tipus tipus = Tipus::Acabar;
  FinestresMenu::Finestra finestra = FinestresMenu::Finestra::Fitxer;
  QString item;  // the main-menu item to run, for Executar
};

// The value that starts every sequence.
inline const char *kInici = "FormMenu";

// Any value the windows' buttons do not set ends the sequence.
Pas Interpretar(const QString &resultat);

}  // namespace SequenciaMenus
