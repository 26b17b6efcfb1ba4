#pragma once

#include <QString>
#include <QStringList>
#include <climits>
#include <span>

// The two parameter dialogs without their windows: the fields in checking order with their
// ranges, messages and reset values, and the settings file of the Android edition.
namespace ReglesParametres {

// One field: accepted when its text is a whole decimal number in minim..maxim. On a refusal
// the message is shown (the message slot's text in the interface language, or the designed
// text when the slot is empty; `sufix` follows either), and the field is reset to `reset`.
struct Camp {
  const char *edit;
  int minim;
  int maxim;
  int slot;  // StringsMissatges slot of the message; -1 when it has none (Android hints)
  const char *missatge;
  const char *sufix;
  const char *reset;
};

// TFormParametres, in checking order. Several messages name narrower limits than the checks
// accept (100 for the scanning step, 0 for the separation, ...); the checks are the ones kept.
std::span<const Camp> CampsParametres();

// TFormParametresAndroiVostrimal, in checking order; `reset` is also the key's default.
struct CampAndroid {
  Camp camp;
  const char *clau;  // key in "AndroidVostrimal.ini"
};
std::span<const CampAndroid> CampsAndroid();

// A text as the dialogs parse it: a whole decimal number, else nothing (counts as out of
// range).
bool Enter(const QString &text, int *value);
bool Accepta(const Camp &camp, const QString &text);

// The index of the first field whose text is refused, or -1 when all pass. `texts` follow the
// table's order.
int PrimerRefusat(std::span<const Camp> camps, const QStringList &texts);
int PrimerRefusat(std::span<const CampAndroid> camps, const QStringList &texts);

// "AndroidVostrimal.ini": key=value lines from the third line on, no section header on disk
// (the first two lines are the edition's own and are kept as they are).
class FitxerAndroid {
 public:
  static constexpr const char *kNom = "AndroidVostrimal.ini";

  // Reads `path`; false when it cannot be read (the values are then the defaults).
  bool llegir(const QString &path);
  // The value of a key, or `perDefecte` when the file does not hold it.
  QString valor(const QString &clau, const QString &perDefecte) const;
  // Sets a key where it stands, or adds it at the end.
  void posar(const QString &clau, const QString &valor);
  // Writes the file whole (atomically), in the encoding and line ends it was read in; a file
  // that did not exist gets two comment lines and the keys.
  bool desar(const QString &path) const;

  // The file with every key at its default: what an Android export writes when the program
  // has no settings file of its own.
  static QByteArray perDefecte();

  QStringList linies;

 private:
  qsizetype liniaDeClau(const QString &clau) const;
  bool existia_ = false;
  bool utf8_ = true;
  bool marca_ = false;
  bool crlf_ = true;
};

}  // namespace ReglesParametres
