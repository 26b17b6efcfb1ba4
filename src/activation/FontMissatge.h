#pragma once

#include <optional>

#include "board/CellFont.h"

class FitxerConfiguracio;

// The text box's own font, section "Font Missatge" of the configuration.
namespace FontMissatge {

// Writes "HiHaFontMissatge" = "SÍ" and the nine font keys, in one rewrite of the file.
void Desar(FitxerConfiguracio &config, const CellFont &font);
// The stored font when "HiHaFontMissatge" is "SÍ"; nothing otherwise.
std::optional<CellFont> Llegir(const FitxerConfiguracio &config);

}  // namespace FontMissatge
