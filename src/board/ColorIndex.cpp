/*
 * Maps frame-colour indexes to colour values and names through one sixteen-entry table. Index 0 is
 * black, so a colour absent from the table and black both give index 0.
 */
#include "board/ColorIndex.h"

#include <array>

namespace ColorIndex {
namespace {

struct Entry {
  const char16_t *name;
  int color;
};

constexpr std::array<Entry, kCount> kTable = {{
    {u"Negre", 0},
    {u"Lila", 16711935},
    {u"Groc", 65535},
    {u"Verd", 65280},
    {u"Taronja", 4227327},
    {u"Blau", 16711680},
    {u"Blanc", 16777215},
    {u"Vermell", 255},
    {u"Morat", 8388736},
    {u"Marró", 1262987},
    {u"Gris", 10526880},
    {u"Beig", 9879250},
    {u"Granate", 3080345},
    {u"Blau cel", 15391130},
    {u"Verd aigua", 12384725},
    {u"Verd fosc", 5091619},
}};

}  // namespace

int ColorDeIndex(int index) {
  // Index 0 is refused here as well, so 0, out of range and black all give the value 0.
  if (index < 1 || index >= kCount) return 0;
  return kTable[index].color;
}

int IndexDeColor(int color) {
  // The first entry with that value wins.
  for (int i = 0; i < kCount; ++i)
    if (kTable[i].color == color) return i;
  return 0;
}

QString NomDeIndex(int index) {
  if (index < 0 || index >= kCount) return {};
  return QString::fromUtf16(kTable[index].name);
}

}  // namespace ColorIndex
