/*
 * Tests the display-option rules: every option item has its own name and field and is a tick item
 * of the main menu. The tests also check how despresDeCommutar reacts after a tick has been
 * switched. It corrects the other ticks that cannot hold together, quality, opaque pictures and
 * cell colour like the frame, and reports whether the board, the pictures, the layout or the
 * pointer need updating.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "display/ReglesOpcions.h"
#include "menus/MenuItemTable.h"

namespace {

using O = OpcioVisualitzacio;

// Names are checked through set insertion; fields, which are pointers to members, by counting
// earlier ones. item(opcio) must give back the same entry.
TEST(ReglesOpcions, EveryItemHasItsOwnNameAndOption) {
  std::set<std::string> names;
  std::vector<bool OpcionsVisualitzacio::*> fields;
  for (const ItemOpcio &item : ReglesOpcions::items()) {
    EXPECT_TRUE(names.insert(item.nom).second) << item.nom;
    EXPECT_EQ(std::count(fields.begin(), fields.end(), item.camp), 0) << item.nom;
    fields.push_back(item.camp);
    EXPECT_EQ(ReglesOpcions::item(item.opcio).nom, item.nom);
  }
}

// ASSERT stops at the first name missing from the menu table, so the next line never reads a null
// item.
TEST(ReglesOpcions, EveryItemIsATickItemOfTheMainMenu) {
  for (const ItemOpcio &item : ReglesOpcions::items()) {
    const MenuItemTable::Item *menu = MenuItemTable::find(item.nom);
    ASSERT_NE(menu, nullptr) << item.nom;
    EXPECT_EQ(menu->kind, MenuItemTable::Kind::Check) << item.nom;
  }
}

// Each case: the option just switched, the state after the switch, and what must follow.
struct Case {
  const char *name;
  O opcio;
  OpcionsVisualitzacio before;  // already holds the switched tick
  bool quality, opaque, cellLikeFrame;
  bool reload, pictures, layout;
};

// Only the three ticks that exclude each other are set; every other option keeps its default.
OpcionsVisualitzacio state(bool quality, bool opaque, bool cellLikeFrame) {
  OpcionsVisualitzacio o;
  o.BMPiPNGMesQualitat = quality;
  o.ColorFonsDibuixosNoTransparent = opaque;
  o.ColorFonsCasellaMateixQueElMarc = cellLikeFrame;
  return o;
}

// Quality on forces opaque pictures and turns the cell colour off. Turning on the cell colour, or
// making pictures transparent, turns quality off. The board reloads when quality is switched, and
// when another tick turns quality off; otherwise only the pictures or the layout are redone.
TEST(ReglesOpcions, QualityTransparencyAndCellColourExcludeEachOther) {
  const Case cases[] = {
      // Quality ticked while pictures are transparent: they become opaque; reload.
      {"quality on, transparent", O::BMPiPNGMesQualitat, state(true, false, false), true, true,
       false, true, true, true},
      // Quality ticked: the cell background goes back to the background colour.
      {"quality on, cell colour", O::BMPiPNGMesQualitat, state(true, true, true), true, true, false,
       true, false, true},
      {"quality off", O::BMPiPNGMesQualitat, state(false, true, false), false, true, false, true,
       false, true},
      // Cell colour ticked while quality is on: quality goes off; reload.
      {"cell colour on, quality", O::ColorFonsCasellaMateixQueElMarc, state(true, true, true),
       false, true, true, true, false, true},
      {"cell colour on", O::ColorFonsCasellaMateixQueElMarc, state(false, true, true), false, true,
       true, false, false, true},
      {"cell colour off", O::ColorFonsCasellaMateixQueElMarc, state(true, true, false), true, true,
       false, false, false, true},
      // Pictures made transparent while quality is on: quality goes off; reload.
      {"transparent, quality", O::ColorFonsDibuixosNoTransparent, state(true, false, false), false,
       false, false, true, true, true},
      {"transparent", O::ColorFonsDibuixosNoTransparent, state(false, false, false), false, false,
       false, false, true, true},
      {"opaque", O::ColorFonsDibuixosNoTransparent, state(false, true, false), false, true, false,
       false, true, true},
      {"jpeg speed", O::AccelerarCarregaJpeg, state(true, true, false), true, true, false, false,
       false, false},
      {"proportion", O::ImatgeProporcional, state(true, true, false), true, true, false, false,
       false, true},
  };
  // The rule changes o in place, so each case works on its own copy of before.
  for (const Case &c : cases) {
    OpcionsVisualitzacio o = c.before;
    const EfecteOpcio e = ReglesOpcions::despresDeCommutar(c.opcio, o);
    EXPECT_EQ(o.BMPiPNGMesQualitat, c.quality) << c.name;
    EXPECT_EQ(o.ColorFonsDibuixosNoTransparent, c.opaque) << c.name;
    EXPECT_EQ(o.ColorFonsCasellaMateixQueElMarc, c.cellLikeFrame) << c.name;
    EXPECT_EQ(e.recarregarPlafo, c.reload) << c.name;
    EXPECT_EQ(e.recarregarImatges, c.pictures) << c.name;
    EXPECT_EQ(e.layout, c.layout) << c.name;
  }
}

// The pointer option needs no layout and no reload, only the cursor updated.
TEST(ReglesOpcions, TheCursorOptionOnlyChangesThePointer) {
  OpcionsVisualitzacio o;
  o.TreureElCursor = true;
  const EfecteOpcio e = ReglesOpcions::despresDeCommutar(O::TreureElCursor, o);
  EXPECT_TRUE(e.cursor);
  EXPECT_FALSE(e.layout);
  EXPECT_FALSE(e.recarregarPlafo);
}

}  // namespace
