#include "prediction/LlistaDiccionari.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <vector>

#include "base/AtomicWrite.h"

namespace LlistaDiccionari {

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
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
  QStringList sorted;
  sorted.reserve(lines.size());
  for (const auto &key : keys) sorted.append(lines.at(key.second));
  lines = std::move(sorted);
}

void TreureRedundancies(QStringList &lines) {
  qsizetype i = 0;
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
