/*
 * Pure helpers for start-up: turning the arguments into a board name, placing a bare name in the
 * program folder, choosing the board to open and copying one file over another.
 */
#include "app/StartupRules.h"

#include <QFile>
#include <QSaveFile>

namespace StartupRules {

QString boardFromArguments(const QStringList &arguments) {
  QString joined;
  for (const QString &argument : arguments) joined += argument + u' ';
  while (joined.endsWith(u' ')) joined.chop(1);
  return joined;
}

QString inProgramFolder(const QString &board, const QString &directoriPrograma) {
  if (board.isEmpty() || board.contains(u'/') || board.contains(u'\\')) return board;
  // The folder is joined without a separator, so it has to end in one: "/opt/v/" and "inici" give
  // "/opt/v/inici".
  return directoriPrograma + board;
}

QString boardToOpen(const QString &commandLineBoard, bool startWithLastBoard,
                    const QString &lastBoard) {
  if (!commandLineBoard.isEmpty()) return commandLineBoard;
  return startWithLastBoard ? lastBoard : QString();
}

bool copyReplacing(const QString &from, const QString &to) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = in.readAll();
  if (in.error() != QFile::NoError) return false;
  QSaveFile out(to);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(bytes);
  return out.commit();
}

}  // namespace StartupRules
