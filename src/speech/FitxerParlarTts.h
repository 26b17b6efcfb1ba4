#pragma once

#include <QString>

// "parlartts.ini" in the program folder, section "tts to Wav": the chosen voice and speed,
// kept up to date for the text-to-wave tool of the web export. The tool writes to the file
// as well, so each write reads the file afresh and changes one key.
class FitxerParlarTts {
 public:
  explicit FitxerParlarTts(const QString &directoriPrograma);

  QString Llegir(const QString &key, const QString &fallback) const;
  void Escriure(const QString &key, const QString &value);
  const QString &cami() const { return path_; }

  static constexpr const char *kNomFitxer = "parlartts.ini";
  static constexpr const char *kSeccio = "tts to Wav";

 private:
  QString path_;
};
