#include "app/StartupRules.h"

namespace StartupRules {

QString boardFromArguments(const QStringList &arguments) {
  QString joined;
  for (const QString &argument : arguments) joined += argument + u' ';
  while (joined.endsWith(u' ')) joined.chop(1);
  return joined;
}

QString inProgramFolder(const QString &board, const QString &directoriPrograma) {
  if (board.isEmpty() || board.contains(u'/') || board.contains(u'\\')) return board;
  return directoriPrograma + board;
}

QString boardToOpen(const QString &commandLineBoard, bool startWithLastBoard,
                    const QString &lastBoard) {
  if (!commandLineBoard.isEmpty()) return commandLineBoard;
  return startWithLastBoard ? lastBoard : QString();
}

}  // namespace StartupRules
