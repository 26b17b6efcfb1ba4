#pragma once

#include <QFont>

#include "board/CellFont.h"

namespace FontDialeg {

// The font a font dialog chose, as a cell stores it; charset and colour, which the dialog
// does not show, are kept from `abans`.
CellFont DeQFont(const QFont &font, const CellFont &abans);

}  // namespace FontDialeg
