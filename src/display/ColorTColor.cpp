/*
 * Turns a stored board colour into a QColor, reading system colours from a fixed table of standard
 * values.
 */
#include "display/ColorTColor.h"

#include <array>

namespace ColorTColor {
namespace {

// The standard values of the system colours, by index.
constexpr std::array<unsigned, 31> kColorsSistema = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0xB5B5B5, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};  // as 0xRRGGBB

}  // namespace

QColor aQColor(int tcolor) {
  const unsigned v = static_cast<unsigned>(tcolor);
  // All four high bits set marks a system colour. Only the low byte is its index, and an index
  // past the table gives black.
  if ((v & 0xFF000000u) == 0xFF000000u) {
    const unsigned index = v & 0xFFu;
    const unsigned rgb = index < kColorsSistema.size() ? kColorsSistema[index] : 0;
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
  }
  if (v & 0xFF000000u) return QColor(0, 0, 0);  // "none", "default" and the like
  // Plain colours keep red in the lowest byte: 0x0000FF gives QColor(255, 0, 0) and 0xFF0000 gives
  // QColor(0, 0, 255).
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

}  // namespace ColorTColor
