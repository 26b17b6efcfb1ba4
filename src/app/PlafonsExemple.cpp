/*
 * Finds the installed sample folder from the executable's folder, decides whether to offer it, and
 * copies its files into the program folder one by one, keeping any file already there.
 */
#include "app/PlafonsExemple.h"

#include <QDir>
#include <QFileInfo>

#include "base/AtomicWrite.h"
#include "base/RegularFile.h"

namespace PlafonsExemple {

QString carpetaInstallada(const QString &executableDir) {
  const QString folder = QDir::cleanPath(
      QDir(executableDir)
          .filePath(QStringLiteral("../" VOSTRIMAL_INSTALL_DATADIR "/vostrimal/samples")));
  // A folder that lacks the home board counts as not installed.
  if (!QFileInfo(QDir(folder).filePath(kPlafoInicial)).isFile()) return {};
  return folder;
}

QString carpetaCopia(const QString &directoriPrograma) {
  return directoriPrograma + QStringLiteral("exemples");
}

bool oferir(bool configuracioExistia, bool plafoObert, const QString &carpetaInstallada) {
  return !configuracioExistia && !plafoObert && !carpetaInstallada.isEmpty();
}

QString copiar(const QString &origen, const QString &desti) {
  if (!QDir().mkpath(desti)) return {};
  const QDir from(origen);
  const QDir to(desti);
  const QFileInfoList files = from.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
  for (const QFileInfo &file : files) {
    const QString target = to.filePath(file.fileName());
    // exists() follows links, so a dangling link is caught only by isSymLink(); either way nothing
    // is written over it or through it.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) continue;
    const RegularFile::Lectura lectura = RegularFile::read(file.filePath());
    // A failed read or write ends the copy at once, and the files already copied stay.
    if (!lectura.ok()) return {};
    if (!AtomicWrite::replaceFileNoFollow(target, lectura.bytes)) return {};
  }
  const QString inici = to.filePath(kPlafoInicial);
  return QFileInfo(inici).isFile() ? inici : QString();
}

}  // namespace PlafonsExemple
