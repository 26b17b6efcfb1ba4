#pragma once

#include <QDateTime>
#include <QString>

// The written-text log "Escritos_Brisol.txt": each entry is the date and time of the moment the
// message was erased (or the program closed) followed by the text of the message.
class RegistreEscrits {
 public:
  static constexpr const char *kNomFitxer = "Escritos_Brisol.txt";

  // The log lives in the program folder; when that folder cannot be written, in
  // `carpetaAlternativa` (the user's data folder by default).
  explicit RegistreEscrits(const QString &directoriPrograma,
                           const QString &carpetaAlternativa = carpetaDadesUsuari());

  // The file entries are appended to.
  QString cami() const;

  // Appends an entry: an empty line first when the file is not empty, then "date - time" in
  // the system's short formats, then the text (line breaks written as CR LF). A missing or
  // unreadable file counts as empty. False when the file could not be written; callers ignore
  // it, the message is erased anyway.
  bool Afegir(const QString &text, const QDateTime &moment = QDateTime::currentDateTime()) const;

  static QString carpetaDadesUsuari();

 private:
  static QString contingutAmbEntrada(const QString &path, const QString &text,
                                     const QDateTime &moment);

  QString directoriPrograma_;
  QString carpetaAlternativa_;
};
