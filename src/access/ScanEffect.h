#pragma once

#include <QList>
#include <QPoint>
#include <QString>

// One thing a scan step asks the main window to do, in the order the step does it. Frame and
// panel looks go to ScanHighlight; the pointer and the reading go to their devices.
struct ScanEffect {
  enum class Kind {
    RestaurarMarc,        // cell (column, row): the normal frame
    ResaltarMarc,         // cell (column, row): the scanning frame
    RestaurarPanells,     // the nine button-bar panels: normal colour
    ResaltarPanells,      // the nine button-bar panels: highlight colour
    ResaltarNomesPanell,  // panel `posicio` (1..9) highlighted, the other eight normal
    AmagarCaselles,       // hide picture and caption of every cell but "<SEMPRE VISIBLE>" ones
    MostrarCasella,       // show the picture and caption of cell (column, row)
    MoureRatoli,          // put the pointer at `punt`, in the window's client coordinates
    LlegirCasella,        // play or speak `text`, the reading of cell (column, row)
  };

  Kind kind;
  int column = 0;
  int row = 0;
  int posicio = 0;
  QPoint punt;
  QString text;

  static ScanEffect cell(Kind kind, int column, int row) {
    return ScanEffect{kind, column, row, 0, {}, {}};
  }
  static ScanEffect of(Kind kind) { return ScanEffect{kind, 0, 0, 0, {}, {}}; }

  bool operator==(const ScanEffect &) const = default;
};

using ScanEffects = QList<ScanEffect>;
