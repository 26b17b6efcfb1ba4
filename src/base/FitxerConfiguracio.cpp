#include "base/FitxerConfiguracio.h"

#include <QFile>

#include "base/AtomicWrite.h"
#include "base/TextEncoding.h"

void FitxerConfiguracio::Obrir(const QString &path) {
  path_ = path;
  open_ = true;
  doc_.clear();
  QFile file(path);
  if (file.open(QIODevice::ReadOnly))
    doc_ = IniDocument::parse(TextEncoding::decodeUtf8OrWindows1252(file.readAll()));
}

void FitxerConfiguracio::Tancar() {
  open_ = false;
  doc_.clear();
}

QString FitxerConfiguracio::Llegir(const QString &section, const QString &key,
                                   const QString &fallback) const {
  return doc_.value(section, key, fallback);
}

bool FitxerConfiguracio::Escriure(const QString &section, const QString &key,
                                  const QString &value) {
  if (!open_) return false;
  QString clean = value;
  // A line break inside a value would split it into lines of their own.
  clean.replace(u'\r', u' ').replace(u'\n', u' ');
  doc_.set(section, key, clean);
  dirty_ = true;
  if (batchDepth_ > 0) return true;
  return flush();
}

bool FitxerConfiguracio::flush() {
  dirty_ = false;
  return AtomicWrite::replaceFile(path_, doc_.toText().toUtf8());
}
