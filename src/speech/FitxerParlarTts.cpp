/*
 * Each read and each write opens parlartts.ini afresh through `FitxerConfiguracio`, so a change
 * the other tool made between calls is seen; a write ends with `Tancar`.
 */
#include "speech/FitxerParlarTts.h"

#include <QDir>

#include "base/FitxerConfiguracio.h"

FitxerParlarTts::FitxerParlarTts(const QString &directoriPrograma)
    : path_(QDir(directoriPrograma).filePath(QLatin1String(kNomFitxer))) {}

QString FitxerParlarTts::Llegir(const QString &key, const QString &fallback) const {
  FitxerConfiguracio file;
  file.Obrir(path_);
  return file.Llegir(QLatin1String(kSeccio), key, fallback);
}

void FitxerParlarTts::Escriure(const QString &key, const QString &value) {
  FitxerConfiguracio file;
  file.Obrir(path_);
  file.Escriure(QLatin1String(kSeccio), key, value);
  file.Tancar();
}
