#pragma once

#include <QPoint>

#include "access/ScanInputs.h"
#include "access/ScanToggle.h"

// The main window's side of scanning: what the rules read, and the actions that belong to the
// window or to other parts of the program. The main window implements it; tests record it.
class ScanWindow {
 public:
  virtual ~ScanWindow() = default;

  // The board, the menu ticks and the current layout's sizes (botoDretPremut is filled in by
  // the controller).
  virtual ScanInputs inputs() const = 0;
  // A point of the window's client area in the screen's pixels.
  virtual QPoint toScreen(const QPoint &client) const = 0;
  // ScanHighlight changed: repaint the frames, the button-bar panels and the hidden cells.
  virtual void highlightChanged() = 0;

  // The timer tick: the system beep, and bringing the main window to the foreground.
  virtual void beep() = 0;
  virtual void bringToFront() = 0;

  // Choices. PlafonsSHaClicat gets the picture element of cell (column, row); an element
  // outside the board stands for the message bar, which activation reads.
  virtual void PlafonsSHaClicat(int column, int row) = 0;
  virtual void PlafonsSHaClicatForaDelPlafo() = 0;
  virtual void runButton(int posicio) = 0;  // the button-bar command at position 1..9
  virtual void MenuLlegirMissatgeClick() = 0;

  // Switching scanning on and off: the other parts' actions, then the layout, then (directed
  // scanning) the switch hooks.
  virtual void applyToggle(const ScanToggle &toggle) = 0;
  virtual void CalcularGrandariaPlafons() = 0;
  virtual void installHooks() = 0;
  // The jump keys of linear mode: the hooks are taken away around the synthetic click, so that
  // the click is not taken for a switch; the click goes where the pointer is.
  virtual void removeHooks() {}
  virtual void clicSintetic() {}
  // Opening a main menu: switch directed and right-held scanning off by their commands.
  virtual void switchOffDirectedModes() = 0;

  // Presses.
  virtual void bringExternalWindowToTop() = 0;  // and process pending window messages
  virtual void openCellEditor(int column, int row) = 0;

  // Directed scanning's switch events. The activation's minimum interval between choices:
  // true when an attempt at `now` comes too early (the attempt postpones the next one).
  virtual bool intervalRefusa(qint64 now) {
    Q_UNUSED(now);
    return false;
  }
  // A point of the screen in the window's client coordinates, and the window's width.
  virtual QPoint toClient(const QPoint &screen) const { return screen; }
  virtual int ampladaFinestra() const { return 1 << 30; }
};
