#pragma once

#include <QString>
#include <QStringList>

// The key-combination recorder's list: "D" and a Windows virtual-key code for a press, "U" and
// the code for a release, each entry once, at most 1000 entries. The result is the form the
// "<KEY_COMBINATION" token replays.
class GravadorTecles {
 public:
  static constexpr int kMaxEntrades = 1000;

  void Comencar() { entrades_.clear(); }
  // Returns the entry added, or an empty text when the key was ignored (already recorded, no
  // code, or the list full).
  QString Premuda(int codi) { return afegir(u'D', codi); }
  QString Deixada(int codi) { return afegir(u'U', codi); }

  const QStringList &Entrades() const { return entrades_; }
  // Every entry followed by ",".
  QString Resultat() const;

 private:
  QString afegir(QChar tipus, int codi);
  QStringList entrades_;
};
