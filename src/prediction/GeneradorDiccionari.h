#pragma once

#include <QString>
#include <QStringList>

// Makes a word list from any text: lower-cased, cut at blanks and punctuation, each word once,
// numbers left out, sorted as the dictionary editor sorts.
namespace GeneradorDiccionari {

// The generator's room; more distinct words than this refuse the whole list.
constexpr int kMaxParaules = 10000;

struct Resultat {
  QStringList paraules;  // sorted; empty when `massaParaules`
  bool massaParaules = false;
};

Resultat Generar(const QString &text);

// Whether a whole word reads as a decimal number, independently of the locale: an optional
// sign, digits with an optional fraction after ".", and an optional exponent after "e".
bool EsNumero(QStringView word);

}  // namespace GeneradorDiccionari
