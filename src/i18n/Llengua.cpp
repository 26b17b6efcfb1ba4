/*
 * Holds the fixed data of each interface language and looks a language up by its menu item, its
 * stored value or its column code.
 */
#include "i18n/Llengua.h"

#include <QLatin1StringView>
#include <QString>
#include <array>

namespace Llengues {
namespace {

// The rows follow the enum's order, so dades can index them by columna.
constexpr std::array<Dades, kNombre> kLlengues = {{
    {Llengua::Catala, "ca", "MenuCatala", "Català"},
    {Llengua::Castella, "es", "MenuCastellano", "Castellà"},
    {Llengua::Euskera, "eu", "MenuEuskera", "Euskera"},
    {Llengua::Galego, "gl", "MenuGalego", "Galego"},
    {Llengua::Portugues, "pt", "MenuPortugues", "Portugues"},
    {Llengua::English, "en", "MenuEnglish", "English"},
    {Llengua::Frances, "fr", "MenuFrances", "Frances"},
}};

// Compares the whole text, case included, with the chosen member of each row and returns the first
// match. Each comparison converts the member from UTF-8, which matters for the stored value
// "Català".
template <typename Field>
std::optional<Llengua> cercar(QStringView text, Field field) {
  for (const Dades &d : kLlengues)
    if (text == QString::fromUtf8(d.*field)) return d.llengua;
  return std::nullopt;
}

}  // namespace

std::span<const Dades> totes() {
  return kLlengues;
}

const Dades &dades(Llengua llengua) {
  return kLlengues[static_cast<size_t>(columna(llengua))];
}

std::optional<Llengua> perItem(QStringView item) {
  return cercar(item, &Dades::item);
}

std::optional<Llengua> perValorDesat(QStringView valor) {
  return cercar(valor, &Dades::valorDesat);
}

std::optional<Llengua> perCodi(QStringView codi) {
  return cercar(codi, &Dades::codi);
}

}  // namespace Llengues
