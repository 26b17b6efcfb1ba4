#pragma once

#include <QString>

// The sixteen frame colours the editors offer, by index. Colour values are red + 256 x green
// + 65536 x blue.
namespace ColorIndex {

constexpr int kCount = 16;

// The colour of `index`; anything outside 1..15 (0 included) gives 0, black.
int ColorDeIndex(int index);
// The index of `color`; a colour that is not in the table gives 0.
int IndexDeColor(int color);
// The Catalan name the cell editor lists, "Negre" for index 0; empty outside 0..15.
QString NomDeIndex(int index);

}  // namespace ColorIndex
