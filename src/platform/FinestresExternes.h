#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QtGlobal>

// Other programs' top-level windows and the keyboard input they receive: what the board needs
// to act as an on-screen keyboard. Windows are X11 ids (0 is none); keys are X keysyms.
class FinestresExternes {
 public:
  virtual ~FinestresExternes() = default;

  // The window in the foreground, or 0.
  virtual quint64 FinestraActiva() = 0;
  // The program window under the mouse pointer (not the window manager's frame around it), or 0
  // over the desktop.
  virtual quint64 FinestraSotaElPunter() = 0;
  // The window's title (at most 255 characters); empty for a window that no longer exists.
  virtual QString Titol(quint64 finestra) = 0;
  virtual bool Existeix(quint64 finestra) = 0;
  // Brings the window to the front and gives it the keyboard, as a pager or a task bar asks.
  virtual void PortarAlDavant(quint64 finestra) = 0;
  // Asks the window to close, as its close button would.
  virtual void Tancar(quint64 finestra) = 0;
  // The window's rectangle with its frame, in screen coordinates; empty when it does not exist.
  virtual QRect RectangleExterior(quint64 finestra) = 0;
  // Moves and resizes the window so that its frame covers `exterior`.
  virtual void Colocar(quint64 finestra, const QRect &exterior) = 0;
  // The size of a maximised window on this screen.
  virtual QSize MidaMaximitzada() = 0;

  // Presses the keys in order and releases them in reverse.
  virtual void PremerTecles(const QList<quint32> &keysyms) = 0;
  // One press or one release.
  virtual void PremerTecla(quint32 keysym, bool premuda) = 0;
  // Types the text character by character as written, whatever the keyboard layout: a line
  // break is Return, a tab is Tab.
  virtual void EscriureText(const QString &text) = 0;
  // Gives back the key codes borrowed for characters the layout lacks (sending has stopped).
  virtual void TornarCodisLliures() = 0;
};
