#pragma once

#include <QFont>
#include <QString>

#include "board/CellFont.h"

// A cell's font and text as the painter and the caption measurer use them.
namespace FontCasella {

// Size in points decides when given; else a negative height is the character height in
// pixels, a positive one the cell height; with neither the default caption size.
QFont aQFont(const CellFont &font);

// A caption's text with its carriage-return line breaks as the painter expects them.
QString textPerMostrar(const QString &caption);

}  // namespace FontCasella
