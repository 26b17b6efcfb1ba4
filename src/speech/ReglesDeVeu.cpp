/*
 * Fixed speaking conversions that keep no engine state: the UPCTV speed mapping, the UPCTV
 * entries, the Basque entry's text and the lookup from interface language to speech language.
 */
#include "speech/ReglesDeVeu.h"

#include "base/Tools.h"

namespace ReglesDeVeu {

int VelocitatUpcTv(int posicio) {
  if (posicio > 0) return posicio * 15 + 100;
  // Below zero, each step takes 10 from 100. For example, -3 gives (−3 + 10) × 10 = 70, and 4
  // gives 4 × 15 + 100 = 160.
  if (posicio <= -10) return 10;
  return (posicio + 10) * 10;
}

QString PrepararText(const QString &text) {
  return Tools::SaltsAEspais(text).toLower();
}

const std::array<VeuUpcTv, 4> &VeusUpcTv() {
  static const std::array<VeuUpcTv, 4> veus{{
      {u"UPCTV - Home - Català", 99, 0},
      {u"UPCTV - Dona - Català", 99, 2},
      {u"UPCTV - Hombre - Español", 101, 1},
      {u"UPCTV - Mujer - Español", 101, 0},
  }};
  return veus;
}

QString EntradaEuskera() {
  return QStringLiteral("Euskera - AhoTTS");
}

QString LlenguaDeParla(const QString &llengua) {
  struct Parella {
    const char16_t *llengua;
    const char *language;
  };
  static const Parella taula[] = {
      {u"Català", "ca"},    {u"Galego", "gl"},     {u"Euskera", "eu"},
      {u"Portugues", "pt"}, {u"English", "en-gb"}, {u"Frances", "fr-fr"},
  };
  // The match is exact and case-sensitive, so any spelling not in the table falls back to "es".
  for (const Parella &p : taula)
    if (llengua == QStringView(p.llengua)) return QString::fromLatin1(p.language);
  return QStringLiteral("es");
}

QString LlenguaDeReserva(const QString &language) {
  return language == QLatin1String("gl") ? QStringLiteral("pt") : QString();
}

}  // namespace ReglesDeVeu
