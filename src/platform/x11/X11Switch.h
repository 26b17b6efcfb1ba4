#pragma once

#include <QByteArray>

// The companion switch message: a program that acts as a switch (any device a user can bind to
// a command) sends the main window a ClientMessage of type _VOSTRIMAL_SWITCH; the window then
// comes to the front and clicks where the pointer is, which during scanning chooses the
// highlighted item.
namespace X11Switch {

inline constexpr const char *kAtom = "_VOSTRIMAL_SWITCH";

// Sends the message to `window`. False without an X server, or when the window is gone.
bool Enviar(unsigned long window);

// True when a native event of Qt's ("xcb_generic_event_t") is the switch message.
bool EsMissatge(const QByteArray &eventType, void *message);

// A synthetic left click (press and release) where the pointer is, through XTest.
void ClicEsquerreAlPunter();

}  // namespace X11Switch
