#include "activation/ParametresToken.h"

#include <QDir>

#include "board/FileNames.h"

namespace ParametresToken {
namespace {

// The text from the 1-based character `first` up to the first ">", as the original positions
// count it; a ">" before that character gives an empty parameter.
std::optional<QString> parametreDes(const QString &field, int first) {
  const qsizetype close = field.indexOf(u'>');
  if (close < 0) return std::nullopt;
  const qsizetype start = first - 1;
  if (close <= start) return QString();
  return field.mid(start, close - start);
}

// "scheme:..." with a scheme of two or more characters; "C:" is a drive.
bool esUrl(const QString &text) {
  const qsizetype colon = text.indexOf(u':');
  if (colon < 2) return false;
  for (qsizetype i = 0; i < colon; ++i) {
    const QChar ch = text.at(i);
    const bool ascii = ch.unicode() < 128;
    if (!ascii || !(ch.isLetterOrNumber() || ch == u'+' || ch == u'-' || ch == u'.')) return false;
  }
  return text.at(0).isLetter();
}

}  // namespace

std::optional<QString> ExecutarSplash(const QString &field) {
  return parametreDes(field, 17);
}
std::optional<QString> Executar(const QString &field) {
  return parametreDes(field, 11);
}
std::optional<QString> KeyCombination(const QString &field) {
  return parametreDes(field, 18);
}

QList<TeclaCombinacio> LlegirKeyCombination(const QString &list) {
  QList<TeclaCombinacio> keys;
  const qsizetype lastComma = list.lastIndexOf(u',');
  if (lastComma < 0) return keys;
  const QStringList items = list.left(lastComma).split(u',');
  for (const QString &item : items) {
    if (item.size() < 2) continue;
    const QChar kind = item.front();
    if (kind != u'D' && kind != u'U') continue;
    const QString digits = item.mid(1);
    bool allDigits = digits.size() <= 3;
    for (QChar ch : digits) allDigits = allDigits && ch >= u'0' && ch <= u'9';
    if (!allDigits) continue;
    const int code = digits.toInt();
    if (code < 1 || code > 254) continue;
    keys.append({kind == u'D', code});
  }
  return keys;
}

Execucio DividirExecutar(const QString &parameter, const QString &directoriActual) {
  QString path = parameter;
  const bool relative = !path.contains(u':');
  if (relative && path.startsWith(u'\\')) path.remove(0, 1);

  Execucio out;
  const qsizetype exe = path.indexOf(QStringLiteral(".exe"));
  if (exe >= 0) {
    out.esPrograma = true;
    out.fitxer = path.left(exe + 4);
    out.parametres = path.mid(exe + 4);
  } else {
    out.fitxer = path;
  }
  if (relative) {
    out.fitxer = FileNames::resolve(out.fitxer, directoriActual);
  } else if (!esUrl(out.fitxer)) {
    // A drive path written on Windows is looked for beside the board.
    out.fitxer = FileNames::resolve(out.fitxer, directoriActual);
  }
  return out;
}

}  // namespace ParametresToken
