/*
 * Chooses the folder the program keeps its files in by trying an environment override first, then
 * the executable's folder, then the user's configuration folder, and returns it ending in "/".
 */
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramFolder {
namespace {

// Appends "/" only when it is missing, so "/opt/x" and "/opt/x/" both give "/opt/x/".
QString withSlash(QString path) {
  if (!path.endsWith(u'/')) path += u'/';
  return path;
}

}  // namespace

QString resolve(const QString &executableDir) {
  const QString home = qEnvironmentVariable("VOSTRIMAL_HOME");
  if (!home.isEmpty()) {
    QDir().mkpath(home);
    return withSlash(QDir(home).absolutePath());
  }
  const QFileInfo exe(executableDir);
  // The executable's folder is used only when it is a folder and writable; a file path or a
  // read-only folder falls through to the configuration folder.
  if (exe.isDir() && exe.isWritable()) return withSlash(exe.absoluteFilePath());
  const QString config =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
      QStringLiteral("/vostrimal");
  QDir().mkpath(config);
  return withSlash(config);
}

}  // namespace ProgramFolder
