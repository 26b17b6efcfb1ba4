#include "display/FontCasella.h"

#include <cmath>

namespace FontCasella {

namespace {
constexpr int kPuntsPerDefecte = 10;
// A positive height counts the internal leading too; the character itself is about this part.
constexpr double kLletraDeCella = 0.85;
}  // namespace

QFont aQFont(const CellFont &f) {
  QFont font(f.name.isEmpty() ? QStringLiteral("Arial") : f.name);
  if (f.size > 0)
    font.setPointSize(f.size);
  else if (f.height < 0)
    font.setPixelSize(-f.height);
  else if (f.height > 0)
    font.setPixelSize(std::max(1, int(std::lround(f.height * kLletraDeCella))));
  else
    font.setPointSize(kPuntsPerDefecte);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strikeOut);
  return font;
}

QString textPerMostrar(const QString &caption) {
  QString text = caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

}  // namespace FontCasella
