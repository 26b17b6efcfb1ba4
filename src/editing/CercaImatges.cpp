/*
 * Builds the search pages the editor opens and decides which copied text becomes a download
 * address: it must look like one address, end in a picture extension and pass AdrecaPermesa, which
 * takes only https and refuses hosts that name or are addresses of this machine or its local
 * network. Downloaded pictures get names that fit the byte limit with their extension.
 */
#include "editing/CercaImatges.h"

#include <QHostAddress>
#include <QUrlQuery>

#include "base/Tools.h"
#include "editing/ReglesEdicio.h"

namespace CercaImatges {

QUrl PaginaArasaac(const QString &caption) {
  QUrl url(QStringLiteral("https://arasaac.org"));
  // The caption is one path segment: a "/" or "?" in it stays part of the search text.
  url.setPath(QStringLiteral("/pictograms/search/") + caption.trimmed(), QUrl::DecodedMode);
  return url;
}

QUrl PaginaWeb(const QString &caption) {
  QUrl url(QStringLiteral("https://www.google.com/search"));
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("q"),
                     QString::fromLatin1(QUrl::toPercentEncoding(caption.trimmed())));
  query.addQueryItem(QStringLiteral("tbm"), QStringLiteral("isch"));
  url.setQuery(query);
  return url;
}

QUrl PaginaGlobalSymbols() {
  return QUrl(QStringLiteral("https://globalsymbols.com/"));
}

bool AdrecaDeXarxaLocal(const QHostAddress &a) {
  if (a.isLoopback() || a.isLinkLocal() || a.isSiteLocal() || a.isUniqueLocalUnicast() ||
      a.isNull())
    return true;
  bool ok = false;
  const quint32 v4 = a.toIPv4Address(&ok);
  if (!ok) return false;
  const auto in = [v4](quint32 net, int bits) {
    // Compares only the top `bits` bits: with bits 8 the shift is 24, so two addresses match when
    // their first byte is equal.
    return (v4 >> (32 - bits)) == (net >> (32 - bits));
  };
  return in(0x0A000000, 8) || in(0xAC100000, 12) || in(0xC0A80000, 16) || in(0x7F000000, 8) ||
         in(0xA9FE0000, 16) || in(0x00000000, 8) || in(0x64400000, 10) || v4 == 0xFFFFFFFF;
}

namespace {

QString textDeLAdreca(const QString &text) {
  // A browser copies one address; a longer text is something else.
  const QString t = text.trimmed();
  if (t.isEmpty() || t.size() > 8192 || t.contains(u' ') || t.contains(u'\n')) return {};
  return t;
}

QUrl siPermesa(const QString &text, bool xarxaLocal) {
  const QUrl url(text, QUrl::StrictMode);
  return url.isValid() && AdrecaPermesa(url, xarxaLocal) ? url : QUrl();
}

}  // namespace

bool AdrecaPermesa(const QUrl &url, bool xarxaLocal) {
  if (!url.isValid() || url.isRelative()) return false;
  const QString scheme = url.scheme().toLower();
  // Pictures come over HTTPS only; the tests' own server on this machine speaks plain HTTP.
  if (scheme != u"https" && !(xarxaLocal && scheme == u"http")) return false;
  const QString host = url.host().toLower();
  if (host.isEmpty()) return false;
  if (!url.userInfo().isEmpty()) return false;
  // Checked before the name rules, so the tests' own server passes them.
  if (xarxaLocal && host == u"127.0.0.1") return true;
  // Single-label names, with neither a dot nor a colon, are refused as local names.
  if (host == u"localhost" || host.endsWith(u".localhost") || host.endsWith(u".local") ||
      (!host.contains(u'.') && !host.contains(u':')))
    return false;
  const QHostAddress address(host);
  if (!address.isNull()) return !AdrecaDeXarxaLocal(address);
  // A number that is not dotted-quad (http://2130706433/) is an address too.
  bool numeric = true;
  // A host made only of digits, dots and 'x' that did not parse as an address is refused; any
  // other name passes on its name alone.
  for (QChar c : host) numeric = numeric && (c.isDigit() || c == u'.' || c == u'x');
  return !numeric;
}

QUrl AdrecaArasaac500(const QString &clipboardText, bool xarxaLocal) {
  const QString t = textDeLAdreca(clipboardText);
  // The test is on the last four characters in upper case and the swap replaces the last seven, so
  // "..._300.png" becomes "..._500.png".
  if (t.size() < 7 || Tools::MajusculesAscii(t.right(4)) != u".PNG") return {};
  return siPermesa(t.left(t.size() - 7) + QStringLiteral("500.png"), xarxaLocal);
}

QUrl AdrecaImatgeWeb(const QString &clipboardText, bool xarxaLocal) {
  const QString t = textDeLAdreca(clipboardText);
  const QString upper = Tools::MajusculesAscii(t);
  // Only the end of the whole text is checked, so an address with a query after the extension is
  // not taken.
  for (const char *ext : {".PNG", ".JPG", ".JPEG", ".BMP"})
    if (upper.endsWith(QLatin1String(ext))) return siPermesa(t, xarxaLocal);
  return {};
}

QString NomDeLAdreca(const QUrl &url) {
  QString part = url.path(QUrl::FullyDecoded);
  part = part.mid(part.lastIndexOf(u'/') + 1);
  const qsizetype dot = part.lastIndexOf(u'.');
  // dot > 0 keeps whole a name whose only dot is its first character, such as ".png".
  return dot > 0 ? part.left(dot) : part;
}

QString NomFitxerDescarregat(const QString &caption, const QUrl &url, const QString &tipus) {
  QString base = ReglesEdicio::NomFitxerSegur(QString(caption).replace(u'|', u' '));
  if (base.isEmpty()) base = ReglesEdicio::NomFitxerSegur(NomDeLAdreca(url));
  if (base.isEmpty()) base = QStringLiteral("imatge");
  const QString ext = u'.' + tipus;
  // The extension is part of the byte limit.
  while (!base.isEmpty() && (base + ext).toUtf8().size() > ReglesEdicio::kMaxBytes) {
    base.chop(1);
    if (!base.isEmpty() && base.back().isHighSurrogate()) base.chop(1);
  }
  // Trimmed after cutting, since a cut can leave a trailing space.
  return base.trimmed() + ext;
}

}  // namespace CercaImatges
