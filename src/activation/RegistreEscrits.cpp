#include "activation/RegistreEscrits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/TextEncoding.h"

namespace {

QString ambSaltsWindows(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\n', QStringLiteral("\r\n"));
  return text;
}

bool esPotEscriure(const QString &folder) {
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

}  // namespace

RegistreEscrits::RegistreEscrits(const QString &directoriPrograma,
                                 const QString &carpetaAlternativa)
    : directoriPrograma_(directoriPrograma), carpetaAlternativa_(carpetaAlternativa) {}

QString RegistreEscrits::carpetaDadesUsuari() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/vostrimal");
}

QString RegistreEscrits::cami() const {
  const QString name = QLatin1String(kNomFitxer);
  const QString inProgram = QDir(directoriPrograma_).filePath(name);
  // An existing log that can be written keeps being used, even in a read-only folder.
  const QFileInfo existing(inProgram);
  if (esPotEscriure(directoriPrograma_) || (existing.exists() && existing.isWritable()))
    return inProgram;
  return QDir(carpetaAlternativa_).filePath(name);
}

bool RegistreEscrits::Afegir(const QString &text, const QDateTime &moment) const {
  const QString path = cami();
  QDir().mkpath(QFileInfo(path).absolutePath());

  QString contingut;
  QFile in(path);
  if (in.open(QIODevice::ReadOnly)) contingut = TextEncoding::decodeUtf8OrWindows1252(in.readAll());
  in.close();

  const QLocale locale = QLocale::system();
  if (!contingut.isEmpty()) {
    if (!contingut.endsWith(QStringLiteral("\r\n"))) contingut += QStringLiteral("\r\n");
    contingut += QStringLiteral("\r\n");
  }
  contingut += locale.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
               locale.toString(moment.time(), QLocale::ShortFormat) + QStringLiteral("\r\n");
  contingut += ambSaltsWindows(text) + QStringLiteral("\r\n");

  QSaveFile out(path);
  out.setDirectWriteFallback(true);  // a writable log in a folder that is not
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(contingut.toUtf8());
  return out.commit();
}
