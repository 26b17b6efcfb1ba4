#pragma once

#include <QList>
#include <QString>
#include <optional>

// The parameterised tokens read their parameter from fixed character positions of the cell's
// `SpecialFunction`, up to its first ">"; without a ">" there is no parameter.
namespace ParametresToken {

// "<EXECUTAR SPLASH" name ">": from the 17th character (the blank after the token).
std::optional<QString> ExecutarSplash(const QString &field);
// "<EXECUTAR" path ">": from the 11th character.
std::optional<QString> Executar(const QString &field);
// "<KEY_COMBINATION" list ">": from the 18th character.
std::optional<QString> KeyCombination(const QString &field);

// One item of a recorded key combination: "D" and a decimal virtual-key code press the key,
// "U" and a code release it.
struct TeclaCombinacio {
  bool premuda = true;
  int codi = 0;
  bool operator==(const TeclaCombinacio &) const = default;
};
// Every item is followed by ","; items of any other form are skipped, and text after the last
// "," is ignored. Codes outside 1..254 are not keys and are skipped too.
QList<TeclaCombinacio> LlegirKeyCombination(const QString &list);

// What "<EXECUTAR" starts.
struct Execucio {
  QString fitxer;           // the program, or the document to open
  QString parametres;       // after ".exe", as written (leading blank included)
  bool esPrograma = false;  // the parameter names a ".exe": start it with its parameters
};
// A parameter without ":" is relative: a leading "\" is dropped and it is found in
// `directoriActual` (Windows separators and letter case are tolerated, as for every name in a
// board). With ".exe" (exact lower case) the part up to and including it is the program and
// the rest its parameters; otherwise the whole parameter is a document.
Execucio DividirExecutar(const QString &parameter, const QString &directoriActual);

}  // namespace ParametresToken
