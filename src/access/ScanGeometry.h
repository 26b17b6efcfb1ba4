#pragma once

// Sizes of the main window's parts that place the pointer, in pixels of the window's client
// area (the area under the menu bar), taken from the current layout.
struct ScanGeometry {
  int AmpladaCasella = 0;
  int AlcadaCasella = 0;
  int amplePanelLinea = 0;     // width of the scan-line strip PanelLinea
  int daltPanelVostrimal = 0;  // top of the board panel
  int amplePanel2 = 0;         // width of the first button's panel: the bar's button spacing
  int alcadaBotoLlegir = 0;    // height of the button "Llegir"
};
