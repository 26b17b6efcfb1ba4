// The table between this program's tokens and the format's actions, and the colours.
#include <gtest/gtest.h>

#include "obf/ObfActions.h"

namespace {

TEST(ObfActions, TheTokenThatWouldActGivesTheAction) {
  struct Case {
    const char *specialFunction;
    const char *action;
  };
  const Case cases[] = {
      {"<CASA>", ":home"},
      {"<LLEGIR MISSATGE>", ":speak"},
      {"<ESBORRAR TOT>", ":clear"},
      {"<ESBORRAR ULTIM>", ":backspace"},
      {"<ESBORRAR ÚLTIM>", ":backspace"},
      {"<esborrar ultim>", ":backspace"},  // letter case does not matter to tokens
      // The chain decides: reading the message comes before erasing the last letter...
      {"<ESBORRAR ÚLTIM><LLEGIR MISSATGE>", ":speak"},
      // ...and a token without an action that acts first leaves the cell without one.
      {"<ESCANEIG AUTOMATIC><LLEGIR MISSATGE>", ""},
      {"<ESBORRAR ULTIMA PARAULA>", ""},
      {"<TORNAR PLAFO ANTERIOR>", ""},
      {"<SPACE>", ""},
      {"", ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ObfActions::accioDe(QString::fromUtf8(c.specialFunction)),
              QString::fromUtf8(c.action))
        << c.specialFunction;
}

TEST(ObfActions, EveryActionOfTheTableComesBackAsAToken) {
  for (const ObfActions::Fila &f : ObfActions::taula()) {
    const QString token = ObfActions::tokenDe(QString::fromLatin1(f.action));
    EXPECT_EQ(token, QString::fromUtf16(f.token));
    EXPECT_EQ(ObfActions::accioDe(token), QString::fromLatin1(f.action)) << f.action;
  }
  EXPECT_TRUE(ObfActions::tokenDe(QStringLiteral(":space")).isEmpty());
  EXPECT_TRUE(ObfActions::tokenDe(QStringLiteral("+abc")).isEmpty());
  EXPECT_TRUE(ObfActions::tokenDe(QStringLiteral(":ext_other_thing")).isEmpty());
}

TEST(ObfActions, ColoursBothWays) {
  EXPECT_EQ(ObfActions::colorCss(4227327), QStringLiteral("rgb(255, 128, 64)"));  // "Taronja"
  EXPECT_EQ(ObfActions::colorCss(16711680), QStringLiteral("rgb(0, 0, 255)"));
  EXPECT_EQ(ObfActions::colorCss(0), QStringLiteral("rgb(0, 0, 0)"));

  struct Case {
    const char *css;
    int color;  // -1: not a colour
  };
  const Case cases[] = {
      {"rgb(255, 128, 64)", 4227327},
      {"RGB( 255 ,128,64 )", 4227327},
      {"rgba(255, 128, 64, 0.5)", 4227327},
      {"rgb(100%, 0%, 50%)", 255 + 65536 * 128},
      {"rgb(300, -5, 0)", 255},  // clamped
      {"#ff8040", 4227327},
      {"#FF8040CC", 4227327},
      {"#f84", 255 + 256 * 0x88 + 65536 * 0x44},
      {"white", 0xFFFFFF},
      {"Red", 0x0000FF},
      {"", -1},
      {"rgb(1, 2)", -1},
      {"rgb(a, b, c)", -1},
      {"#12", -1},
      {"#zzzzzz", -1},
      {"hsl(0, 0%, 0%)", -1},
      {"transparentish", -1},
  };
  for (const Case &c : cases) {
    const auto got = ObfActions::colorDeCss(QString::fromUtf8(c.css));
    if (c.color < 0)
      EXPECT_FALSE(got.has_value()) << c.css;
    else
      EXPECT_EQ(got.value_or(-1), c.color) << c.css;
  }
}

}  // namespace
