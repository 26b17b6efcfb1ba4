/*
 * Derives the names of the folders, pictures, sounds and pages an export writes, and escapes board
 * text placed into generated HTML. Each function is a string transform with no shared state. Most
 * fold accents through Tools::TreureAccents, and UrlRelativa builds on NomDinsCarpeta, so a link
 * is one percent-encoded component.
 */
#include "export/NomsExportacio.h"

#include <QDir>
#include <QUrl>

#include "base/Tools.h"

namespace NomsExportacio {

QString CarpetaDesti(const QString &carpetaOrigen, const QString &sufix) {
  if (carpetaOrigen.isEmpty()) return {};
  // cleanPath drops a trailing separator, so dirName gives the last folder: "/a/Plafons/" with "
  // to WEB" becomes "Plafons to WEB".
  const QString net = QDir::cleanPath(carpetaOrigen);
  const QString propi = net == QLatin1String("/") ? QString() : QDir(net).dirName();
  return propi + sufix;
}

QString NomCopiat(const QString &nom) {
  return Tools::TreureAccents(nom);
}

QString NomImatgeConvertida(const QString &nom) {
  // qMax keeps a name shorter than four characters from giving a negative length: "Gos.bmp"
  // becomes "Gos.jpg", and "ab" becomes ".jpg".
  return Tools::TreureAccents(nom.left(qMax(0, nom.size() - 4)) + QStringLiteral(".jpg"));
}

QString NomJava(const QString &nom) {
  // TreureAccents removes ¡ ! ? ¿ last; the Java edition keeps them, so they are set aside.
  QString out;
  out.reserve(nom.size());
  qsizetype start = 0;
  // The loop runs one step past the end so that the last run of text is folded too: in "¿Què?"
  // only "Què" is folded, and both marks are kept.
  for (qsizetype i = 0; i <= nom.size(); ++i) {
    const bool fi = i == nom.size();
    const QChar c = fi ? QChar() : nom[i];
    if (fi || c == u'¡' || c == u'!' || c == u'?' || c == u'¿') {
      out += Tools::TreureAccents(nom.mid(start, i - start));
      if (!fi) out += c;
      start = i + 1;
    }
  }
  return out.toLower();
}

QString NomPagina(const QString &nomPla) {
  QString nom = nomPla.toLower();
  if (nom.contains(QLatin1String(".pla"))) nom.chop(qMin<qsizetype>(4, nom.size()));
  return nom + QStringLiteral(".htm");
}

QString NomSoWeb(const QString &text) {
  const QString nom = Tools::NomSimple(Tools::TreureEspais(Tools::SaltsAEspais(text)));
  // CON is a device name on Windows; pages made there use "kon", so ours do too.
  if (nom.toUpper() == QLatin1String("CON")) return QStringLiteral("kon");
  return nom;
}

QString NomDinsCarpeta(const QString &nom) {
  // lastIndexOf gives -1 when there is no separator, so mid(0) keeps the whole name.
  const qsizetype tall = qMax(nom.lastIndexOf(u'/'), nom.lastIndexOf(u'\\'));
  QString base = nom.mid(tall + 1);
  if (base == QLatin1String(".") || base == QLatin1String("..")) return {};
  return base;
}

QString UrlRelativa(const QString &nom) {
  return QString::fromLatin1(QUrl::toPercentEncoding(NomDinsCarpeta(nom)));
}

QString EscaparHtml(const QString &text) {
  QString out;
  out.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    switch (c.unicode()) {
      case u'&':
        out += QLatin1String("&amp;");
        break;
      case u'<':
        out += QLatin1String("&lt;");
        break;
      case u'>':
        out += QLatin1String("&gt;");
        break;
      case u'"':
        out += QLatin1String("&quot;");
        break;
      case u'\'':
        out += QLatin1String("&#39;");
        break;
      case u'\r':
        // A CR LF pair is consumed together, so it gives one <BR>, not two.
        if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        out += QLatin1String("<BR>");
        break;
      case u'\n':
        out += QLatin1String("<BR>");
        break;
      default:
        out += c;
    }
  }
  return out;
}

QString EscaparJsEnAtribut(const QString &text) {
  QString js;
  for (const QChar c : text) {
    // Backslashes and quotes are escaped for JavaScript first, and the HTML escaping comes after,
    // because the browser decodes the attribute before it runs the script.
    if (c == u'\\' || c == u'\'') js += u'\\';
    js += c;
  }
  return EscaparHtml(js);
}

}  // namespace NomsExportacio
