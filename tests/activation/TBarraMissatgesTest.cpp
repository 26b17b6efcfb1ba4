/*
 * Checks the message bar `TBarraMissatges`, which shows the chosen symbols in row 0 of a board and
 * also keeps a text with a cursor. The tests cover placing and erasing symbols, the slot limit,
 * parsing the typed slot count, dead-key accents, word, letter and line editing, and which buttons
 * are enabled. Each test builds a fresh `Barra`, so no state carries between tests; signals are
 * checked with `QSignalSpy`.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "activation/TBarraMissatges.h"

namespace {

// Sets a caption, a read text and a frame colour, so tests can check that all three are copied
// into the slot.
TCasella cel(const QString &caption, const QString &read = QString()) {
  TCasella c;
  c.Caption = caption;
  c.Read = read;
  c.FrameCellColor = 0x0000FF;
  return c;
}

// `plafo` is declared before `barra`, so the board already exists and is reset when the bar is
// constructed on it.
struct Barra {
  Barra() { plafo.reiniciar(); }
  TPlafo plafo;
  TBarraMissatges barra{plafo};
};

// The first symbol lands in column 1 of row 0, not column 0. The bar keeps the source cell (2, 3),
// and the signal carries slot, column and row.
TEST(TBarraMissatges, SlotsAreRowZeroOfTheBoard) {
  Barra b;
  QSignalSpy added(&b.barra, &TBarraMissatges::fitxaAfegida);
  EXPECT_TRUE(b.barra.AfegirFitxa(cel("Vull", "vull"), 2, 3));
  EXPECT_EQ(b.barra.NumFitxes(), 1);
  EXPECT_EQ(b.plafo.casella(1, 0).Caption, "Vull");
  EXPECT_EQ(b.plafo.casella(1, 0).Read, "vull");
  EXPECT_EQ(b.plafo.casella(1, 0).FrameCellColor, 0x0000FF);
  EXPECT_EQ(b.barra.OrigenFitxa(1), QPoint(2, 3));
  ASSERT_EQ(added.size(), 1);
  EXPECT_EQ(added.at(0), QList<QVariant>({1, 2, 3}));
}

// With the default of six slots, the seventh add is refused, and column 7 of row 0 stays empty.
TEST(TBarraMissatges, TheSeventhCellDoesNotFitSixSlots) {
  Barra b;
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(b.barra.AfegirFitxa(cel(QString::number(i)), i, 1));
  EXPECT_TRUE(b.barra.Plena());
  EXPECT_FALSE(b.barra.AfegirFitxa(cel("7"), 1, 2));
  EXPECT_EQ(b.barra.NumFitxes(), 6);
  EXPECT_TRUE(b.plafo.casella(7, 0).Caption.isEmpty());
}

// Erasing on an empty bar returns false.
TEST(TBarraMissatges, ErasingTheLastSymbolTwice) {
  Barra b;
  b.barra.AfegirFitxa(cel("Hola", "hola"), 1, 1);
  EXPECT_TRUE(b.barra.EsborrarUltimaFitxa());
  EXPECT_FALSE(b.barra.EsborrarUltimaFitxa());
  EXPECT_EQ(b.barra.NumFitxes(), 0);
  // The caption goes; the text to read stays until the slot is used again.
  EXPECT_TRUE(b.plafo.casella(1, 0).Caption.isEmpty());
  EXPECT_EQ(b.plafo.casella(1, 0).Read, "hola");
}

// Unlike erasing the last symbol, clearing the bar empties the caption, read text and picture of
// each used slot as well as the text, and emits `barraBuidada` once.
TEST(TBarraMissatges, ErasingEverything) {
  Barra b;
  b.barra.AfegirFitxa(cel("Hola", "hola"), 1, 1);
  b.plafo.casella(1, 0).Picture = QStringLiteral("x.png");
  b.barra.AfegirText(QStringLiteral("Hola"));
  QSignalSpy emptied(&b.barra, &TBarraMissatges::barraBuidada);
  b.barra.EsborrarBarraMissatges();
  EXPECT_EQ(b.barra.NumFitxes(), 0);
  EXPECT_TRUE(b.barra.Text().isEmpty());
  const TCasella &slot = b.plafo.casella(1, 0);
  EXPECT_TRUE(slot.Caption.isEmpty() && slot.Read.isEmpty() && slot.Picture.isEmpty());
  EXPECT_EQ(emptied.size(), 1);
}

// Only trimmed whole numbers from 1 to 21 are taken; anything else shows and sets 6. The signal
// fires three times because only 21, 8 and 1 change the value; the repeated 6s do not.
TEST(TBarraMissatges, NumberOfSlotsFromTheField) {
  Barra b;
  QSignalSpy changed(&b.barra, &TBarraMissatges::maxFitxesCanviat);
  const struct {
    const char *typed;
    const char *shown;
    int max;
  } casos[] = {{"0", "6", 6},  {"22", "6", 6},   {"sis", "6", 6}, {"", "6", 6},
               {"-3", "6", 6}, {"21", "21", 21}, {" 8 ", "8", 8}, {"1", "1", 1}};
  for (const auto &cas : casos) {
    EXPECT_EQ(b.barra.CanviarMaxFitxes(QString::fromUtf8(cas.typed)), cas.shown) << cas.typed;
    EXPECT_EQ(b.barra.MaxFitxes(), cas.max) << cas.typed;
  }
  EXPECT_EQ(changed.size(), 3);
}

// Lowering the maximum below the slots in use keeps all five symbols but refuses new ones.
TEST(TBarraMissatges, SlotsInUseAboveAReducedMaximumStay) {
  Barra b;
  for (int i = 1; i <= 5; ++i) b.barra.AfegirFitxa(cel(QString::number(i)), i, 1);
  b.barra.CanviarMaxFitxes(QStringLiteral("3"));
  EXPECT_EQ(b.barra.NumFitxes(), 5);
  EXPECT_EQ(b.plafo.casella(5, 0).Caption, "5");
  EXPECT_FALSE(b.barra.AfegirFitxa(cel("6"), 1, 1));
}

// An accent followed by a letter it can combine with becomes one character. Before any other text,
// the accent is written as typed. A second "^" leaves "^" pending, and a different second accent
// replaces the first ("´", "`", "a" gives "à"). The cursor always ends at the end of the text.
TEST(TBarraMissatges, DeadKeyAccents) {
  const struct {
    QStringList chosen;
    const char *text;
    const char *pending;
  } casos[] = {
      {{"\u00B4", "a"}, "á", ""},      {{"`", "E"}, "È", ""},
      {{"\u00A8", "u"}, "ü", ""},      {{"^", "o"}, "ô", ""},
      {{"\u00B4", "b"}, "´b", ""},     {{"\u00B4", "Hola"}, "´Hola", ""},
      {{"^", "^"}, "", "^"},           {{"^", "^", "i"}, "î", ""},
      {{"\u00B4", "`", "a"}, "à", ""}, {{"Bon", " ", "dia"}, "Bon dia", ""},
  };
  for (const auto &cas : casos) {
    Barra b;
    for (const QString &t : cas.chosen) b.barra.AfegirText(t);
    EXPECT_EQ(b.barra.Text(), QString::fromUtf8(cas.text)) << cas.chosen.join('|').toStdString();
    EXPECT_EQ(b.barra.AccentPendent(), QString::fromUtf8(cas.pending));
    EXPECT_EQ(b.barra.PosicioCursor(), b.barra.Text().size());
  }
}

// The last word includes its trailing spaces, and erasing it leaves the earlier spacing alone:
// "Hola  món bonic  " becomes "Hola  món ". On empty text, both erasers return false.
TEST(TBarraMissatges, EditingTheText) {
  Barra b;
  b.barra.setText(QStringLiteral("Hola  món bonic  "), 0);
  EXPECT_EQ(b.barra.UltimaParaula(), "bonic  ");
  EXPECT_TRUE(b.barra.EsborrarUltimaParaula());
  EXPECT_EQ(b.barra.Text(), "Hola  món ");
  EXPECT_TRUE(b.barra.EsborrarUltimaParaula());
  EXPECT_TRUE(b.barra.EsborrarUltimaParaula());
  EXPECT_EQ(b.barra.Text(), "");
  EXPECT_FALSE(b.barra.EsborrarUltimaParaula());
  EXPECT_FALSE(b.barra.EsborrarUltimaLletra());

  // A character outside the basic plane goes as a whole.
  b.barra.setText(QStringLiteral("ok\U0001F600"), 0);
  EXPECT_TRUE(b.barra.EsborrarUltimaLletra());
  EXPECT_EQ(b.barra.Text(), "ok");
}

// Both "\r\n" and "\n" end a line. Cursor 5 falls in "dos", which starts at index 3, and an index
// past the end maps to the last line. Replacing a line keeps the separators and moves the cursor
// to the end.
TEST(TBarraMissatges, Lines) {
  Barra b;
  b.barra.setText(QStringLiteral("u\r\ndos\ntres"), 5);
  EXPECT_EQ(b.barra.LiniaDelCursor(), "dos");
  EXPECT_EQ(b.barra.LiniaDeIndex(65535), 2);
  EXPECT_EQ(b.barra.LiniaDeIndex(0), 0);
  EXPECT_EQ(b.barra.Linia(0), "u");
  b.barra.SubstituirLinia(0, QStringLiteral("1"));
  EXPECT_EQ(b.barra.Text(), "1\r\ndos\ntres");
  b.barra.SubstituirLinia(2, QStringLiteral("3"));
  EXPECT_EQ(b.barra.Text(), "1\r\ndos\n3");
  EXPECT_EQ(b.barra.PosicioCursor(), b.barra.Text().size());
}

// On an empty bar, erase-last is off and erase-last-word is on. `HabilitarComandes(false)` enables
// erase and print but not reading, and `true` enables reading too. `setDesactivat` keeps a button
// off even after a later `HabilitarComandes(true)`.
TEST(TBarraMissatges, CommandsFollowContentAndTheDisableOptions) {
  using B = TBarraMissatges::Boto;
  Barra b;
  EXPECT_FALSE(b.barra.Habilitat(B::EsborraUltim));
  EXPECT_TRUE(b.barra.Habilitat(B::EsborrarUltimaParaula));
  b.barra.HabilitarComandes(false);
  EXPECT_TRUE(b.barra.Habilitat(B::EsborraUltim));
  EXPECT_TRUE(b.barra.Habilitat(B::Imprimir));
  EXPECT_FALSE(b.barra.Habilitat(B::Llegir));  // no sound device
  b.barra.HabilitarComandes(true);
  EXPECT_TRUE(b.barra.Habilitat(B::Llegir));
  EXPECT_TRUE(b.barra.Habilitat(B::MenuLlegirMissatge));

  b.barra.setDesactivat(B::EsborraUltim, true);
  b.barra.HabilitarComandes(true);
  EXPECT_FALSE(b.barra.Habilitat(B::EsborraUltim));
  b.barra.setDesactivat(B::EsborraUltim, false);
  EXPECT_TRUE(b.barra.Habilitat(B::EsborraUltim));
}

// Each `setModeText` call emits `modeTextCanviat`, three in all. In text mode, reading is enabled
// only once the text itself has content.
TEST(TBarraMissatges, SwitchingModeEnablesWhenTheShownStoreHasContent) {
  using B = TBarraMissatges::Boto;
  Barra b;
  QSignalSpy mode(&b.barra, &TBarraMissatges::modeTextCanviat);
  b.barra.setModeText(true, true);
  EXPECT_FALSE(b.barra.Habilitat(B::Llegir));
  b.barra.setModeText(false, true);
  b.barra.setText(QStringLiteral("abc"), 3);
  b.barra.setModeText(true, true);
  EXPECT_TRUE(b.barra.Habilitat(B::Llegir));
  EXPECT_EQ(mode.size(), 3);
}

}  // namespace
