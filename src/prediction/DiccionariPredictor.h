#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The predictor's word store and the ".dic" reader. A dictionary file is plain text, one entry
// per line: a word, or a word, "|" and an integer count that plays no part in prediction. A
// UTF-8 or UTF-16 byte-order mark decides the encoding; without one the text is UTF-8 when it
// is valid UTF-8, else Windows-1252 (files written on Windows). Entries keep the file's order.
class DiccionariPredictor {
 public:
  // The store's room; lines after it are ignored.
  static constexpr int kMaxParaules = 10001;
  // Larger files are refused unread, so a stray file cannot exhaust memory.
  static constexpr qint64 kMaxBytes = 32 * 1024 * 1024;

  // A file's bytes, or nothing when it cannot be read or is larger than kMaxBytes.
  static std::optional<QByteArray> LlegirBytes(const QString &path);
  // The file's lines, or nothing when it cannot be read (missing, unreadable, too large).
  static std::optional<QStringList> LlegirLinies(const QString &path);
  // The lines of a file's bytes: the encoding rule above; CR LF, LF and a lone CR all end a
  // line, and a break at the very end makes no empty last line.
  static QStringList LiniesDeBytes(const QByteArray &bytes);
  // The count after "|": an optional sign and decimal digits (or "$"/"0x" and hex digits, as
  // the Windows program reads integers), within 32 bits; leading blanks allowed, nothing after.
  static bool EsComptador(QStringView text);

  // Loads a file into the store. On failure (unreadable file, a bad count) the store is empty
  // and the result is false; the file is never written.
  bool Carregar(const QString &path);
  // Fills the store from lines as read from the file `path`; false, with the store emptied, on
  // a bad count among the entries the store holds.
  bool CarregarLinies(const QStringList &lines, const QString &path = QString());
  // Whether a line would be a valid entry (no "|", or a count after the first one).
  static bool EsEntradaValida(const QString &line);
  void Buidar();

  bool Carregat() const { return carregat_; }
  // Entries in use: the number of lines loaded, up to the store's room.
  int NumParaules() const { return int(paraules_.size()); }
  const QString &Paraula(int index) const { return paraules_[size_t(index)]; }
  // Every line as loaded (counts included), also those past the store's room: what
  // "<AFEGIR AL DICCIONARI>" adds to and writes back.
  const QStringList &Linies() const { return linies_; }
  const QString &Fitxer() const { return fitxer_; }

  // The first entry from `from` on whose word begins with `prefix` (exactly: case and accents
  // count), or -1.
  int Buscar(const QString &prefix, int from = 0) const;
  // Whether entry `index` exists and begins with `prefix`.
  bool Comenca(int index, const QString &prefix) const;

 private:
  std::vector<QString> paraules_;
  QStringList linies_;
  QString fitxer_;
  bool carregat_ = false;
};
