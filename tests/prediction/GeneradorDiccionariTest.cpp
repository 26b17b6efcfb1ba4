// Generating a word list from a text, and the editor's commands on the list.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "prediction/DiccionariPredictor.h"
#include "prediction/GeneradorDiccionari.h"
#include "prediction/LlistaDiccionari.h"

TEST(GeneradorDiccionari, WordsOncePunctuationAndNumbersOut) {
  struct Case {
    const char *text;
    QStringList words;
  };
  // Words come out lowercased, once each, and sorted. "si" and "sí" stay apart because accents
  // count. Brackets, quotes, tabs and line ends all separate words.
  const Case cases[] = {
      {"Hola hola HOLA", {"hola"}},
      {"Vull (aigua), si us plau! \"Ara\": sí?",
       {"aigua", "ara", "plau", "si", "sí", "us", "vull"}},
      {"¿Què?\tQuè\r\nQUÈ", {"què"}},
      {"[a]{b};c'd", {"a", "b", "c", "d"}},
      // "." stays before an "l": the Catalan "l.l" keeps its word together.
      {"La col.lecció. Fi.", {"col.lecció", "fi", "la"}},
      {"Col.Lecció", {"col.lecció"}},
      // A number after the first word is left out; the very first word is taken as it comes.
      {"tinc 12 anys -3 1e5 +4.5", {"anys", "tinc"}},
      {"12 pomes 12", {"12", "pomes"}},
      {"1e pomes 3e+2 .5", {"1e", "pomes"}},
      {"   ", {}},
      {"", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const GeneradorDiccionari::Resultat r = GeneradorDiccionari::Generar(QString::fromUtf8(c.text));
    EXPECT_FALSE(r.massaParaules);
    EXPECT_EQ(r.paraules, c.words);
  }
}

TEST(GeneradorDiccionari, Numbers) {
  // A number is an optional sign, then digits, then an optional point with optional digits after
  // it, then an optional exponent with digits. A comma, hex, "inf", "nan" or an exponent without
  // digits is not a number.
  for (const char *yes : {"12", "-3", "+7", "1e5", "1E-5", "4.5", "4.", "0.5e2"})
    EXPECT_TRUE(GeneradorDiccionari::EsNumero(QString::fromUtf8(yes))) << yes;
  for (const char *no : {"", "-", "e5", "1e", "1e+", "12a", "1,5", "..", "0x10", "inf", "nan"})
    EXPECT_FALSE(GeneradorDiccionari::EsNumero(QString::fromUtf8(no))) << no;
}

TEST(GeneradorDiccionari, MoreThanTenThousandWordsRefusesTheList) {
  QString text;
  for (int i = 0; i < GeneradorDiccionari::kMaxParaules; ++i) text += QStringLiteral("w%1 ").arg(i);
  const GeneradorDiccionari::Resultat full = GeneradorDiccionari::Generar(text);
  EXPECT_FALSE(full.massaParaules);
  EXPECT_EQ(full.paraules.size(), GeneradorDiccionari::kMaxParaules);
  // "una més" adds two words past the limit, so the whole list is refused and comes back empty.
  const GeneradorDiccionari::Resultat over =
      GeneradorDiccionari::Generar(text + QStringLiteral("una més"));
  EXPECT_TRUE(over.massaParaules);
  EXPECT_TRUE(over.paraules.isEmpty());
}

TEST(LlistaDiccionari, SortIgnoresCase) {
  QStringList lines = {"zebra", "Hola", "abril", "hola", "Casa"};
  // Case is ignored when sorting. "Hola" and "hola" compare equal, and they stay in the order they
  // came.
  LlistaDiccionari::Ordenar(lines);
  EXPECT_EQ(lines, (QStringList{"abril", "Casa", "Hola", "hola", "zebra"}));
}

TEST(LlistaDiccionari, RedundanciesGoAfterSorting) {
  QStringList lines = {"casa", "casament", "casa", "gat", "gat", "gats", "zebra"};
  LlistaDiccionari::Ordenar(lines);
  // An entry goes when it equals the next entry or the next one starts with it. That is why
  // sorting comes first: only then do such neighbours stand side by side. A single entry has no
  // neighbour and stays.
  LlistaDiccionari::TreureRedundancies(lines);
  EXPECT_EQ(lines, (QStringList{"casament", "gats", "zebra"}));
  QStringList one = {"sol"};
  LlistaDiccionari::TreureRedundancies(one);
  EXPECT_EQ(one, QStringList{"sol"});
}

TEST(LlistaDiccionari, RootSearchAndCase) {
  const QStringList lines = {"abril", "casa", "casament", "Cas"};
  // The root search counts case. "cas" first matches "casa" at 1, while "Cas" matches only the
  // last line, at 3.
  EXPECT_EQ(LlistaDiccionari::CercarArrel(lines, QStringLiteral("cas")), 1);
  EXPECT_EQ(LlistaDiccionari::CercarArrel(lines, QStringLiteral("Cas")), 3);
  EXPECT_EQ(LlistaDiccionari::CercarArrel(lines, QStringLiteral("x")), -1);
  QStringList l = {"Àvia", "camió"};
  LlistaDiccionari::Majuscules(l);
  EXPECT_EQ(l, (QStringList{"ÀVIA", "CAMIÓ"}));
  LlistaDiccionari::Minuscules(l);
  EXPECT_EQ(l, (QStringList{"àvia", "camió"}));
}

TEST(LlistaDiccionari, SaveNamesAndBytes) {
  struct Case {
    const char *chosen;
    const char *saved;
  };
  // ".dic" is added only when the file name itself has no extension. A dot in a folder name does
  // not count, and any other extension is kept.
  const Case cases[] = {{"/d/paraules", "/d/paraules.dic"},
                        {"/d/paraules.dic", "/d/paraules.dic"},
                        {"/d/paraules.tx", "/d/paraules.tx"},
                        {"/d/para.ules", "/d/para.ules.dic"},
                        {"/d.x/paraules", "/d.x/paraules.dic"}};
  for (const Case &c : cases)
    EXPECT_EQ(LlistaDiccionari::NomAmbExtensio(QString::fromUtf8(c.chosen)),
              QString::fromUtf8(c.saved));

  // A newline inside an entry becomes a space, so each entry stays one CRLF-ended line after the
  // byte-order mark.
  EXPECT_EQ(LlistaDiccionari::Bytes({"camió|3", "dues\nlínies"}),
            QByteArray("\xEF\xBB\xBF") + QStringLiteral("camió|3\r\ndues línies\r\n").toUtf8());

  // What is saved reads back as it was.
  TestSupport::TempFolder folder;
  const QStringList lines = {"àvia|2", "casa", ""};
  // Saving and reading back keeps the count, the accent and the trailing empty line.
  ASSERT_TRUE(LlistaDiccionari::Desar(folder.path("d.dic"), lines));
  DiccionariPredictor d;
  ASSERT_TRUE(d.Carregar(folder.path("d.dic")));
  EXPECT_EQ(d.Linies(), lines);
  // A folder that cannot be written leaves nothing behind and says so.
  EXPECT_FALSE(LlistaDiccionari::Desar(folder.path("absent/d.dic"), lines));
}
