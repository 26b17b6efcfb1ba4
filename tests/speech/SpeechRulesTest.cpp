// The rules of speaking that need no engine: the speed mapping, the text changes, the voice
// list's order and ranges, the sound-file names, and the pronunciation exceptions.

#include <gtest/gtest.h>

#include <QDir>

#include "TestSupport.h"
#include "base/FitxerConfiguracio.h"
#include "speech/DiccionariExcepcions.h"
#include "speech/LlistaDeVeus.h"
#include "speech/ReglesDeVeu.h"
#include "speech/ReproduccioSo.h"
#include "speech/engines/EspeakVoices.h"

using namespace Qt::StringLiterals;

namespace {

using TestSupport::TempFolder;
using Tipus = LlistaDeVeus::Tipus;

// Below 0 each step is worth 10 and above 0 each is worth 15, for example 3 gives 100 + 45 = 145.
// -10 and -9 both give 10.
TEST(ReglesDeVeu, UpcTvSpeedForEachPositionOfTheSpeedBar) {
  const struct {
    int posicio;
    int velocitat;
  } cases[] = {{-10, 10}, {-9, 10}, {-5, 50}, {-1, 90}, {0, 100},
               {1, 115},  {3, 145}, {5, 175}, {10, 250}};
  for (const auto &c : cases)
    EXPECT_EQ(ReglesDeVeu::VelocitatUpcTv(c.posicio), c.velocitat) << c.posicio;
}

// Letters are lower-cased, accented ones included, and each CR LF pair becomes a single blank.
TEST(ReglesDeVeu, AnUtteranceLosesItsLineBreaksAndCapitals) {
  EXPECT_EQ(ReglesDeVeu::PrepararText(QStringLiteral("Bon DIA\r\nÀVIA")),
            QStringLiteral("bon dia àvia"));
  // Only CR LF pairs are line breaks here.
  EXPECT_EQ(ReglesDeVeu::PrepararText(QStringLiteral("A\rB")), QStringLiteral("a\rb"));
}

// An unknown or empty name gives "es". Galician falls back to Portuguese, while Catalan has no
// fallback, so an empty string is returned.
TEST(ReglesDeVeu, SpeechLanguageOfEachInterfaceLanguage) {
  const struct {
    const char16_t *llengua;
    const char *language;
  } cases[] = {{u"Català", "ca"},     {u"Castellano", "es"}, {u"Euskera", "eu"},
               {u"Galego", "gl"},     {u"Portugues", "pt"},  {u"English", "en-gb"},
               {u"Frances", "fr-fr"}, {u"NO", "es"},         {u"", "es"}};
  for (const auto &c : cases)
    EXPECT_EQ(ReglesDeVeu::LlenguaDeParla(QString::fromUtf16(c.llengua)),
              QLatin1String(c.language));
  EXPECT_EQ(ReglesDeVeu::LlenguaDeReserva(QStringLiteral("gl")), QStringLiteral("pt"));
  EXPECT_TRUE(ReglesDeVeu::LlenguaDeReserva(QStringLiteral("ca")).isEmpty());
}

// Omplir(msp, sapi, upcTv, euskera) lists the groups in order: MSP, SAPI with the "SAPI - "
// prefix, the four fixed UPCTV entries, then Basque. Indexes are read by range, so 6 is the fourth
// UPCTV entry (in-group 3). Basque has no in-group index, and anything out of range gives Cap with
// -1.
TEST(LlistaDeVeus, GroupsInOrderAndIndexesReadByRanges) {
  LlistaDeVeus llista;
  llista.Omplir({QStringLiteral("eSpeak NG - Catalan"), QStringLiteral("eSpeak NG - Basque")},
                {QStringLiteral("Spanish (es)")}, true, true);
  const QStringList expected = {
      QStringLiteral("eSpeak NG - Catalan"),     QStringLiteral("eSpeak NG - Basque"),
      QStringLiteral("SAPI - Spanish (es)"),     QStringLiteral("UPCTV - Home - Català"),
      QStringLiteral("UPCTV - Dona - Català"),   QStringLiteral("UPCTV - Hombre - Español"),
      QStringLiteral("UPCTV - Mujer - Español"), QStringLiteral("Euskera - AhoTTS")};
  EXPECT_EQ(llista.Entrades(), expected);
  EXPECT_EQ(llista.NumMsp(), 2);
  EXPECT_EQ(llista.NumSapi(), 1);
  const struct {
    int index;
    Tipus tipus;
    int dinsDelGrup;
  } cases[] = {{-1, Tipus::Cap, -1},    {0, Tipus::Msp, 0},   {1, Tipus::Msp, 1},
               {2, Tipus::Sapi, 0},     {3, Tipus::UpcTv, 0}, {6, Tipus::UpcTv, 3},
               {7, Tipus::Euskera, -1}, {8, Tipus::Cap, -1}};
  for (const auto &c : cases) {
    EXPECT_EQ(llista.TipusDe(c.index), c.tipus) << c.index;
    EXPECT_EQ(llista.IndexDinsDelGrup(c.index), c.dinsDelGrup) << c.index;
  }
}

// The Basque entry is added even when upcTv is false. Filling with nothing gives zero entries.
TEST(LlistaDeVeus, TheBasqueEntryIsKnownByItsTextEvenWithoutUpcTv) {
  LlistaDeVeus llista;
  llista.Omplir({QStringLiteral("eSpeak NG - Catalan")}, {}, false, true);
  EXPECT_EQ(llista.Count(), 2);
  EXPECT_EQ(llista.TipusDe(1), Tipus::Euskera);
  llista.Omplir({}, {}, false, false);
  EXPECT_EQ(llista.Count(), 0);
  EXPECT_EQ(llista.TipusDe(0), Tipus::Cap);
}

// Basque has no stored text, so applying it leaves the tool file's earlier kind in place.
TEST(LlistaDeVeus, KindsAsTheToolFileStoresThem) {
  EXPECT_EQ(LlistaDeVeus::TextTipus(Tipus::Msp), QStringLiteral("MSP"));
  EXPECT_EQ(LlistaDeVeus::TextTipus(Tipus::Sapi), QStringLiteral("SAPI"));
  EXPECT_EQ(LlistaDeVeus::TextTipus(Tipus::UpcTv), QStringLiteral("UPCTV"));
  EXPECT_TRUE(LlistaDeVeus::TextTipus(Tipus::Euskera).isEmpty());
}

// IndexDe searches only the range of the group given. GrupDeNom undoes NomGrup and is
// case-sensitive, so "sapi" gives Cap.
TEST(LlistaDeVeus, AnEntryIsFoundOnlyInItsOwnGroup) {
  LlistaDeVeus llista;
  llista.Omplir({u"eSpeak NG - Catalan"_s}, {u"Catalan (ca)"_s, u"Basque (eu)"_s}, true, true);
  EXPECT_EQ(llista.IndexDe(Tipus::Sapi, u"SAPI - Basque (eu)"_s), 2);
  EXPECT_EQ(llista.IndexDe(Tipus::Msp, u"SAPI - Basque (eu)"_s), -1);
  EXPECT_EQ(llista.IndexDe(Tipus::UpcTv, u"UPCTV - Mujer - Español"_s), 6);
  EXPECT_EQ(llista.IndexDe(Tipus::Euskera, u"Euskera - AhoTTS"_s), 7);
  EXPECT_EQ(llista.IndexDe(Tipus::Cap, u"eSpeak NG - Catalan"_s), -1);
  for (const Tipus tipus : {Tipus::Msp, Tipus::Sapi, Tipus::UpcTv, Tipus::Euskera})
    EXPECT_EQ(LlistaDeVeus::GrupDeNom(LlistaDeVeus::NomGrup(tipus)), tipus);
  EXPECT_EQ(LlistaDeVeus::GrupDeNom(u""_s), Tipus::Cap);
  EXPECT_EQ(LlistaDeVeus::GrupDeNom(u"sapi"_s), Tipus::Cap);
}

// listingOrder returns a permutation of the indexes. The exact language comes first, then other
// voices of that base language, then the fallback's voices, then the rest in eSpeak NG's order.
// For "es" that gives 4, then 5 (es-419), then 0; for "gl" it gives 11 (gl-x), then 9 and 10
// (Portuguese).
TEST(EspeakVoices, TheInterfaceLanguagesVoicesAreListedFirst) {
  // Languages as eSpeak NG orders its voices.
  const QStringList languages = {u"af"_s,    u"ca"_s,     u"en-gb"_s, u"en-us"_s,
                                 u"es"_s,    u"es-419"_s, u"eu"_s,    u"fr-be"_s,
                                 u"fr-fr"_s, u"pt"_s,     u"pt-br"_s, u"gl-x"_s};
  const struct {
    const char *language;
    const char *fallback;
    std::vector<int> first;  // the indexes that come first, in order
  } cases[] = {
      {"ca", "", {1, 0, 2}},
      {"es", "", {4, 5, 0}},
      {"en-gb", "", {2, 3, 0}},
      {"fr-fr", "", {8, 7, 0}},
      // Galician: eSpeak NG's own Galician-like voice first, then the Portuguese fallback.
      {"gl", "pt", {11, 9, 10, 0}},
      // A language with no voice at all keeps eSpeak NG's order.
      {"xx", "", {0, 1, 2}},
  };
  for (const auto &c : cases) {
    const std::vector<int> order = EspeakVoices::listingOrder(
        languages, QString::fromLatin1(c.language), QString::fromLatin1(c.fallback));
    ASSERT_EQ(order.size(), static_cast<std::size_t>(languages.size())) << c.language;
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + static_cast<long>(c.first.size())),
              c.first)
        << c.language;
    // Every voice once.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], static_cast<int>(i));
  }
}

// Only the last four characters count, in any letter case. So ".wav" qualifies, "wav" is too
// short, and a trailing blank or "wave" fails.
TEST(ReproduccioSo, SoundFileNamesByTheirLastFourCharacters) {
  const struct {
    const char *text;
    bool wav;
    bool mp3;
  } cases[] = {{"hola.wav", true, false},   {"HOLA.WAV", true, false}, {"x.Wav", true, false},
               {".wav", true, false},       {"wav", false, false},     {"so.mp3", false, true},
               {"SO.MP3", false, true},     {"mp3", false, false},     {"hola.wav ", false, false},
               {"hola.wave", false, false}, {"", false, false}};
  for (const auto &c : cases) {
    EXPECT_EQ(ReproduccioSo::EsWav(QLatin1String(c.text)), c.wav) << c.text;
    EXPECT_EQ(ReproduccioSo::EsMp3(QLatin1String(c.text)), c.mp3) << c.text;
  }
}

// A line splits at its first blank if it has one, otherwise at its first comma, otherwise at a
// semicolon or tab. The results "a;b,c" and "a\tb,c" show that a comma wins over either. An empty
// word or an empty replacement gives nullopt.
TEST(DiccionariExcepcions, EachLineSplitsAtItsSeparator) {
  using P = DiccionariExcepcions::Parella;
  const struct {
    const char16_t *line;
    std::optional<P> pair;
  } cases[] = {
      // A blank first; the replacement loses its own blanks.
      {u"UPC u pe ce", P{u"UPC"_s, u"upece"_s}},
      // No blank: the first comma, even with a semicolon or a tab earlier.
      {u"a;b,c", P{u"a;b"_s, u"c"_s}},
      {u"a\tb,c", P{u"a\tb"_s, u"c"_s}},
      {u"xat;txat", P{u"xat"_s, u"txat"_s}},
      {u"ONCE\tonze", P{u"ONCE"_s, u"onze"_s}},
      {u"  Girona   Jirona ", std::nullopt},  // the first blank leaves the word empty
      {u"nomesunaparaula", std::nullopt},
      {u",buit", std::nullopt},
      {u"buida,", std::nullopt},
      {u"", std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DiccionariExcepcions::LlegirLinia(QString::fromUtf16(c.line)), c.pair)
        << QString::fromUtf16(c.line).toStdString();
}

// Matches are whole words only, with ASCII case folded. A comma, period or semicolon ends a word,
// but a hyphen or other letters do not, so "upc-ncp" and "cupc" are left alone.
TEST(DiccionariExcepcions, WholeWordsOnlyAsciiCaseIgnored) {
  using P = DiccionariExcepcions::Parella;
  const std::vector<P> pairs = {{u"UPC"_s, u"upece"_s}, {u"Pèrez"_s, u"Peres"_s}};
  const struct {
    const char16_t *text;
    const char16_t *result;
  } cases[] = {
      {u"upc", u"upece"},
      {u"la upc, la UPC. la Upc; la uPc", u"la upece, la upece. la upece; la upece"},
      {u"upc upc", u"upece upece"},
      {u"upcs i la cupc", u"upcs i la cupc"},
      {u"la upc-ncp", u"la upc-ncp"},
      // Upper-case accented letters are not folded: "PÈREZ" is not "Pèrez".
      {u"senyor PÈREZ i senyor pèrez", u"senyor PÈREZ i senyor Peres"},
      // The rest of the text keeps its letter case.
      {u"Hola UPC Adéu", u"Hola upece Adéu"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DiccionariExcepcions::Aplicar(QString::fromUtf16(c.text), pairs),
              QString::fromUtf16(c.result));
}

// Each pair runs on the result of the one before it. Text a replacement puts in is not searched
// again, so "na" to "na.na" does not loop.
TEST(DiccionariExcepcions, PairsApplyInOrderAndAReplacementHoldingItsWordEnds) {
  // The second pair works on the result of the first.
  EXPECT_EQ(DiccionariExcepcions::Aplicar(u"a b"_s, {{u"a"_s, u"b"_s}, {u"b"_s, u"c"_s}}),
            u"c c"_s);
  // "na" -> "na.na" holds "na" as a whole word again: it is not replaced again.
  EXPECT_EQ(DiccionariExcepcions::Aplicar(u"na i na"_s, {{u"na"_s, u"na.na"_s}}),
            u"na.na i na.na"_s);
  EXPECT_EQ(DiccionariExcepcions::Aplicar(u"na"_s, {{u"NA"_s, u"na,na;na"_s}}), u"na,na;na"_s);
}

class DiccionariExcepcionsFitxer : public ::testing::Test {
 protected:
  void SetUp() override { config.Obrir(folder.path(QStringLiteral("vostrimal.ini"))); }
  QString clau(const char *key) {
    return config.Llegir(QStringLiteral("FormDiccionariExcepcions"), QLatin1String(key),
                         QStringLiteral("<none>"));
  }
  TempFolder folder;
  FitxerConfiguracio config;
};

// UTF-8 with a BOM, UTF-16LE and Windows-1252 files all decode to the same kind of pairs. A
// successful load writes "SI" and the file's path.
TEST_F(DiccionariExcepcionsFitxer, ReadsEachEncodingAndPutsTheListInForce) {
  const struct {
    const char *fixture;
    std::vector<DiccionariExcepcions::Parella> pairs;
  } cases[] = {
      {"excepcions-utf8-bom.txt",
       {{u"UPC"_s, u"upece"_s},
        {u"Josep"_s, u"Jusep;x"_s},
        {u"xat"_s, u"txat"_s},
        {u"ONCE"_s, u"onze"_s},
        {u"sense"_s, u"separador"_s},
        {u"Lleida"_s, u"Lèida"_s}}},
      {"excepcions-utf16le.txt", {{u"Girona"_s, u"Jirona"_s}, {u"Pèrez"_s, u"Peres"_s}}},
      {"excepcions-1252.txt", {{u"Pèrez"_s, u"Peres"_s}, {u"Müller"_s, u"Miler"_s}}},
  };
  for (const auto &c : cases) {
    const QString path = folder.copyFixture(QStringLiteral("speech/") + QLatin1String(c.fixture));
    DiccionariExcepcions excepcions(config);
    excepcions.CarregarDiccionari(path);
    EXPECT_EQ(excepcions.Parelles(), c.pairs) << c.fixture;
    EXPECT_TRUE(excepcions.HiHaDiccionariExcepcions());
    EXPECT_EQ(clau("HiHaDiccionariExcepcions"), QStringLiteral("SI"));
    EXPECT_EQ(clau("NomFitxerDiccionariExcepcions"), path);
  }
}

// A file with no pairs replaces the list loaded before it. The list is left empty and off, and the
// ini gets "NO" with an empty name.
TEST_F(DiccionariExcepcionsFitxer, AFileWithoutPairsPutsTheListOutOfForce) {
  DiccionariExcepcions excepcions(config);
  excepcions.CarregarDiccionari(
      folder.copyFixture(QStringLiteral("speech/excepcions-utf8-bom.txt")));
  excepcions.CarregarDiccionari(
      folder.copyFixture(QStringLiteral("speech/excepcions-sense-parelles.txt")));
  EXPECT_FALSE(excepcions.HiHaDiccionariExcepcions());
  EXPECT_TRUE(excepcions.Parelles().empty());
  EXPECT_EQ(excepcions.AplicarExcepcions(QStringLiteral("upc")), QStringLiteral("upc"));
  EXPECT_EQ(clau("HiHaDiccionariExcepcions"), QStringLiteral("NO"));
  EXPECT_EQ(clau("NomFitxerDiccionariExcepcions"), QString());
}

// An unreadable file turns the list off for this run but leaves "SI" and the earlier path in the
// ini. A configured file that has vanished by start-up does the same.
TEST_F(DiccionariExcepcionsFitxer, AnUnreadableFileKeepsTheEarlierFileForTheNextStart) {
  const QString good = folder.copyFixture(QStringLiteral("speech/excepcions-utf16le.txt"));
  config.Escriure(QStringLiteral("FormDiccionariExcepcions"),
                  QStringLiteral("HiHaDiccionariExcepcions"), QStringLiteral("SI"));
  config.Escriure(QStringLiteral("FormDiccionariExcepcions"),
                  QStringLiteral("NomFitxerDiccionariExcepcions"), good);
  DiccionariExcepcions excepcions(config);
  excepcions.Iniciar();
  ASSERT_TRUE(excepcions.HiHaDiccionariExcepcions());
  excepcions.CarregarDiccionari(folder.path(QStringLiteral("no-hi-es.txt")));
  EXPECT_FALSE(excepcions.HiHaDiccionariExcepcions());
  EXPECT_EQ(clau("HiHaDiccionariExcepcions"), QStringLiteral("SI"));
  EXPECT_EQ(clau("NomFitxerDiccionariExcepcions"), good);

  // The same when the configured file is missing at start-up.
  QFile::remove(good);
  DiccionariExcepcions atStart(config);
  atStart.Iniciar();
  EXPECT_FALSE(atStart.HiHaDiccionariExcepcions());
  EXPECT_EQ(clau("NomFitxerDiccionariExcepcions"), good);
}

// Iniciar loads only when HiHaDiccionariExcepcions is "SI". A following "!" keeps "Girona" from
// matching, while a following "." does not.
TEST_F(DiccionariExcepcionsFitxer, StartUpLoadsOnlyWhenConfigured) {
  const QString good = folder.copyFixture(QStringLiteral("speech/excepcions-utf16le.txt"));
  config.Escriure(QStringLiteral("FormDiccionariExcepcions"),
                  QStringLiteral("NomFitxerDiccionariExcepcions"), good);
  DiccionariExcepcions off(config);
  off.Iniciar();
  EXPECT_FALSE(off.HiHaDiccionariExcepcions());
  config.Escriure(QStringLiteral("FormDiccionariExcepcions"),
                  QStringLiteral("HiHaDiccionariExcepcions"), QStringLiteral("SI"));
  DiccionariExcepcions on(config);
  on.Iniciar();
  EXPECT_TRUE(on.HiHaDiccionariExcepcions());
  EXPECT_EQ(on.AplicarExcepcions(QStringLiteral("Girona!")), QStringLiteral("Girona!"));
  EXPECT_EQ(on.AplicarExcepcions(QStringLiteral("a Girona.")), QStringLiteral("a Jirona."));
  // Put out of force for the run: the configuration still says "SI".
  on.TreureDeVigor();
  EXPECT_EQ(on.AplicarExcepcions(QStringLiteral("Girona")), QStringLiteral("Girona"));
  EXPECT_EQ(clau("HiHaDiccionariExcepcions"), QStringLiteral("SI"));
}

// 1005 lines are written, one pair each. Only the first 1000 are kept, so the last kept word is
// paraula999.
TEST_F(DiccionariExcepcionsFitxer, KeepsTheFirstThousandPairs) {
  QByteArray text;
  for (int i = 0; i < 1005; ++i)
    text += "paraula" + QByteArray::number(i) + " x" + QByteArray::number(i) + "\r\n";
  const QString path = folder.path(QStringLiteral("moltes.txt"));
  TestSupport::writeBytes(path, text);
  DiccionariExcepcions excepcions(config);
  excepcions.CarregarDiccionari(path);
  ASSERT_EQ(excepcions.Parelles().size(), 1000u);
  EXPECT_EQ(excepcions.Parelles().back().paraula, QStringLiteral("paraula999"));
}

}  // namespace
