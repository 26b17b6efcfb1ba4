/*
 * Stores and restores the text box font as plain text values under one section of the
 * configuration file. Desar writes a presence flag and then each font field. Llegir returns
 * nothing unless that flag reads as yes, and otherwise rebuilds the font key by key. Each missing
 * or malformed value falls back to 0, to the default name, or to no.
 */
#include "activation/FontMissatge.h"

#include "base/FitxerConfiguracio.h"

namespace FontMissatge {
namespace {

const QString kSeccio = QStringLiteral("Font Missatge");
const QString kSi = QStringLiteral("SÍ");
const QString kNo = QStringLiteral("NO");

QString siNo(bool value) {
  return value ? kSi : kNo;
}

// Older files may hold "SI" without the accent.
bool esSi(const QString &value) {
  // The comparison is exact, so a lower-case "sí", "NO" or any other text counts as no.
  return value == kSi || value == u"SI";
}

// A value that is not a whole number, such as "12px", yields `fallback`; every call here passes 0.
int enter(const FitxerConfiguracio &config, const QString &key, int fallback) {
  bool ok = false;
  const int value = config.Llegir(kSeccio, key, QString::number(fallback)).toInt(&ok);
  return ok ? value : fallback;
}

}  // namespace

void Desar(FitxerConfiguracio &config, const CellFont &font) {
  FitxerConfiguracio::Batch batch(config);
  config.Escriure(kSeccio, QStringLiteral("HiHaFontMissatge"), kSi);
  config.Escriure(kSeccio, QStringLiteral("Charset"), QString::number(font.charset));
  config.Escriure(kSeccio, QStringLiteral("Color"), QString::number(font.color));
  config.Escriure(kSeccio, QStringLiteral("Height"), QString::number(font.height));
  config.Escriure(kSeccio, QStringLiteral("Name"), font.name);
  config.Escriure(kSeccio, QStringLiteral("Size"), QString::number(font.size));
  config.Escriure(kSeccio, QStringLiteral("Negreta"), siNo(font.bold));
  config.Escriure(kSeccio, QStringLiteral("Itàlica"), siNo(font.italic));
  config.Escriure(kSeccio, QStringLiteral("Subrratllat"), siNo(font.underline));
  config.Escriure(kSeccio, QStringLiteral("Tatxat"), siNo(font.strikeOut));
}

std::optional<CellFont> Llegir(const FitxerConfiguracio &config) {
  if (!esSi(config.Llegir(kSeccio, QStringLiteral("HiHaFontMissatge"), kNo))) return std::nullopt;
  CellFont font;
  font.charset = enter(config, QStringLiteral("Charset"), 0);
  font.color = enter(config, QStringLiteral("Color"), 0);
  font.height = enter(config, QStringLiteral("Height"), 0);
  // A missing name keeps CellFont's default name rather than becoming empty.
  font.name = config.Llegir(kSeccio, QStringLiteral("Name"), font.name);
  font.size = enter(config, QStringLiteral("Size"), 0);
  font.bold = esSi(config.Llegir(kSeccio, QStringLiteral("Negreta"), kNo));
  font.italic = esSi(config.Llegir(kSeccio, QStringLiteral("Itàlica"), kNo));
  font.underline = esSi(config.Llegir(kSeccio, QStringLiteral("Subrratllat"), kNo));
  font.strikeOut = esSi(config.Llegir(kSeccio, QStringLiteral("Tatxat"), kNo));
  return font;
}

}  // namespace FontMissatge
