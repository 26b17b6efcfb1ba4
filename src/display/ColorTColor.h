#pragma once

#include <QColor>

// Colours as boards and the configuration store them: red + 256 x green + 65536 x blue, or a
// system colour (high byte 0xFF, the low byte its index; stored negative) shown with the
// system's standard value.
namespace ColorTColor {
QColor aQColor(int tcolor);
}
