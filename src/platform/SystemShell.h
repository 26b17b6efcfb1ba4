#pragma once

#include <QString>

// Opening a file or starting a program the way the desktop does.
namespace SystemShell {

// A program (an executable file) is started with `parameters` split into an argument list the
// way a command line is (quotes group words); nothing goes through a shell. Anything else (a
// document, a folder, a web address) is opened with the desktop's own application. False when
// nothing could be started.
bool ObrirAmbElSistema(const QString &file, const QString &parameters);

}  // namespace SystemShell
