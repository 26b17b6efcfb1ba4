#include "activation/TextsLectura.h"

#include "base/Tools.h"

namespace TextsLectura {
namespace {

bool acabaEn(const QString &text, const QString &ending) {
  return text.size() >= 4 && Tools::MajusculesAscii(text.right(4)) == ending;
}

}  // namespace

QString TreureClaus(const QString &read) {
  const qsizetype open = read.indexOf(u'{');
  if (open < 0) return read;
  const qsizetype close = read.indexOf(u'}', open + 1);
  if (close < 0) return read;
  return read.left(open) + read.mid(close + 1);
}

bool EsWav(const QString &text) {
  return acabaEn(text, QStringLiteral(".WAV"));
}
bool EsMp3(const QString &text) {
  return acabaEn(text, QStringLiteral(".MP3"));
}

QString TextAParlar(const QString &read) {
  return Tools::TreureFinsA(TreureClaus(read));
}

QString ClauExpansio(const QString &read) {
  const qsizetype open = read.indexOf(u'{');
  if (open < 0) return read;
  const qsizetype close = read.indexOf(u'}', open + 1);
  if (close < 0) return read;
  return read.left(close - open + 1);
}

QString PreparaPerParlar(const QString &text) {
  QString out = Tools::SaltsAEspais(text);
  out.replace(u'\n', u' ');
  return out.toLower();
}

}  // namespace TextsLectura
