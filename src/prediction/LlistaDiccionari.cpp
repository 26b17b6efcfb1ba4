/*
 * Stateless helpers for a dictionary's list of lines, used by both the dictionary editor and the
 * predictor. They split a text into lines, decode file bytes, sort by collation, drop lines the
 * next one begins with, find a root, change case, and encode and atomically write the list. The
 * functions share no state and can be called in any order, though `TreureRedundancies` only
 * removes all redundancies on a list that `Ordenar` has sorted.
 */
#include "prediction/LlistaDiccionari.h"

#include <QCollator>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <vector>

#include "base/AtomicWrite.h"
#include "base/TextEncoding.h"

namespace LlistaDiccionari {

QStringList Linies(const QString &text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c != u'\r' && c != u'\n') continue;
    lines.append(text.mid(start, i - start));
    // A CR followed by LF is one break: the LF is skipped, so "a\r\nb" gives ["a", "b"] and not
    // ["a", "", "b"].
    if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
    start = i + 1;
  }
  // Text after the last break becomes a line. When the text ends with a break, `start` equals `n`,
  // so "a\n" gives ["a"]; an empty text gives an empty list.
  if (start < n) lines.append(text.mid(start));
  return lines;
}

QString Decodificar(const QByteArray &bytes) {
  // With the UTF-8 mark, the whole byte array goes to `decodeUtf8`. The two-byte UTF-16 marks are
  // sliced off before decoding.
  if (bytes.startsWith("\xEF\xBB\xBF")) return TextEncoding::decodeUtf8(bytes);
  if (bytes.startsWith("\xFF\xFE")) {
    QStringDecoder decoder(QStringDecoder::Utf16LE);
    return decoder(QByteArrayView(bytes).sliced(2));
  }
  if (bytes.startsWith("\xFE\xFF")) {
    QStringDecoder decoder(QStringDecoder::Utf16BE);
    return decoder(QByteArrayView(bytes).sliced(2));
  }
  return TextEncoding::decodeUtf8OrWindows1252(bytes);
}

void Ordenar(QStringList &lines) {
  // The C locale collates by code point and ignores the case setting; the language-neutral
  // collation is then the fair choice.
  const QLocale system = QLocale::system();
  QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // One sort key per line: comparing keys is far cheaper than collating strings each time.
  std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
  keys.reserve(size_t(lines.size()));
  for (qsizetype i = 0; i < lines.size(); ++i) keys.emplace_back(collator.sortKey(lines.at(i)), i);
  // The stable sort keeps lines whose keys compare equal in their input order, for example "Casa"
  // before "casa" when that is how they came in.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
  QStringList sorted;
  sorted.reserve(lines.size());
  for (const auto &key : keys) sorted.append(lines.at(key.second));
  lines = std::move(sorted);
}

void TreureRedundancies(QStringList &lines) {
  qsizetype i = 0;
  // `i` stays put after a removal, so the new pair is checked too: ["ca", "cas", "casa", "casa"]
  // shrinks to ["casa"]. An empty line is removed whenever any line follows it.
  while (i + 1 < lines.size()) {
    if (lines.at(i + 1).startsWith(lines.at(i)))
      lines.removeAt(i);
    else
      ++i;
  }
}

int CercarArrel(const QStringList &lines, const QString &root) {
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines.at(i).startsWith(root)) return int(i);
  return -1;
}

void Majuscules(QStringList &lines) {
  for (QString &line : lines) line = line.toUpper();
}

void Minuscules(QStringList &lines) {
  for (QString &line : lines) line = line.toLower();
}

QString NomAmbExtensio(const QString &path) {
  // "paraules" becomes "paraules.dic", while "llista.txt" is kept as it is. A path shorter than
  // four characters is checked whole.
  return path.right(4).contains(u'.') ? path : path + QStringLiteral(".dic");
}

QByteArray Bytes(const QStringList &lines) {
  QByteArray out("\xEF\xBB\xBF");
  for (const QString &line : lines) {
    QString clean = line;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    out += clean.toUtf8();
    out += "\r\n";
  }
  return out;
}

bool Desar(const QString &path, const QStringList &lines) {
  return AtomicWrite::replaceFile(path, Bytes(lines));
}

}  // namespace LlistaDiccionari
