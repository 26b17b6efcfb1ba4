/*
 * Rewrites a board's lines for each export edition, and writes a board in the legacy line format.
 * The Per* functions edit the lines in place. substituir applies its pairs to every line,
 * plegarNoms folds whole lines that name files, and plegarValorJava folds one quoted value.
 * plegarNoms and the loops of PerAndroid and PerJava start at index 1, so the first line is never
 * folded. LiniesFormatVell builds a header, then one line per cell, then optional flag lines.
 * PerJava's key replacements match the accented keys it writes.
 */
#include "export/RescripturaPlafo.h"

#include "base/Tools.h"
#include "board/ColorIndex.h"
#include "board/TPlafo.h"
#include "export/NomsExportacio.h"

namespace RescripturaPlafo {
namespace {

void substituir(QStringList &linies, const QList<std::pair<QString, QString>> &taula) {
  // Pairs apply in table order, each to the output of the one before, so a later pair sees what an
  // earlier one wrote.
  for (QString &l : linies)
    for (const auto &[de, a] : taula) l = Tools::SubstituirTot(l, de, a);
}

// Lines after the first naming a picture, a link or a sound file are folded whole.
void plegarNoms(QStringList &linies) {
  for (qsizetype i = 1; i < linies.size(); ++i) {
    QString &l = linies[i];
    // A sound line must contain Read= and an audio extension, so a Read= line that holds plain
    // text to speak keeps its accents.
    const bool so = l.contains(QLatin1String("Read=")) &&
                    (l.contains(QLatin1String(".wav")) || l.contains(QLatin1String(".mp3")));
    if (l.contains(QLatin1String("Picture=")) || l.contains(QLatin1String("Link=")) || so)
      l = Tools::TreureAccents(l);
  }
}

// In a legacy cell line, the value after `clau` and its opening quote, up to the next quote.
void plegarValorJava(QString &l, const QString &clau) {
  const qsizetype obre = l.indexOf(clau + u'"');
  if (obre < 0) return;
  const qsizetype inici = obre + clau.size() + 1;
  const qsizetype tanca = l.indexOf(u'"', inici);
  // tanca <= inici covers both an empty value and a missing closing quote (indexOf gives -1); in
  // either case the line is left as it is. Only the first occurrence of the key is handled.
  if (tanca <= inici) return;
  l.replace(inici, tanca - inici, NomsExportacio::NomJava(l.mid(inici, tanca - inici)));
}

QString siNo(bool b) {
  return b ? QStringLiteral("SÍ") : QStringLiteral("NO");
}

QString camp(const char *clau, const QString &valor) {
  QString v = valor;
  // CR LF is replaced before a lone CR or LF, so a Windows line break gives one blank, not two.
  v.replace(u'"', u'\'');
  v.replace(QLatin1String("\r\n"), QLatin1String(" "));
  v.replace(u'\r', u' ');
  v.replace(u'\n', u' ');
  // Each field starts with a blank; LiniesFormatVell drops the first one with mid(1).
  return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(clau), v);
}

}  // namespace

void PerWeb(QStringList &linies) {
  substituir(linies, {{".bmp", ".jpg"},
                      {".BMP", ".jpg"},
                      {".ico", ".jpg"},
                      {".ICO", ".jpg"},
                      {".wmf", ".jpg"},
                      {".WMF", ".jpg"}});
  plegarNoms(linies);
}

void PerAndroid(QStringList &linies) {
  // Pictures converted from icons and metafiles are saved in lower case.
  QList<bool> convertida(linies.size(), false);
  for (qsizetype i = 1; i < linies.size(); ++i) {
    const QString l = linies[i].toLower();
    convertida[i] = l.contains(QLatin1String("picture=")) &&
                    (l.contains(QLatin1String(".ico")) || l.contains(QLatin1String(".wmf")));
  }
  substituir(linies, {{".ico", ".jpg"},
                      {".ICO", ".jpg"},
                      {".wmf", ".jpg"},
                      {".WMF", ".jpg"},
                      {".PLA", ".pla"},
                      {".BMP", ".bmp"},
                      {".PNG", ".png"},
                      {".JPG", ".jpg"},
                      {".WAV", ".wav"},
                      {".MP3", ".mp3"}});
  plegarNoms(linies);
  for (qsizetype i = 1; i < linies.size(); ++i) {
    if (!convertida[i]) continue;
    QString &l = linies[i];
    // Everything after the first '=' is lower-cased; a flagged line contains "picture=", so an '='
    // is always found.
    const qsizetype igual = l.indexOf(u'=');
    l = l.left(igual + 1) + l.mid(igual + 1).toLower();
  }
}

void PerMac(QStringList &linies) {
  plegarNoms(linies);
}

void PerJava(QStringList &linies) {
  substituir(linies, {{".bmp", ".jpg"},
                      {".BMP", ".jpg"},
                      {".ico", ".jpg"},
                      {".ICO", ".jpg"},
                      {".wmf", ".jpg"},
                      {".WMF", ".jpg"},
                      {"Font Itàlica", "Font Italica"},
                      {"NÓMES LLETRES =", "NOMES LLETRES ="},
                      {"POSICIÓ LEFT = ", "POSICIO LEFT = "},
                      {"POSICIÓ WIDTH = ", "POSICIO WIDTH = "},
                      {"POSICIÓ TOP = ", "POSICIO TOP = "},
                      {"POSICIÓ HEIGHT = ", "POSICIO HEIGHT = "},
                      {" = SÍ", " = SI"},
                      {"<LLEGIR ÚLTIMA PARAULA>", "<LLEGIR ULTIMA PARAULA>"},
                      {"<ESBORRAR ÚLTIM>", "<ESBORRAR ULTIM>"},
                      {"<LLEGIR SÍMBOL ACTUAL>", "<LLEGIR SIMBOL ACTUAL>"},
                      {"<FÍ>", "<FI>"},
                      {"<LLEGIR LÍNIA>", "<LLEGIR LINIA>"}});
  // PICTURE values are folded in every line first, then LINK values, each by NomJava, which also
  // lower-cases them.
  for (qsizetype i = 1; i < linies.size(); ++i)
    plegarValorJava(linies[i], QStringLiteral("PICTURE="));
  for (qsizetype i = 1; i < linies.size(); ++i) plegarValorJava(linies[i], QStringLiteral("LINK="));
}

QStringList LiniesFormatVell(const TPlafo &p) {
  const CellFont &f = p.GridFont;
  QStringList l{
      QStringLiteral("VOSTRIMAL (C)Quimbort - Projecte MORVEK 2013 - 682"),
      QStringLiteral("COLUMNES=%1").arg(p.Columns),
      QStringLiteral("FILES=%1").arg(p.Rows),
      QStringLiteral("COLOR=%1").arg(p.FrameColor),
      QStringLiteral("CAPTION CENTRAT = ") + siNo(p.CenterCaptions),
      QStringLiteral("Font Charset = %1").arg(f.charset),
      QStringLiteral("Font Color = %1").arg(f.color),
      QStringLiteral("Font Height = %1").arg(f.height),
      QStringLiteral("Font Name = ") + f.name,
      QStringLiteral("Font Size = %1").arg(f.size),
      QStringLiteral("Font Negreta = ") + siNo(f.bold),
      QStringLiteral("Font Itàlica = ") + siNo(f.italic),
      QStringLiteral("Font Subrratllat = ") + siNo(f.underline),
      QStringLiteral("Font Tatxat = ") + siNo(f.strikeOut),
      QStringLiteral("BARRA BOTONS = ") + siNo(p.ShowButtonBar),
      QStringLiteral("BARRA MISSATGE = ") + siNo(p.ShowMessageBar),
      QStringLiteral("WORDWRAP = ") + siNo(p.WordWrap),
      QStringLiteral("NÓMES LLETRES = ") + siNo(p.WriteOnlyLettersOrWords),
      QStringLiteral("ENVIAR FINESTRA EXTERNA = ") + siNo(p.SendToExternWindow),
      QStringLiteral("POSICIÓ LEFT = %1").arg(p.Left),
      QStringLiteral("POSICIÓ WIDTH = %1").arg(p.Width),
      QStringLiteral("POSICIÓ TOP = %1").arg(p.Top),
      QStringLiteral("POSICIÓ HEIGHT = %1").arg(p.Height),
  };
  // Cells are written row by row, with 1-based columns inside each row. On a board of 2 columns
  // and 3 rows the order is (1,1), (2,1), (1,2), and so on, giving six lines.
  for (int row = 1; row <= p.Rows; ++row) {
    for (int col = 1; col <= p.Columns; ++col) {
      const TCasella &c = p.casella(col, row);
      const CellFont &cf = c.Font;
      QString read = c.Read;
      const QString token = Tools::TokenDe(c.SpecialFunction);
      // The token goes before the text, so a cell with a special function and the text "hola" is
      // written as the token followed by "hola".
      if (!token.isEmpty()) read = token + read;
      QString linia = camp("PICTURE", c.Picture) + camp("CAPTION", c.Caption) + camp("READ", read) +
                      camp("LINK", c.Link) +
                      camp("MC", QString::number(ColorIndex::IndexDeColor(c.FrameCellColor))) +
                      camp("FCHARSET", QString::number(cf.charset)) +
                      camp("FCOLOR", QString::number(cf.color)) +
                      camp("FHEIGHT", QString::number(cf.height)) + camp("FNAME", cf.name) +
                      camp("FSIZE", QString::number(cf.size)) + camp("FNEGRETA", siNo(cf.bold)) +
                      camp("FITALICA", siNo(cf.italic)) + camp("FSUBR", siNo(cf.underline)) +
                      camp("FTATXAT", siNo(cf.strikeOut));
      l << linia.mid(1);
    }
  }
  // Flag lines are added only when set; a MenuPlaPosition of 1 writes the maximized flag.
  if (p.MenuPlaPosition == 1) l << QStringLiteral("PlafoMAXIMIZED");
  if (p.AlwaysVisible) l << QStringLiteral("PlafoALWAYSVISIBLE");
  return l;
}

}  // namespace RescripturaPlafo
