#pragma once

#include <QList>
#include <optional>

// Scanning inside a menu window, so that a switch user reaches every button and panel without
// the menu bar: first the rows (the navigation row, then each row of the grid), then the
// controls of the chosen row. Plain numbers in and out; the window draws the highlight and
// runs the chosen control.
class EscaneigFinestraMenu {
 public:
  // How many controls each row holds, top to bottom; empty rows are left out.
  explicit EscaneigFinestraMenu(QList<int> files = {});

  // Back to the start: nothing highlighted, the next step highlights the first row.
  void reiniciar();
  // The rows again after an action: the scan keeps its place when they are unchanged, so a
  // switch user can flip several options of one row, and starts again otherwise.
  void canviarFiles(const QList<int> &files);
  // One step: the next row, or the next control of the chosen row. After a row's last control
  // the row itself is highlighted again, so that a missed control comes round once more.
  void pas();
  // The switch: a highlighted row is entered (its only control is chosen at once); a
  // highlighted control is chosen and returned as its index counted over all rows. After a
  // choice the scan stands on the row again.
  std::optional<int> triar();

  int fila() const { return fila_; }        // -1: nothing highlighted
  int element() const { return element_; }  // -1: the whole row is highlighted
  // The indexes, counted over all rows, of the highlighted controls.
  QList<int> ressaltats() const;

 private:
  int primerDeFila(int fila) const;

  QList<int> files_;
  int fila_ = -1;
  int element_ = -1;
};
