/*
 * Carries out a scan step's look effects on three bool grids (highlighted frames, hidden cells,
 * the nine button-bar panels), indexed from 1 so slot 0 is unused; the board widget paints from
 * them.
 */
#include "access/ScanHighlight.h"

#include "access/ScanCells.h"

void ScanHighlight::reiniciarCaselles() {
  for (auto &column : marcs_) column.fill(false);
  for (auto &column : amagades_) column.fill(false);
}

void ScanHighlight::aplicar(const ScanEffect &e, const TPlafo &plafo) {
  using Kind = ScanEffect::Kind;
  switch (e.kind) {
    case Kind::RestaurarMarc:
      RestaurarMarc(e.column, e.row);
      break;
    case Kind::ResaltarMarc:
      ResaltarMarc(e.column, e.row);
      break;
    case Kind::RestaurarPanells:
      panells_.fill(false);
      break;
    case Kind::ResaltarPanells:
      panells_.fill(true);
      // fill also set unused slot 0; clearing it keeps slot 0 false, as every other call leaves
      // it.
      panells_[0] = false;
      break;
    case Kind::ResaltarNomesPanell:
      panells_.fill(false);
      if (e.posicio >= 1 && e.posicio <= 9) panells_[e.posicio] = true;
      break;
    case Kind::AmagarCaselles:
      // Recomputes the whole kMaxGrid square, so cells beyond the current board are hidden too
      // unless SempreVisible.
      for (int column = 1; column <= TPlafo::kMaxGrid; ++column)
        for (int row = 1; row <= TPlafo::kMaxGrid; ++row)
          amagades_[column][row] = !ScanCells::SempreVisible(plafo.casella(column, row));
      break;
    case Kind::MostrarCasella:
      set(amagades_, e.column, e.row, false);
      break;
    // Not looks: these go to the pointer and speech devices.
    case Kind::MoureRatoli:
    case Kind::LlegirCasella:
      break;
  }
}

QList<QPoint> ScanHighlight::marcsRessaltats() const {
  QList<QPoint> out;
  // Rows outer, so (3,1) comes before (1,2).
  for (int row = 1; row <= TPlafo::kMaxGrid; ++row)
    for (int column = 1; column <= TPlafo::kMaxGrid; ++column)
      if (marcs_[column][row]) out.append(QPoint(column, row));
  return out;
}
