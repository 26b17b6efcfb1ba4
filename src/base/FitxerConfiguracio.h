#pragma once

#include <QString>
#include <vector>

#include "base/IniDocument.h"
#include "base/RegularFile.h"

// The program's configuration file (vostrimal.ini). Every value is text; a missing file or key
// reads as the caller's default. Each write reaches the disk at once and replaces the file
// atomically; a write that fails is ignored, as the rest of the program expects. Files
// written on Windows in the ANSI code page are read as Windows-1252; we write UTF-8.
//
// Two copies of the program may share one program folder: each write reads the file as it is
// on disk, changes only the keys written, and replaces it, under a lock file beside it
// ("vostrimal.ini.lock"), so that neither copy erases the other's settings. A `Batch` (the
// whole configuration at shut-down) writes only the keys whose value this copy changed.
//
// A file that exists but cannot be read (permissions, not a regular file, above 64 MB) is
// never written over: the program runs on defaults (`noLlegible()` says why, for the one
// message the user gets).
class FitxerConfiguracio {
 public:
  // Reads the file into memory (a missing or unreadable file gives an empty one).
  void Obrir(const QString &path);
  void Tancar();
  bool EstaObert() const { return open_; }
  // `Ok` when the file was read or did not exist; otherwise why it could not be read, and no
  // write will touch it.
  RegularFile::Estat noLlegible() const { return noLlegible_; }
  const QString &cami() const { return path_; }

  QString Llegir(const QString &section, const QString &key, const QString &fallback) const;
  // Takes the file as another running copy may have left it (the drag record is shared this
  // way); writes of this copy that have not reached the disk yet stay over it. Nothing changes
  // when the file cannot be read, or inside a batch.
  void Rellegir();

  // False when the file could not be written; callers normally ignore it.
  bool Escriure(const QString &section, const QString &key, const QString &value);

  // Writes many keys with one rewrite of the file (shut-down writes the whole configuration).
  class Batch {
   public:
    explicit Batch(FitxerConfiguracio &file) : file_(file) { ++file_.batchDepth_; }
    ~Batch() {
      if (--file_.batchDepth_ == 0) file_.flush();
    }
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

   private:
    FitxerConfiguracio &file_;
  };

 private:
  bool flush();

  struct Canvi {
    QString section, key, value;
  };

  QString path_;
  IniDocument doc_;   // what Llegir answers: the file as last read or written, and our writes
  IniDocument base_;  // the values this copy read at the start or wrote since
  std::vector<Canvi> pending_;
  bool open_ = false;
  int batchDepth_ = 0;
  RegularFile::Estat noLlegible_ = RegularFile::Estat::Ok;
};
