// The parameter dialogs' checks as tables of accepted and refused texts, and the Android
// edition's settings file keeping its shape.
#include <gtest/gtest.h>

#include <QFile>
#include <stdexcept>

#include "TestSupport.h"
#include "editing/ReglesParametres.h"

using namespace ReglesParametres;

namespace {

const Camp &campParametres(const char *edit) {
  for (const Camp &c : CampsParametres())
    if (QLatin1String(c.edit) == QLatin1String(edit)) return c;
  throw std::runtime_error(edit);
}

const Camp &campAndroid(const char *edit) {
  for (const CampAndroid &c : CampsAndroid())
    if (QLatin1String(c.camp.edit) == QLatin1String(edit)) return c.camp;
  throw std::runtime_error(edit);
}

struct Cas {
  const char *edit;
  const char *text;
  bool accepted;
};

}  // namespace

TEST(ReglesParametres, ParametresFields) {
  const Cas cases[] = {
      // The limits the checks keep, which some messages state narrower.
      {"TextDecimesScan", "1", true},
      {"TextDecimesScan", "100", true},
      {"TextDecimesScan", "0", false},
      {"TextDecimesScan", "101", false},
      {"EditNumeroFitxesMissatges", "1", true},
      {"EditNumeroFitxesMissatges", "21", true},
      {"EditNumeroFitxesMissatges", "22", false},
      {"EditNumeroFitxesMissatges", "0", false},
      {"EditIntervalEntreClics", "0", true},
      {"EditIntervalEntreClics", "60000", true},
      {"EditIntervalEntreClics", "60001", false},
      {"EditIntervalEntreClics", "-1", false},
      {"EditGruixudariaMarc", "100", true},
      {"EditGruixudariaMarc", "0", false},
      {"EditSeparacioEntreCaselles", "0", true},
      {"EditSeparacioEntreCaselles", "100", true},
      {"EditSeparacioEntreCaselles", "101", false},
      {"EditGruixudariaMarcEscaneig", "1000", true},
      {"EditGruixudariaMarcEscaneig", "1001", false},
      {"EditMilisegonsClicAutomatic", "1", true},
      {"EditMilisegonsClicAutomatic", "2147483647", true},
      {"EditMilisegonsClicAutomatic", "0", false},
      {"EditDecimesDeSegonClicALEstarElMouseDownEnUnaCasella", "0", false},
      // Text that is not a whole decimal number is out of range.
      {"TextDecimesScan", "", false},
      {"TextDecimesScan", "1.5", false},
      {"TextDecimesScan", "0x10", false},
      {"TextDecimesScan", "quinze", false},
      {"EditMilisegonsClicAutomatic", "99999999999", false},
      {"TextDecimesScan", " 15 ", true},
  };
  for (const Cas &c : cases)
    EXPECT_EQ(Accepta(campParametres(c.edit), QString::fromUtf8(c.text)), c.accepted)
        << c.edit << " '" << c.text << "'";

  const Camp &visibles = campParametres("EditNumeroFitxesMissatges");
  EXPECT_EQ(visibles.slot, 31);
  EXPECT_EQ(QString::fromUtf8(visibles.missatge) + QLatin1String(visibles.sufix),
            QStringLiteral("El valor ha de ser més gran que 1 i més petit que 21"));
  EXPECT_STREQ(visibles.reset, "6");
  EXPECT_STREQ(campParametres("EditSeparacioEntreCaselles").reset, "2");
  EXPECT_STREQ(campParametres("EditGruixudariaMarcEscaneig").reset, "2");
}

TEST(ReglesParametres, FirstRefusedInCheckingOrder) {
  QStringList texts = {"15", "6", "0", "2", "2", "4", "1000", "10"};
  EXPECT_EQ(PrimerRefusat(CampsParametres(), texts), -1);
  texts[4] = "101";
  texts[6] = "0";
  EXPECT_EQ(PrimerRefusat(CampsParametres(), texts), 4);
  texts[1] = "22";
  EXPECT_EQ(PrimerRefusat(CampsParametres(), texts), 1);
}

TEST(ReglesParametres, AndroidFields) {
  const Cas cases[] = {
      {"TextDecimesScan", "450", false},          {"TextDecimesScan", "500", true},
      {"TextDecimesScan", "10001", true},         {"TextDecimesScan", "10002", false},
      {"EditNumeroFitxesMissatges", "21", true},  {"EditNumeroFitxesMissatges", "22", false},
      {"EditGruixudariaMarc", "10", true},        {"EditGruixudariaMarc", "11", false},
      {"EditTempsTimerMenu", "10000", true},      {"EditTempsTimerMenu", "999", false},
      {"EditAmpladaButoActivarMenu", "50", true}, {"EditAmpladaButoActivarMenu", "401", false},
      {"EditFontEditorText", "6", true},          {"EditFontEditorText", "5", false},
      {"EditAlturaBarraMenuAndroid", "0", true},  {"EditAlturaBarraMenuAndroid", "-1", false},
      {"EditAlturaBarraMenuAndroid", "", false},
  };
  for (const Cas &c : cases)
    EXPECT_EQ(Accepta(campAndroid(c.edit), QString::fromUtf8(c.text)), c.accepted)
        << c.edit << " '" << c.text << "'";
  EXPECT_STREQ(campAndroid("TextDecimesScan").missatge, "499 < x < 10001");
  EXPECT_STREQ(campAndroid("TextDecimesScan").reset, "1500");
}

// The first two lines and every line that is not one of the seven values stay byte for byte;
// keys are found whatever their case; a missing key is added at the end; no header is written.
TEST(ReglesParametres, AndroidFileKeepsItsShape) {
  TestSupport::TempFolder tmp;
  const QString path = tmp.copyFixture(QStringLiteral("config/AndroidVostrimal.ini"));
  const QByteArray before = TestSupport::readBytes(path);
  FitxerAndroid f;
  ASSERT_TRUE(f.llegir(path));
  EXPECT_EQ(f.valor(QStringLiteral("NumeroMaximMissatgesBarra"), QStringLiteral("6")),
            QStringLiteral("8"));
  EXPECT_EQ(f.valor(QStringLiteral("AlturaBarraMenuSistemaAndroid"), QStringLiteral("0")),
            QStringLiteral("0"));
  // Unchanged values write the same bytes.
  ASSERT_TRUE(f.desar(path));
  EXPECT_EQ(TestSupport::readBytes(path), before);

  f.posar(QStringLiteral("timerEscaneigInterval"), QStringLiteral("3000"));
  f.posar(QStringLiteral("AlturaBarraMenuSistemaAndroid"), QStringLiteral("24"));
  ASSERT_TRUE(f.desar(path));
  QByteArray expected = before;
  expected.replace("timerEscaneigInterval=1200", "timerEscaneigInterval=3000");
  expected += "AlturaBarraMenuSistemaAndroid=24\r\n";
  EXPECT_EQ(TestSupport::readBytes(path), expected);
  EXPECT_FALSE(TestSupport::readBytes(path).contains("[AndroidVostrimal]"));

  // A first line that looks like a key is never taken for one.
  TestSupport::writeBytes(path, "GruixudariaMarc=9\nx\nGruixudariaMarc=4\n");
  ASSERT_TRUE(f.llegir(path));
  EXPECT_EQ(f.valor(QStringLiteral("GruixudariaMarc"), QStringLiteral("2")), QStringLiteral("4"));

  // A file that does not exist is made with its two lines and the keys from the third.
  const QString nou = tmp.path(QStringLiteral("nou.ini"));
  EXPECT_FALSE(f.llegir(nou));
  f.posar(QStringLiteral("GruixudariaMarc"), QStringLiteral("5"));
  ASSERT_TRUE(f.desar(nou));
  const QList<QByteArray> lines = TestSupport::readBytes(nou).split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[2], "GruixudariaMarc=5\r");
  EXPECT_TRUE(FitxerAndroid::perDefecte().contains("timerEscaneigInterval=1500\r\n"));
}
