/*
 * Starts an executable file directly as a detached process, or hands anything else to the
 * desktop's opener as a web address or a local file.
 */
#include "platform/SystemShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace SystemShell {

bool ObrirAmbElSistema(const QString &file, const QString &parameters) {
  if (file.isEmpty()) return false;
  const QFileInfo info(file);
  // The program runs detached with its own folder as working directory, so relative paths in its
  // parameters resolve from there.
  if (info.isFile() && info.isExecutable())
    return QProcess::startDetached(info.absoluteFilePath(), QProcess::splitCommand(parameters),
                                   info.absolutePath());
  // Text containing "://" is taken as an address exactly as written; anything else becomes an
  // absolute local file path.
  const QUrl url = file.contains(QStringLiteral("://")) ? QUrl(file)
                                                         : QUrl::fromLocalFile(info.absoluteFilePath());
  return QDesktopServices::openUrl(url);
}

}  // namespace SystemShell
