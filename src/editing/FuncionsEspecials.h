#pragma once

#include <span>

// The cell editor's pick list of special-function tokens, in the order it shows them. An
// empty entry separates groups; choosing it empties the field.
namespace FuncionsEspecials {

std::span<const char *const> Llista();

}  // namespace FuncionsEspecials
