#pragma once

#include <QString>
#include <QStringList>

// The start-up decisions that need no window.
namespace StartupRules {

// All arguments joined, each followed by one blank, trailing blanks dropped: a path with
// blanks given without quotes arrives whole.
QString boardFromArguments(const QStringList &arguments);

// A board named without a folder lives in the program folder.
QString inProgramFolder(const QString &board, const QString &directoriPrograma);

// The board to open: the command line's, or, when none was given and "start with the last
// board" is on, the configuration's last board.
QString boardToOpen(const QString &commandLineBoard, bool startWithLastBoard,
                    const QString &lastBoard);

// Replaces `to` with a copy of `from` in one atomic step; false when either side fails (`to`
// is then unchanged).
bool copyReplacing(const QString &from, const QString &to);

}  // namespace StartupRules
