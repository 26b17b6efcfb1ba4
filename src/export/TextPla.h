#pragma once

#include <QString>
#include <QStringList>

// A board file as lines of text, written back in the encoding it was read in.
struct TextPla {
  enum class Codificacio { Utf8AmbMarca, Utf8, Windows1252 };
  QStringList linies;
  Codificacio codificacio = Codificacio::Utf8AmbMarca;

  // False when the file cannot be read.
  bool llegir(const QString &path);
  // Lines joined with CR LF, replaced atomically. False when it could not be written.
  bool desar(const QString &path) const;
};
