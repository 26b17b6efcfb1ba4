#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "i18n/Llengua.h"

// What a row of the caption table writes to.
struct ObjectiuCaption {
  enum class Tipus {
    Text,      // WINDOW.CONTROL: the control's caption
    Titol,     // WINDOW:title
    Hint,      // WINDOW.CONTROL:hint
    Element,   // WINDOW.LIST:N, item N of a list
    Missatge,  // StringsMissatges:N
  };

  QString finestra;  // a window's object name; empty for message slots
  QString control;   // a control's object name; empty for titles and message slots
  Tipus tipus = Tipus::Text;
  int index = -1;  // the item or the slot

  // Reads the table's notation; nullopt when `nom` does not follow it.
  static std::optional<ObjectiuCaption> llegir(const QString &nom);
};

struct FilaCaption {
  QString nom;  // as written in the table
  ObjectiuCaption objectiu;
  // One text per language in column order; nullopt where the language leaves the target as it
  // is ("(not set)").
  std::array<std::optional<QString>, Llengues::kNombre> textos;
  int linia = 0;  // in the data file, for messages about it
};

// The table of every caption of the interface in the seven languages. It is a data file that
// translators edit (data/i18n/captions.tsv), compiled into the program.
class TaulaCaptions {
 public:
  static constexpr const char *kNoDefinit = "(not set)";

  // Reads the table from its tab-separated text. Rows that cannot be read are left out and
  // described in `errors()`.
  static TaulaCaptions llegir(const QByteArray &tsv);
  // The program's own table, read once.
  static const TaulaCaptions &delPrograma();

  const std::vector<FilaCaption> &files() const { return files_; }
  const QStringList &errors() const { return errors_; }

  const FilaCaption *fila(const QString &nom) const;
  // The text `llengua` gives the target; nullopt when it leaves it as it is (or no such row).
  std::optional<QString> text(const QString &nom, Llengua llengua) const;

 private:
  std::vector<FilaCaption> files_;
  QStringList errors_;
};
