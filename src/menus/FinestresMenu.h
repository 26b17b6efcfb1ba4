#pragma once

#include <QString>
#include <functional>
#include <span>

// The six large menu windows as data: which controls each window holds, which main-menu item
// each one runs or flips, where its caption comes from and how the window ends after it. The
// windows are built from these tables and hold no state of their own: ticks, enabled states
// and captions are read from the main menu's items every time a window is shown.
namespace FinestresMenu {

enum class Finestra { Fitxer, Edicio, Control, Opcions, Opcions2, Predictor };
inline constexpr int kNombreFinestres = 6;

struct DadesFinestra {
  Finestra finestra;
  const char *nom;       // object name, "TFormMenu", ...
  const char *titol;     // window caption, fixed
  const char *resultat;  // the `Resultat` value that shows it, "FormMenu", ...
  const char *menu;      // the main menu it mirrors, "MenuFitxer", ...
};

std::span<const DadesFinestra> finestres();
const DadesFinestra &dades(Finestra finestra);

// Large button (a command, or an option carrying a check glyph) or option panel (a check
// picture and a word-wrapped label).
enum class Forma { Boto, Panell };

// What a control does when released.
enum class Accio {
  Resultat,              // sets `Resultat` and closes; the menu sequence then acts on it
  AmagarExecutarTancar,  // hides the window, runs the item, closes: the sequence ends
  Executar,              // runs the item; the window stays open with its checks refreshed
  AnarAInici,            // the main window's "Inici" button, then closes
  Repintar,              // reloads the current board; the window stays
  Llengua,               // the language dialog, then the chosen language's item
  SempreVisible,         // flips the "Sempre visible" state the sequence will put back
  NoMenuNoCaption,       // shows the menu bar again when hidden, hides it otherwise
};

// Where a control's caption comes from.
enum class Text {
  Item,              // the item's caption
  ItemTallat,        // its first `tall` characters
  MenuItem,          // the caption of the menu named by `item` (the title of a submenu)
  Fix,               // `textFix`, the same in every language
  DesactivarBotons,  // "Desactivar botons" + ". " + the item's caption
  BotoInici,         // the main window's "Inici" button
};

// What the control's check shows.
enum class Marca {
  Cap,        // nothing
  Item,       // the item's tick, read again after every action
  Recordada,  // the state the menu sequence will restore ("Sempre visible")
  AlMostrar,  // the item's tick, read only when the window is shown
};

struct Control {
  const char *nom;  // object name, as the windows' designs name them
  Forma forma;
  const char *item;  // the main-menu item it runs or shows; "" for none
  Accio accio;
  const char *resultat = nullptr;  // for Accio::Resultat
  Text text = Text::Item;
  int tall = 0;
  const char *textFix = nullptr;
  bool habilitatComItem = false;  // enabled exactly while the item is
  Marca marca = Marca::Cap;
  bool visible = true;
};

std::span<const Control> controls(Finestra finestra);

// The navigation row shared by every window: seven buttons, the window's own hidden.
struct Navegacio {
  const char *nom;
  const char *resultat;  // the window it shows, or "" for the help button
  const char *menu;      // the main menu whose caption it takes ("" for help)
  const char *sufix;     // appended to that caption
  int tall;              // at most this many characters (0: all)
  const char *textFix;   // used instead of a menu caption
  const char *item;      // run and the window stays (help)
};
std::span<const Navegacio> navegacio();
// The window a navigation button shows, if any.
bool finestraDeResultat(const QString &resultat, Finestra *finestra);

// The caption of a control from the main menu's captions (`caption(name)` answers an item's
// or a menu's caption by object name) and the "Inici" button's.
QString caption(const Control &control, const std::function<QString(const QString &)> &caption,
                const QString &botoInici);
QString caption(const Navegacio &boto, const std::function<QString(const QString &)> &caption);

// A caption as a label shows it: the menus' shortcut marks removed ("&&" stays one "&").
QString senseAcceleradors(const QString &text);

}  // namespace FinestresMenu
