/*
 * Starts Qt and returns Startup's exit code for the arguments after the program name.
 */
#include <QApplication>

#include "app/Startup.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vostrimal"));
  QApplication::setQuitOnLastWindowClosed(true);
  Startup startup;
  return startup.run(QApplication::arguments().mid(1));
}
