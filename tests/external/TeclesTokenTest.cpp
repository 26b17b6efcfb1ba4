#include <gtest/gtest.h>

#include "external/TeclesToken.h"
#include "platform/Keysyms.h"

using namespace Keysym;
using TeclesToken::Via;

namespace {

QList<quint32> tecles(const char16_t *sf, Via via = Via::EnviarTeclaOText) {
  const TeclesToken::Fila *fila = TeclesToken::Buscar(QString::fromUtf16(sf), via);
  return fila ? fila->Tecles() : QList<quint32>{};
}

}  // namespace

// Every token of the table and the keys it presses, in press order.
TEST(TeclesToken, EveryTokenPressesItsKeys) {
  struct Cas {
    const char16_t *token;
    QList<quint32> keys;
  };
  const Cas casos[] = {
      {u"<RETURN>", {Return}},
      {u"<F1>", {F(1)}},
      {u"<F10>", {F(10)}},
      {u"<F12>", {F(12)}},
      {u"<SHIFT F6>", {ShiftL, F(6)}},
      {u"<ALT F4>", {AltL, F(4)}},
      {u"<ALT LEFT>", {AltL, Left}},
      {u"<ALT RIGHT>", {AltL, Right}},
      {u"<ALT HOME>", {AltL, Home}},
      {u"<SHIFT TAB>", {ShiftL, Tab}},
      {u"<TAB>", {Tab}},
      {u"<AV.PAG.>", {PageDown}},
      {u"<RE.PAG.>", {PageUp}},
      {u"<HOME>", {Home}},
      {u"<END>", {End}},
      {u"<ESQUERRA>", {Left}},
      {u"<IZQUIERDA>", {Left}},
      {u"<DRETA>", {Right}},
      {u"<DERECHA>", {Right}},
      {u"<PUJA>", {Up}},
      {u"<SUBE>", {Up}},
      {u"<BAIXA>", {Down}},
      {u"<BAJA>", {Down}},
      {u"<FÍ>", {ControlL, End}},
      {u"<FIN>", {ControlL, End}},
      {u"<INICI>", {ControlL, Home}},
      {u"<INICIO>", {ControlL, Home}},
      {u"<ESC>", {Escape}},
      {u"<DELETE>", {Delete}},
      {u"<SPACE>", {Space}},
      {u"<BACKSPACE>", {BackSpace}},
      {u"<CONTROL+C>", {ControlL, 'c'}},
      {u"<CONTROL+V>", {ControlL, 'v'}},
      {u"<CONTROL+Z>", {ControlL, 'z'}},
      {u"<CONTROL+O>", {ControlL, 'o'}},
      {u"<CONTROL+A>", {ControlL, 'a'}},
      {u"<CONTROL+SHIFT+S>", {ControlL, ShiftL, 's'}},
  };
  for (const Cas &c : casos) {
    SCOPED_TRACE(QString::fromUtf16(c.token).toStdString());
    EXPECT_EQ(tecles(c.token), c.keys);
    EXPECT_EQ(tecles(c.token, Via::EnviarTecla), c.keys);
  }
}

TEST(TeclesToken, MatchingFollowsTheTokenRules) {
  // "<TAB>" is not inside "<SHIFT TAB>"; "<F1>" is not inside "<F10>".
  EXPECT_EQ(tecles(u"<SHIFT TAB>"), (QList<quint32>{ShiftL, Tab}));
  EXPECT_EQ(tecles(u"<F10>"), QList<quint32>{F(10)});
  // ASCII letter case is ignored, text around the token too.
  EXPECT_EQ(tecles(u"go <return> now"), QList<quint32>{Return});
  // The first row of the table wins when a cell holds two tokens.
  EXPECT_EQ(tecles(u"<TAB><RETURN>"), QList<quint32>{Return});
  // "<FI>" belongs to the key-only sending.
  EXPECT_TRUE(tecles(u"<FI>").isEmpty());
  EXPECT_EQ(tecles(u"<FI>", Via::EnviarTecla), (QList<quint32>{ControlL, End}));
  // No token, or a blank field.
  EXPECT_TRUE(tecles(u"<SEMPRE VISIBLE>").isEmpty());
  EXPECT_TRUE(tecles(u"").isEmpty());
  EXPECT_TRUE(tecles(u"RETURN").isEmpty());
  // Only "<ALT F4>" is the one that closes a window.
  EXPECT_TRUE(TeclesToken::Buscar(QStringLiteral("<ALT F4>"), Via::EnviarTecla)->tancaLaFinestra);
  EXPECT_FALSE(
      TeclesToken::Buscar(QStringLiteral("<ALT LEFT>"), Via::EnviarTecla)->tancaLaFinestra);
}

TEST(TeclesToken, FixedCombinationsOfTheMessageBar) {
  EXPECT_EQ(TeclesToken::TeclesDe(TeclaExterna::End), QList<quint32>{End});
  EXPECT_EQ(TeclesToken::TeclesDe(TeclaExterna::ShiftHome), (QList<quint32>{ShiftL, Home}));
  EXPECT_EQ(TeclesToken::TeclesDe(TeclaExterna::CtrlInsert), (QList<quint32>{ControlL, Insert}));
  EXPECT_EQ(TeclesToken::TeclesDe(TeclaExterna::ShiftInsert), (QList<quint32>{ShiftL, Insert}));
  EXPECT_EQ(TeclesToken::TeclesDe(TeclaExterna::CtrlHome), (QList<quint32>{ControlL, Home}));
  EXPECT_EQ(TeclesToken::TeclesDe(TeclaExterna::CtrlShiftEnd),
            (QList<quint32>{ControlL, ShiftL, End}));
  EXPECT_EQ(TeclesToken::TeclesDe(TeclaExterna::Delete), QList<quint32>{Delete});
  EXPECT_EQ(TeclesToken::TeclesDe(TeclaExterna::Backspace), QList<quint32>{BackSpace});
  EXPECT_EQ(TeclesToken::TeclesDe(TeclaExterna::ShiftCtrlLeft),
            (QList<quint32>{ShiftL, ControlL, Left}));
}

// The recorder writes Windows virtual-key codes into boards made on either system.
TEST(TeclesToken, VirtualKeyCodes) {
  struct Cas {
    int codi;
    quint32 keysym;
  };
  const Cas casos[] = {
      {0x41, 'a'},    {0x5A, 'z'},      {0x30, '0'},    {0x39, '9'},  {0x0D, Return},
      {0x10, ShiftL}, {0x11, ControlL}, {0x12, AltL},   {0x70, F(1)}, {0x7B, F(12)},
      {0x2E, Delete}, {0x25, Left},     {0x23, End},    {0x60, Kp0},  {0x5B, SuperL},
      {0x1B, Escape}, {0x20, Space},    {0x21, PageUp}, {0xBE, '.'},  {0x09, Tab},
  };
  for (const Cas &c : casos) {
    SCOPED_TRACE(c.codi);
    EXPECT_EQ(TeclesToken::KeysymDeCodiVirtual(c.codi), c.keysym);
    EXPECT_EQ(TeclesToken::CodiVirtualDeKeysym(c.keysym), c.codi);
  }
  // Either Shift, Ctrl or Alt key, a capital letter and AltGr record as Windows does.
  EXPECT_EQ(TeclesToken::CodiVirtualDeKeysym(0xffe2), 0x10);
  EXPECT_EQ(TeclesToken::CodiVirtualDeKeysym(0xffe4), 0x11);
  EXPECT_EQ(TeclesToken::CodiVirtualDeKeysym(0xfe03), 0x12);
  EXPECT_EQ(TeclesToken::CodiVirtualDeKeysym('Q'), 0x51);
  // Codes and keys with no counterpart.
  EXPECT_EQ(TeclesToken::KeysymDeCodiVirtual(0), 0u);
  EXPECT_EQ(TeclesToken::KeysymDeCodiVirtual(0xFF), 0u);
  EXPECT_EQ(TeclesToken::KeysymDeCodiVirtual(-5), 0u);
  EXPECT_EQ(TeclesToken::CodiVirtualDeKeysym(0x010020ac), -1);
}

TEST(Keysym, CharactersNameTheirKeysyms) {
  EXPECT_EQ(DeCaracter(U'a'), 0x61u);
  EXPECT_EQ(DeCaracter(U'À'), 0xc0u);
  EXPECT_EQ(DeCaracter(U'€'), 0x010020acu);
  EXPECT_EQ(DeCaracter(U'😀'), 0x0101f600u);
}
