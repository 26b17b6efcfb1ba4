#pragma once

#include <QPoint>

#include "access/ScanGeometry.h"

// Where a scan step puts the pointer so that a click lands on the highlighted item, and how
// the button-bar panels are coloured on the way. Coordinates are the window's client area.
struct PointerPlacement {
  enum class Panells {
    Intactes,  // not on the button-bar line: the panels keep their colours
    Tots,      // no button chosen yet: all nine highlighted
    Un,        // only the panel of button `panell` highlighted
  };

  struct Posicio {
    bool linial = false;       // "Sense escaneig vertical"
    bool barraBotons = false;  // the button bar is shown; line 0 is then the button bar
    bool dirigit = false;      // directed scanning: the pointer stays at the line's left
    bool FaseVertical = true;
    int LiniaEscaneig = 0;
    int ColumnaEscaneig = 0;
  };

  QPoint punt;
  Panells panells = Panells::Intactes;
  int panell = 0;

  static PointerPlacement Calcular(const Posicio &posicio, const ScanGeometry &geometria);
};
