#pragma once

#include <QString>

// The program folder (configuration, message log, side files), with a trailing "/":
// $VOSTRIMAL_HOME when set; else the executable's folder when it is writable;
// else $XDG_CONFIG_HOME/vostrimal/ (created when missing).
namespace ProgramFolder {

QString resolve(const QString &executableDir);

}  // namespace ProgramFolder
