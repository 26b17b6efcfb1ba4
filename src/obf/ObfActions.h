#pragma once

#include <QString>
#include <optional>
#include <span>

// What the Open Board Format and this program's special functions have in common: the tokens
// with an OBF action, and the cell colours as CSS colours.
namespace ObfActions {

struct Fila {
  const char *action;     // the OBF action (":home", ...)
  const char16_t *token;  // the token an imported button gets
};

// Every token with an OBF action, in the order of the token chain.
std::span<const Fila> taula();

// The action of the token that would act in a cell with this special function (the first
// chain token found decides, as when the cell is chosen); empty when that token has none.
QString accioDe(const QString &specialFunction);

// The token for an OBF action; empty for an action this program has no token for.
QString tokenDe(const QString &action);

// A colour value (red + 256 x green + 65536 x blue) as "rgb(r, g, b)".
QString colorCss(int color);

// A CSS colour ("rgb(...)", "rgba(...)", "#rgb", "#rrggbb", a few names) as a colour value;
// nullopt for anything else. Alpha is dropped: frames are drawn opaque.
std::optional<int> colorDeCss(const QString &css);

}  // namespace ObfActions
