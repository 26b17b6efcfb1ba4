/*
 * Checks that the message font round-trips through its own "Font Missatge" section of the
 * configuration file. A file with nothing stored gives no font. After Desar, a fresh open sees the
 * flags as "SÍ" or "NO" and the height as signed text, and Llegir returns an equal font.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "activation/FontMissatge.h"
#include "base/FitxerConfiguracio.h"

namespace {

TEST(FontMissatge, StoredInItsOwnSection) {
  TestSupport::TempFolder folder;
  FitxerConfiguracio config;
  config.Obrir(folder.path("vostrimal.ini"));
  EXPECT_FALSE(FontMissatge::Llegir(config).has_value());

  CellFont font;
  font.charset = 1;
  font.color = 255;
  font.height = -27;
  font.name = QStringLiteral("DejaVu Sans");
  font.size = 20;
  font.bold = true;
  font.strikeOut = true;
  FontMissatge::Desar(config, font);

  FitxerConfiguracio reread;
  reread.Obrir(folder.path("vostrimal.ini"));
  EXPECT_EQ(reread.Llegir("Font Missatge", "HiHaFontMissatge", ""), "SÍ");
  EXPECT_EQ(reread.Llegir("Font Missatge", "Negreta", ""), "SÍ");
  EXPECT_EQ(reread.Llegir("Font Missatge", "Itàlica", ""), "NO");
  EXPECT_EQ(reread.Llegir("Font Missatge", "Height", ""), "-27");
  EXPECT_EQ(FontMissatge::Llegir(reread), font);
}

}  // namespace
