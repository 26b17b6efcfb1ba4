/*
 * Turns a cell's `Read` into what is spoken, played or sent on, and gathers the board's speakable
 * texts. `LecturesDelPlafo` chains `TextAParlar` and `PreparaPerParlar` over every visible grid
 * cell and drops sound files.
 */
#include "activation/TextsLectura.h"

#include "base/Tools.h"
#include "board/TPlafo.h"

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
  // Example: "ab{cd}ef" gives open 2 and close 5, so "ab" plus "ef" is "abef". With "}a{", the
  // search for "}" starts after the "{" and finds nothing, so the text comes back unchanged.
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
  // Example: "a{bc}d" gives open 1 and close 4, so left(4) is "a{bc".
  return read.left(close - open + 1);
}

QString PreparaPerParlar(const QString &text) {
  QString out = Tools::SaltsAEspais(text);
  // Any LF still present after `SaltsAEspais` becomes one blank.
  out.replace(u'\n', u' ');
  return out.toLower();
}

QStringList LecturesDelPlafo(const TPlafo &plafo) {
  QStringList texts;
  // Starting at row 1 leaves out row 0, where the message bar keeps its symbol slots.
  for (int row = 1; row <= plafo.Rows; ++row)
    for (int column = 1; column <= plafo.Columns; ++column) {
      const TCasella &cell = plafo.casella(column, row);
      if (!cell.visible()) continue;
      const QString text = TextAParlar(cell.Read);
      if (EsWav(text) || EsMp3(text)) continue;
      const QString prepared = PreparaPerParlar(text);
      // The `contains` test keeps the first occurrence of each text, in row-then-column order.
      if (!prepared.isEmpty() && !texts.contains(prepared)) texts << prepared;
    }
  return texts;
}

}  // namespace TextsLectura
