/*
 * Implements the shared test helpers: fixture paths come from VOSTRIMAL_FIXTURES, files are read
 * and written whole, TempFolder wraps a QTemporaryDir, and runTool runs vostrimal-tool from
 * VOSTRIMAL_BIN as a child process. Setup failures throw std::runtime_error so a test stops at
 * once.
 */
#include "TestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace TestSupport {

QString fixture(const QString &relative) {
  const QString root = qEnvironmentVariable("VOSTRIMAL_FIXTURES");
  // Throws rather than building a path like "/x" from an empty root.
  if (root.isEmpty()) throw std::runtime_error("VOSTRIMAL_FIXTURES is not set");
  return root + u'/' + relative;
}

QByteArray readBytes(const QString &path) {
  QFile file(path);
  // A file that cannot be opened reads as empty.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write test file");
  file.write(bytes);
}

TempFolder::TempFolder() {
  if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
}

QString TempFolder::path(const QString &name) const {
  return name.isEmpty() ? dir_.path() : dir_.filePath(name);
}

// The old target is removed because QFile::copy does not overwrite; copyFixture("a/b.txt") gives
// b.txt in the folder, made owner read-write.
QString TempFolder::copyFixture(const QString &relative, const QString &as) const {
  const QString target = path(as.isEmpty() ? QFileInfo(relative).fileName() : as);
  QFile::remove(target);
  if (!QFile::copy(fixture(relative), target)) throw std::runtime_error("cannot copy fixture");
  QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

ToolRun runTool(const QStringList &arguments, int timeoutMs) {
  QProcess process;
  process.start(qEnvironmentVariable("VOSTRIMAL_BIN") + QStringLiteral("/vostrimal-tool"),
                arguments);
  ToolRun run;
  // On a timeout or crash the child is killed and reaped, and the default ToolRun with exit code
  // -1 is returned.
  if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
    ADD_FAILURE() << "vostrimal-tool did not finish normally: "
                  << process.errorString().toStdString();
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

}  // namespace TestSupport
