/*
 * Appends dated entries to the written-text log by reading the whole file, adding the entry to its
 * text and writing everything back through an atomic replace. The target is chosen on each call:
 * the program folder when it is a writable directory, otherwise the alternative folder. A failed
 * write in the program folder is retried once in the alternative one. Existing content is decoded
 * as UTF-8 or Windows-1252 and always rewritten as UTF-8.
 */
#include "activation/RegistreEscrits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "base/AtomicWrite.h"
#include "base/TextEncoding.h"

namespace {

QString ambSaltsWindows(QString text) {
  // Normalising CR LF to LF first stops existing pairs from becoming CR CR LF; for example,
  // "a\r\nb\nc" ends as "a\r\nb\r\nc".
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
  if (esPotEscriure(directoriPrograma_)) return QDir(directoriPrograma_).filePath(name);
  return QDir(carpetaAlternativa_).filePath(name);
}

QString RegistreEscrits::contingutAmbEntrada(const QString &path, const QString &text,
                                             const QDateTime &moment) {
  QString contingut;
  QFile in(path);
  if (in.open(QIODevice::ReadOnly)) contingut = TextEncoding::decodeUtf8OrWindows1252(in.readAll());
  in.close();

  const QLocale locale = QLocale::system();
  if (!contingut.isEmpty()) {
    // A file that ends without a break gets one, then the blank separator line; an empty file gets
    // neither.
    if (!contingut.endsWith(QStringLiteral("\r\n"))) contingut += QStringLiteral("\r\n");
    contingut += QStringLiteral("\r\n");
  }
  contingut += locale.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
               locale.toString(moment.time(), QLocale::ShortFormat) + QStringLiteral("\r\n");
  contingut += ambSaltsWindows(text) + QStringLiteral("\r\n");
  return contingut;
}

bool RegistreEscrits::Afegir(const QString &text, const QDateTime &moment) const {
  const QString path = cami();
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (AtomicWrite::replaceFile(path, contingutAmbEntrada(path, text, moment).toUtf8())) return true;
  // A program folder that refuses the write after all: the entry goes to the other folder.
  const QString alternatiu = QDir(carpetaAlternativa_).filePath(QLatin1String(kNomFitxer));
  // The path is already the alternative target, so there is no second try.
  if (path == alternatiu) return false;
  QDir().mkpath(carpetaAlternativa_);
  return AtomicWrite::replaceFile(alternatiu,
                                  contingutAmbEntrada(alternatiu, text, moment).toUtf8());
}
