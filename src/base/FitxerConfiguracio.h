#pragma once

#include <QString>

#include "base/IniDocument.h"

// The program's configuration file (vostrimal.ini). Every value is text; a missing file or key
// reads as the caller's default. Each write reaches the disk at once and replaces the file
// atomically; a write that fails is ignored, as the rest of the program expects. Files
// written on Windows in the ANSI code page are read as Windows-1252; we write UTF-8.
class FitxerConfiguracio {
 public:
  // Reads the file into memory (a missing or unreadable file gives an empty one).
  void Obrir(const QString &path);
  void Tancar();
  bool EstaObert() const { return open_; }
  const QString &cami() const { return path_; }

  QString Llegir(const QString &section, const QString &key, const QString &fallback) const;
  // False when the file could not be written; callers normally ignore it.
  bool Escriure(const QString &section, const QString &key, const QString &value);

  // Writes many keys with one rewrite of the file (shut-down writes the whole configuration).
  class Batch {
   public:
    explicit Batch(FitxerConfiguracio &file) : file_(file) { ++file_.batchDepth_; }
    ~Batch() {
      if (--file_.batchDepth_ == 0 && file_.dirty_) file_.flush();
    }
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

   private:
    FitxerConfiguracio &file_;
  };

 private:
  bool flush();

  QString path_;
  IniDocument doc_;
  bool open_ = false;
  int batchDepth_ = 0;
  bool dirty_ = false;
};
