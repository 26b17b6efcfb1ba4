#pragma once

#include <QStringView>
#include <optional>
#include <span>

// The seven interface languages, in the order of the language menu and of the caption table's
// columns.
enum class Llengua { Catala, Castella, Euskera, Galego, Portugues, English, Frances };

namespace Llengues {

inline constexpr int kNombre = 7;

struct Dades {
  Llengua llengua;
  const char *codi;        // the caption table's column ("ca", "es", ...)
  const char *item;        // the menu item that chooses it
  const char *valorDesat;  // what "Llengua" stores for it
};

// In column order: Catalan, Spanish, Basque, Galician, Portuguese, English, French.
std::span<const Dades> totes();
const Dades &dades(Llengua llengua);
inline int columna(Llengua llengua) {
  return static_cast<int>(llengua);
}

std::optional<Llengua> perItem(QStringView item);
std::optional<Llengua> perValorDesat(QStringView valor);
std::optional<Llengua> perCodi(QStringView codi);

}  // namespace Llengues
