// The configuration's reading rules, as a table of file contents and what start-up does.
#include <gtest/gtest.h>

#include <QFile>

#include "TestSupport.h"
#include "app/ConfigurationKeys.h"
#include "base/FitxerConfiguracio.h"
#include "base/TextEncoding.h"

namespace {

using Accio = ConfigurationKeys::Accio;
using Tipus = Accio::Tipus;
using Valor = Accio::Valor;

// Writes the text as UTF-8 to the same file name in the test's folder, so successive calls in one
// test replace the previous contents.
std::vector<Accio> llegir(int grup, const QString &ini, TestSupport::TempFolder &dir) {
  const QString path = dir.path(QStringLiteral("vostrimal.ini"));
  TestSupport::writeBytes(path, ini.toUtf8());
  FitxerConfiguracio config;
  config.Obrir(path);
  return ConfigurationKeys::LlegirGrup(grup, config);
}

// Every other field stays value-initialised, so it equals a produced action only if that action
// leaves those fields at their defaults.
Accio item(Tipus tipus, const char *nom) {
  Accio a{};
  a.tipus = tipus;
  a.nom = QString::fromUtf8(nom);
  return a;
}

// A value action carrying one whole number, compared against actions such as slot counts and
// timings.
Accio valor(Valor v, int enter) {
  Accio a{};
  a.tipus = Tipus::Valor;
  a.valor = v;
  a.enter = enter;
  return a;
}

// `grup` selects the block of keys that `LlegirGrup` reads. `esperat` is compared in order, so the
// row also fixes the order of the actions.
struct Cas {
  const char *descripcio;
  int grup;
  const char *ini;
  std::vector<Accio> esperat;
};

class ReadingRules : public ::testing::TestWithParam<Cas> {};

TEST_P(ReadingRules, AppliesTheKeyAsItsRowSays) {
  TestSupport::TempFolder dir;
  const Cas &cas = GetParam();
  EXPECT_EQ(llegir(cas.grup, QString::fromUtf8(cas.ini), dir), cas.esperat) << cas.descripcio;
}

// The group 3 rows show that, with no matching keys, the click and scan-step defaults of 10 and 15
// are still produced, after any switch command.
const Cas kCasos[] = {
    // "Parlar": speech is on by default; only "NO" runs the command that switches it off.
    {"Parlar SÍ",
     3,
     "[vostrimal]\nParlar=SÍ\n",
     {valor(Valor::DecimesClicMouseDown, 10), valor(Valor::DecimesPasEscaneig, 15)}},
    {"Parlar 0",
     3,
     "[vostrimal]\nParlar=0\n",
     {valor(Valor::DecimesClicMouseDown, 10), valor(Valor::DecimesPasEscaneig, 15)}},
    {"Parlar missing",
     3,
     "",
     {valor(Valor::DecimesClicMouseDown, 10), valor(Valor::DecimesPasEscaneig, 15)}},
    {"Parlar NO",
     3,
     "[vostrimal]\nParlar=NO\n",
     {item(Tipus::Executar, "MenuParlar"), valor(Valor::DecimesClicMouseDown, 10),
      valor(Valor::DecimesPasEscaneig, 15)}},
    // "Escaneig automàtic" is yes only as "SÍ".
    {"Escaneig automàtic SI", 11, "[vostrimal]\nEscaneig automàtic=SI\n", {}},
    {"Escaneig automàtic SÍ",
     11,
     "[vostrimal]\nEscaneig automàtic=SÍ\n",
     {item(Tipus::Executar, "MenuEscaneigAutomatic")}},
    // Keys whose yes is "SI" refuse "SÍ".
    {"BMP quality SÍ is no", 8, "[vostrimal]\nMenuBMPiPNGMesQualitat=SÍ\n", {}},
    {"BMP quality default SI",
     8,
     "",
     {item(Tipus::Marcar, "MenuBMPiPNGMesQualitat"),
      item(Tipus::Marcar, "MenuColorFonsDibuixosNoTransparent")}},
    {"transparent pictures",
     8,
     "[vostrimal]\nMenuColorFonsDibuixosNoTransparent=NO\n"
     "MenuBMPiPNGMesQualitat=NO\n",
     {item(Tipus::Executar, "MenuColorFonsDibuixosNoTransparent")}},
    // Numbers outside their range keep the default.
    {"22 slots give 6",
     4,
     "[vostrimal]\nNúmero de fitxes visibles al panell missatges=22\n",
     {valor(Valor::NumeroFitxes, 6)}},
    {"21 slots",
     4,
     "[vostrimal]\nNúmero de fitxes visibles al panell missatges=21\n",
     {valor(Valor::NumeroFitxes, 21)}},
    {"scan frame 1001 accepted",
     2,
     "[MARC]\nGRUIXUDARIA ESCANEIG=1001\n",
     {valor(Valor::SeparacioCaselles, 2), valor(Valor::GruixMarc, 2),
      valor(Valor::GruixMarcEscaneig, 1001)}},
    {"scan frame 1002 keeps 4",
     2,
     "[MARC]\nGRUIXUDARIA ESCANEIG=1002\n",
     {valor(Valor::SeparacioCaselles, 2), valor(Valor::GruixMarc, 2)}},
    {"separation 0 and frame 0",
     2,
     "[MARC]\nSEPARACIO ENTRE CASELLES=0\nGRUIXUDARIA=0\n",
     {valor(Valor::SeparacioCaselles, 0), valor(Valor::GruixMarcEscaneig, 4)}},
    {"scan step text",
     3,
     "[vostrimal]\nDècimes de segon que dura el pas d'escaneig=abc\n"
     "DecimesDeSegonClicALEstarElMouseDownEnUnaCasella=-3\n"
     "Interval entre clics=250\nMilisegons Clic Automatic=0\n",
     {valor(Valor::DecimesClicMouseDown, 10), valor(Valor::DecimesPasEscaneig, 15),
      valor(Valor::IntervalEntreClics, 250)}},
    // Section and key names ignore letter case.
    {"names ignore case",
     11,
     "[VOSTRIMAL]\nescaneig AUTOMÀTIC=SÍ\n",
     {item(Tipus::Executar, "MenuEscaneigAutomatic")}},
    {"directed scanning",
     3,
     "[vostrimal]\nESCANEIG DIRIGIT=SI\n",
     {item(Tipus::Marcar, "MenuEscaneigDirigit"),
      item(Tipus::Habilitar, "MenuIntercanviarBotonsDeLaRata"),
      item(Tipus::Desmarcar, "MenuPermetEdicio"), valor(Valor::DecimesClicMouseDown, 10),
      valor(Valor::DecimesPasEscaneig, 15)}},
    {"editing NO",
     6,
     "[vostrimal]\nPermet edició=NO\n",
     {item(Tipus::Desmarcar, "MenuPermetEdicio")}},
    {"editing default", 6, "", {item(Tipus::Desmarcar, "MenuEscaneigDirigit")}},
    {"captions below NO",
     14,
     "[vostrimal]\nMenuCaptionsASota=NO\n",
     {item(Tipus::Desmarcar, "MenuCaptionsASota")}},
    {"always maximised",
     14,
     "[vostrimal]\nMenuSempreMaximitzatTot=SI\n",
     {item(Tipus::Executar, "MenuSempreMaximitzat")}},
    {"hidden menu",
     15,
     "[vostrimal]\nMenuNoVeureCaptionNiMenu=SI\n",
     {item(Tipus::Executar, "MenuNoMenuNoCaption")}},
    {"expansion hidden without EXPANSIO", 9, "[vostrimal]\nMenuVesk=SI\n", {}},
    {"expansion",
     9,
     "[vostrimal]\nMenuVesk=SI\n[VESK DRUMEL]\nEXPANSIO=SI\n",
     {item(Tipus::Mostrar, "MenuVesk"), item(Tipus::Executar, "MenuVesk")}},
    {"Spanish then Catalan",
     1,
     "[vostrimal]\nLlengua=Català\n",
     {item(Tipus::Executar, "MenuCastellano"), item(Tipus::Executar, "MenuCatala")}},
    {"Castellà stays Spanish",
     1,
     "[vostrimal]\nLlengua=Castellà\n",
     {item(Tipus::Executar, "MenuCastellano")}},
};

// One test instance per row of `kCasos`, each in its own temporary folder.
INSTANTIATE_TEST_SUITE_P(Configuration, ReadingRules, ::testing::ValuesIn(kCasos));

// The window rectangle comes from the edges: width 700 - 100 = 600 and height 550 - 50 = 500. The
// placement action comes before the lock command.
TEST(ReadingRules, TabletLockPlacesTheWindowFromItsSectionFirst) {
  TestSupport::TempFolder dir;
  const auto accions = llegir(14,
                              QStringLiteral("[vostrimal]\nMenuNiTeMenees=SI\n[Posicio Finestra]\n"
                                             "Left=100\nRight=700\nTop=50\nBottom=550\n"),
                              dir);
  ASSERT_EQ(accions.size(), 2u);
  EXPECT_EQ(accions[0].nom, ConfigurationKeys::kColocarFinestra);
  EXPECT_EQ(accions[0].rect, QRect(100, 50, 600, 500));
  EXPECT_EQ(accions[1], item(Tipus::Executar, "MenuNiTeMenees"));

  // A missing or negative coordinate leaves the window where it is, and still locks it.
  const auto sensePosicio = llegir(
      14, QStringLiteral("[vostrimal]\nMenuNiTeMenees=SI\n[Posicio Finestra]\nLeft=-1\n"), dir);
  ASSERT_EQ(sensePosicio.size(), 1u);
  EXPECT_EQ(sensePosicio[0], item(Tipus::Executar, "MenuNiTeMenees"));
}

// An empty file still produces one font action, holding the default `CellFont`. In the second
// file, "Itàlica=SI" leaves italic off and "Tatxat=NO" leaves strikeout off. The "[Font Missatge]"
// section adds a second action that carries its own name.
TEST(ReadingRules, FontsKeepTheBuiltInNameWhenTheSectionHasNone) {
  TestSupport::TempFolder dir;
  auto accions = llegir(5, QString(), dir);
  ASSERT_EQ(accions.size(), 1u);
  EXPECT_EQ(accions[0].font, CellFont());

  accions = llegir(5,
                   QStringLiteral("[Font]\nCharset=0\nColor=255\nHeight=-16\nName=DejaVu Sans\n"
                                  "Size=12\nNegreta=SÍ\nItàlica=SI\nSubrratllat=SÍ\nTatxat=NO\n"
                                  "[Font Missatge]\nHiHaFontMissatge=SÍ\nName=Liberation Serif\n"),
                   dir);
  ASSERT_EQ(accions.size(), 2u);
  CellFont expected;
  expected.color = 255;
  expected.height = -16;
  expected.name = QStringLiteral("DejaVu Sans");
  expected.size = 12;
  expected.bold = true;
  expected.underline = true;  // "SI" is not the yes of these keys
  EXPECT_EQ(accions[0].font, expected);
  EXPECT_EQ(accions[1].valor, Valor::FontMissatge);
  EXPECT_EQ(accions[1].font.name, QStringLiteral("Liberation Serif"));
}

// A configuration written on Windows is in the ANSI code page: "SÍ" is the byte 0xCD there.
TEST(ReadingRules, Windows1252FileStillMatchesAccentedYes) {
  // The fixture's encoded yes still turns on automatic scanning, and its slot count of 9 is read
  // through group 4.
  TestSupport::TempFolder dir;
  const QString path = dir.copyFixture(QStringLiteral("config/windows1252.ini"));
  FitxerConfiguracio config;
  config.Obrir(path);
  EXPECT_EQ(ConfigurationKeys::LlegirGrup(11, config),
            std::vector<Accio>{item(Tipus::Executar, "MenuEscaneigAutomatic")});
  const auto grup4 = ConfigurationKeys::LlegirGrup(4, config);
  ASSERT_EQ(grup4.size(), 1u);
  EXPECT_EQ(grup4[0].enter, 9);

  // Writing keeps every other line and turns the file into UTF-8.
  config.Escriure(QStringLiteral("vostrimal"), QStringLiteral("BEEP"), QStringLiteral("SÍ"));
  const QByteArray bytes = TestSupport::readBytes(path);
  EXPECT_TRUE(TextEncoding::isValidUtf8(bytes));
  EXPECT_TRUE(bytes.contains(QStringLiteral("Escaneig automàtic=SÍ").toUtf8()));
  EXPECT_TRUE(bytes.contains(QStringLiteral("BEEP=SÍ").toUtf8()));
}

// ".ini" is added unless the name already ends with it in any letter case. "v2.ini.bak" gets one,
// because only the end of the name counts.
TEST(IniFileNames, ExtensionIsAddedUnlessItIsIniInAnyCase) {
  const QString dir = QStringLiteral("/prog/");
  EXPECT_EQ(ConfigurationKeys::CamiFitxerIni(dir, QStringLiteral("escola")),
            QStringLiteral("/prog/escola.ini"));
  EXPECT_EQ(ConfigurationKeys::CamiFitxerIni(dir, QStringLiteral("escola.INI")),
            QStringLiteral("/prog/escola.INI"));
  EXPECT_EQ(ConfigurationKeys::CamiFitxerIni(dir, QStringLiteral("escola.Ini")),
            QStringLiteral("/prog/escola.Ini"));
  EXPECT_EQ(ConfigurationKeys::CamiFitxerIni(dir, QStringLiteral("escola.txt")),
            QStringLiteral("/prog/escola.txt.ini"));
  EXPECT_EQ(ConfigurationKeys::CamiFitxerIni(dir, QStringLiteral("v2.ini.bak")),
            QStringLiteral("/prog/v2.ini.bak.ini"));
}

// `marcat` tells which menu items are ticked. Right is left plus width, 10 + 300 = 310, and Bottom
// is 20 + 200 = 220. Directed scanning writes the yes "SI", speech writes "SÍ", and the unticked
// editing item writes "NO".
TEST(DesarConfiguracio, WritesInItsOrderWithEachKeysYes) {
  ConfigurationKeys::EstatPerDesar estat;
  estat.marcat = [](const QString &item) {
    return item == QLatin1String("MenuParlar") || item == QLatin1String("MenuEscaneigDirigit") ||
           item == QLatin1String("MenuCatala");
  };
  estat.textDecimesScan = QStringLiteral("15");
  estat.textNumeroFitxes = QStringLiteral("6");
  estat.finestra = QRect(10, 20, 300, 200);
  const auto escriptures = ConfigurationKeys::EscripturesDesar(estat);
  ASSERT_GE(escriptures.size(), 4u);
  EXPECT_EQ(escriptures[0].clau, QStringLiteral("ESTIC ARROSSEGANT"));
  EXPECT_EQ(escriptures[1].valor, QStringLiteral("Català"));
  EXPECT_EQ(escriptures[2],
            (ConfigurationKeys::Escriptura{QStringLiteral("vostrimal"), QStringLiteral("Parlar"),
                                           QStringLiteral("SÍ")}));
  EXPECT_EQ(escriptures.back().clau,
            QStringLiteral("MenuClicAutomaticALEstarEnUnacasella.Checked"));
  // An absent key yields "<missing>", so any expectation on it fails with a visible value.
  auto find = [&](const char *key) {
    for (const auto &e : escriptures)
      if (e.clau == QString::fromUtf8(key)) return e.valor;
    return QStringLiteral("<missing>");
  };
  EXPECT_EQ(find("ESCANEIG DIRIGIT"), QStringLiteral("SI"));
  EXPECT_EQ(find("Permet edició"), QStringLiteral("NO"));
  EXPECT_EQ(find("Right"), QStringLiteral("310"));
  EXPECT_EQ(find("Bottom"), QStringLiteral("220"));
  EXPECT_EQ(find("Menú permet arrossegar"), QStringLiteral("NO"));
}

}  // namespace
