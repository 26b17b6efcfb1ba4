#pragma once

#include <QPoint>

// The outcome of switching automatic scanning on or off, with every action that belongs to
// another part of the program. The main window carries these out in the order they are listed;
// the timer, the highlight and the first directed step are the controller's own.
struct ScanToggle {
  enum class Outcome {
    SenseContingut,  // no cell with content free of "<SALTAR ESCANEIG>": nothing happened
    Bloquejat,       // too soon after the last switch: refused, lockout extended
    Desactivat,      // scanning is now off
    Activat,         // scanning is now on
  };
  Outcome outcome = Outcome::SenseContingut;

  // Before the lockout test, whenever the board has content.
  bool restorePanels = false;             // the nine button-bar panels take the normal colour
  bool rememberPointer = false;           // scanning was off: DarreraPosicioRatoli := pointer,
  QPoint pointer;                         //   CasellaDelRatoli := (-1, -1)
  bool switchOffTabletSwap = false;       // run "Tablet. Intercanviar la barra de missatges..."
  bool switchOffHoldInCell = false;       // run "Tablet. Clic a l'estar el mouse down..."
  bool uncheckEditWithLeftClick = false;  // uncheck "Tablet. Edició amb el clic esquerra"

  // Switching off.
  bool defaultCursor = false;    // every cell picture gets the default cursor
  bool stopLevelInput = false;   // sound switch, level input
  bool stopStereoInput = false;  // sound switch, stereo input
  bool stopKeyHook = false;      // the any-key component's stop entry
  bool hidePanelLinea = false;
  bool removeHooks = false;  // directed scanning's switch hooks
  bool enableEdits = false;  // TextDecimesScan and EditNumeroFitxesMissatges

  // Switching on.
  bool switchOffDragDrop = false;  // run "Permet edició Drag/Drop" to switch it off
  bool scanCursor = false;         // every cell picture gets the scanning cursor
  bool startLevelInput = false;
  bool startStereoInput = false;
  bool startKeyHook = false;
  bool showPanelLinea = false;
  bool startTimer = false;  // automatic scanning; directed scanning steps by its switches
  int intervalMs = 0;
  bool disableEdits = false;
  bool installHooksAndStep = false;  // directed scanning: hooks, then the first step at once
};
