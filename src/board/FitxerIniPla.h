#pragma once

#include <QString>

#include "base/IniDocument.h"

// Access to the open board file: one file at a time, held in memory. Every write reaches the
// disk at once (the editors rely on it: they write single keys and reload), replacing the file
// atomically so a crash never leaves half a board. A `Batch` groups the writes of one
// operation into a single rewrite.
class FitxerIniPla {
 public:
  // Loads the whole file as UTF-8 (a missing file gives an empty one); changes nothing on
  // disk. A file without the UTF-8 mark is decoded as the load sequence would have re-encoded
  // it (UTF-16 by its mark, UTF-8 when valid, else Windows-1252). Only regular files of at
  // most 64 MB are read: anything else is a read error. False, doing nothing, when `path` is
  // empty or a file is already open.
  bool ObrirFitxerPla(const QString &path);
  // Forgets the open file; writes nothing.
  void TancarFitxerPla();
  bool obert() const { return open_; }
  // The file existed but could not be read when it was opened.
  bool errorDeLectura() const { return readError_; }

  // Text values lose one leading and one trailing double quote, each end on its own.
  QString LlegirText(const QString &section, const QString &key, const QString &fallback) const;
  // Decimal, or hexadecimal after "0x"/"0X"; anything else gives the default.
  int LlegirEnter(const QString &section, const QString &key, int fallback) const;
  // Any integer other than 0 is true; a value that is not an integer gives the default.
  bool LlegirBoolea(const QString &section, const QString &key, bool fallback) const;

  // Set in memory and write the file; a failed write is ignored (false is returned). A file
  // that existed but could not be read, or that holds text without any section (a legacy
  // board), is never written: the write fails and the file stays as it was.
  bool EscriureText(const QString &section, const QString &key, const QString &value);
  bool EscriureEnter(const QString &section, const QString &key, int value);
  bool EscriureBoolea(const QString &section, const QString &key, bool value);

  // Opens `path` as a new, empty file to be written, without reading what is there now; the
  // old file stays on disk until the first write replaces it.
  bool ObrirFitxerPlaBuit(const QString &path);

  class Batch {
   public:
    explicit Batch(FitxerIniPla &file) : file_(file) { ++file_.batchDepth_; }
    ~Batch() {
      if (!ended_) file_.endBatch();
    }
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;
    // Ends the batch early and tells whether its single write reached the disk.
    bool commit() {
      if (ended_) return false;
      ended_ = true;
      return file_.endBatch();
    }

   private:
    FitxerIniPla &file_;
    bool ended_ = false;
  };

  // A value as it is written: a line break inside it would cut the file's line in two and
  // corrupt the board, so each becomes one blank.
  static QString valorEnUnaLinia(const QString &value);

  // The parser's integer rule, shared with other readers of the same files.
  static bool parseInteger(const QString &text, int *value);

 private:
  bool write();
  bool endBatch();

  QString path_;
  IniDocument doc_;
  bool open_ = false;
  bool readError_ = false;
  bool noEsIni_ = false;
  int batchDepth_ = 0;
  bool dirty_ = false;
  bool lastWriteOk_ = true;
};
