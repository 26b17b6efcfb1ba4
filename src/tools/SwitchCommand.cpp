// vostrimal-tool switch: the companion switch. Any device a user can bind to a command (a foot
// switch read by another program, a key of the desktop, ...) runs this to click as a switch.
#include <QCoreApplication>
#include <cstdio>

#include "base/FitxerConfiguracio.h"
#include "platform/ProgramFolder.h"
#include "platform/x11/X11Switch.h"
#include "tools/ToolCommands.h"

int toolSwitch(const QStringList &args) {
  if (!args.isEmpty()) {
    std::fprintf(stderr, "usage: vostrimal-tool switch\n");
    return 64;
  }
  // The running program writes its window into the configuration of its folder.
  FitxerConfiguracio config;
  config.Obrir(ProgramFolder::resolve(QCoreApplication::applicationDirPath()) +
               QStringLiteral("vostrimal.ini"));
  bool ok = false;
  const unsigned long window = config
                                   .Llegir(QStringLiteral("LlibreriaExternaVostrimal"),
                                           QStringLiteral("HANDLE FINESTRA"), QString())
                                   .trimmed()
                                   .toULong(&ok);
  if (!ok || window == 0) {
    std::fprintf(stderr, "vostrimal-tool: no program window is known\n");
    return 1;
  }
  if (!X11Switch::Enviar(window)) {
    std::fprintf(stderr, "vostrimal-tool: the program window %lu is gone\n", window);
    return 1;
  }
  return 0;
}
