#pragma once

#include <span>

// Every item of the main window's menu bar, in menu order: the one table the menu bar, the
// configuration and the touch menus read. Names are the ones the rest of the program uses
// (`MenuEscaneigAutomatic`, ...); captions are the designed Catalan ones.
namespace MenuItemTable {

enum class Kind {
  Menu,     // a top-level menu or a submenu
  Command,  // runs a command
  Check,    // an option with a tick; its command switches the tick, then acts
  Separator,
};

// A configuration key that the item's own command writes whenever it runs ("yes" or "NO").
struct OwnKey {
  const char *section = nullptr;
  const char *key = nullptr;
  const char *yes = nullptr;  // "SÍ" or "SI", fixed per key
};

struct Item {
  const char *name;    // object name; empty for separators
  const char *parent;  // the menu that holds it; empty for the top-level menus
  Kind kind;
  const char *caption;  // UTF-8
  bool checked = false;
  const char *shortcut = nullptr;  // portable text form, e.g. "Ctrl+S"
  bool visible = true;
  bool enabled = true;
  const char *group = nullptr;  // items of one group exclude each other (one tick at most)
  OwnKey ownKey = {};
};

std::span<const Item> items();

// The item with this name, or nullptr.
const Item *find(const char *name);

// The nine position items in the order of their numbers 0..8 ("Default" .. "Bottom right").
std::span<const char *const> positionItems();

// The seven language items, in the order Catalan, Spanish, Basque, Galician, Portuguese,
// English, French, with the value each stores under "Llengua".
struct Language {
  const char *item;
  const char *stored;
};
std::span<const Language> languages();

}  // namespace MenuItemTable
