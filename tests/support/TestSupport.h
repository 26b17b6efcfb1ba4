#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Helpers shared by the tests: fixtures are copied into a fresh temporary folder before a
// test touches them, so no test changes the repository or another test's files.
namespace TestSupport {

// The path of a fixture file in tests/fixtures.
QString fixture(const QString &relative);

QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);

// A temporary folder that is removed with the object.
class TempFolder {
 public:
  TempFolder();
  QString path(const QString &name = QString()) const;
  // Copies a fixture into the folder and returns the copy's path.
  QString copyFixture(const QString &relative, const QString &as = QString()) const;

 private:
  QTemporaryDir dir_;
};

// `vostrimal-tool` run as a separate program (from VOSTRIMAL_BIN), as a user runs it. A run
// that does not end normally within the time is a test failure, with exit code -1.
struct ToolRun {
  int exitCode = -1;
  QString out;
  QString err;
};
ToolRun runTool(const QStringList &arguments, int timeoutMs = 120000);

}  // namespace TestSupport
