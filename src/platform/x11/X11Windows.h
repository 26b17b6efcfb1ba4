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

// The window in the foreground: the window manager's active window, or without one the
// top-level window that holds the keyboard focus; 0 when there is none.
unsigned long FinestraActiva();

// Asks a window to close, as its close button would: the window may still refuse or ask first.
// A window that takes no such request from programs is asked through the window manager.
// Nothing happens for a window that no longer exists.
void TancarFinestra(unsigned long window);

}  // namespace X11Windows
