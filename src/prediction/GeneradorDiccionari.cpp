#include "prediction/GeneradorDiccionari.h"

#include <QSet>

#include "prediction/LlistaDiccionari.h"

namespace GeneradorDiccionari {

namespace {

bool esSeparador(QChar c) {
  switch (c.unicode()) {
    case u'\r':
    case u'\n':
    case u'\t':
    case u'(':
    case u')':
    case u'"':
    case u':':
    case u'?':
    case u'\u00BF':
    case u'{':
    case u'}':
    case u'[':
    case u']':
    case u'!':
    case u',':
    case u';':
    case u'\'':
      return true;
    default:
      return false;
  }
}

bool esDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

bool EsNumero(QStringView word) {
  qsizetype i = 0;
  const qsizetype n = word.size();
  if (i < n && (word[i] == u'+' || word[i] == u'-')) ++i;
  qsizetype digits = 0;
  while (i < n && esDigit(word[i])) ++i, ++digits;
  if (i < n && word[i] == u'.') {
    ++i;
    while (i < n && esDigit(word[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (word[i] == u'e' || word[i] == u'E')) {
    ++i;
    if (i < n && (word[i] == u'+' || word[i] == u'-')) ++i;
    qsizetype exponent = 0;
    while (i < n && esDigit(word[i])) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == n;
}

Resultat Generar(const QString &text) {
  // Steps 1 to 4 in one pass: lower case, punctuation to blanks ("." stays before an "l", so
  // the Catalan "l.l" keeps its word together), runs of blanks cut the words.
  const QString lower = text.toLower() + u' ';
  Resultat out;
  QSet<QString> seen;
  QString word;
  bool first = true;
  const qsizetype n = lower.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = lower.at(i);
    const bool blank =
        c == u' ' || esSeparador(c) || (c == u'.' && !(i + 1 < n && lower.at(i + 1) == u'l'));
    if (!blank) {
      word.append(c);
      continue;
    }
    if (word.isEmpty()) continue;
    // Step 5: the first word is taken unchecked; later ones once each, numbers left out.
    if (first || (!seen.contains(word) && !EsNumero(word))) {
      if (out.paraules.size() >= kMaxParaules) {
        out.paraules.clear();
        out.massaParaules = true;
        return out;
      }
      out.paraules.append(word);
      seen.insert(word);
    }
    first = false;
    word.clear();
  }
  LlistaDiccionari::Ordenar(out.paraules);
  return out;
}

}  // namespace GeneradorDiccionari
