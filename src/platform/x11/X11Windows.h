#pragma once

#include <QString>
#include <QList>

// Other programs' windows, reached through the X server (the program's own included).
namespace X11Windows {

struct Window {
  unsigned long id = 0;
  QString title;
};

// Top-level windows with a title, hidden ones included; empty without an X server.
QList<Window> topLevelWindows();

// The first top-level window whose title contains `part` (letter case counts), or 0.
unsigned long BuscarFinestra(const QString &part);

}  // namespace X11Windows
