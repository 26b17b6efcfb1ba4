/*
 * Speaks through a separate program, one run per utterance. The text is handed over in a file in
 * the exchange folder, and the program runs with that folder as its working directory. Runs never
 * overlap, and both exchange files are deleted afterwards.
 */
#include "speech/engines/EuskeraProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "base/Tools.h"

EuskeraProgram::EuskeraProgram(QString program, QString exchangeFolder)
    : program_(std::move(program)), exchangeFolder_(std::move(exchangeFolder)) {}

QString EuskeraProgram::standardProgram(const QString &executableFolder) {
  return QDir(executableFolder).filePath(QStringLiteral("vostrimal-euskera"));
}

bool EuskeraProgram::present() const {
  const QFileInfo info(program_);
  return info.isFile() && info.isExecutable();
}

void EuskeraProgram::waitWhileRunning() {
  while (running()) {
    Tools::EsperarMs(100);
    // The state changes when the event loop sees the program end; a program that is gone
    // without the loop noticing is collected here.
    if (running()) process_.waitForFinished(0);
  }
}

void EuskeraProgram::Parlar(const QString &text) {
  // Waiting first keeps an earlier run from reading the file while it is being replaced.
  waitWhileRunning();
  const QDir folder(exchangeFolder_);
  // QSaveFile writes to a temporary file and renames it on commit, so the program never finds a
  // half-written text.
  QSaveFile file(folder.filePath(QLatin1String(kTextFile)));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(text.toUtf8());
  if (!file.commit()) return;
  process_.setWorkingDirectory(exchangeFolder_);
  process_.setProgram(program_);
  process_.setArguments({});
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.setStandardOutputFile(QProcess::nullDevice());
  process_.start();
  // When the program fails to start there is no wait, but the exchange files are still removed.
  if (process_.waitForStarted()) waitWhileRunning();
  QFile::remove(folder.filePath(QLatin1String(kTextFile)));
  QFile::remove(folder.filePath(QLatin1String(kSoundFile)));
}
