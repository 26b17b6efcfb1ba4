#pragma once

typedef struct _XDisplay Display;

// One connection of our own to the X server named by $DISPLAY, opened on first use and kept
// for the run; nullptr when there is no X server (offscreen tests, Wayland without X).
namespace X11Connection {

Display *display();

}  // namespace X11Connection
