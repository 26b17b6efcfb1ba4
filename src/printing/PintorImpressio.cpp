/*
 * Draws a board into an off-screen picture. Every cell's picture path is resolved against the
 * folder and loaded in one batch, and the results are matched back to their cells. The layout is
 * then computed for the requested size from the picture sizes and caption measures, and
 * `PintorPlafo` paints onto a white RGB32 image. The cells' `TeImatge` flags are rewritten on the
 * way, so the board is changed as well as drawn.
 */
#include "printing/PintorImpressio.h"

#include <QPainter>
#include <QStringList>
#include <utility>
#include <vector>

#include "board/FileNames.h"
#include "board/TPlafo.h"
#include "display/CarregadorImatges.h"
#include "display/ImatgesPlafo.h"
#include "display/LayoutPlafo.h"
#include "display/MesuraCaptionsQt.h"
#include "display/PintorPlafo.h"

namespace PintorImpressio {

QImage PintarPlafo(TPlafo &plafo, const QString &directori, QSize mida,
                   const OpcionsVisualitzacio &opcions) {
  if (mida.isEmpty()) return QImage();
  ImatgesPlafo imatges;
  imatges.setTransparent(!opcions.ColorFonsDibuixosNoTransparent);
  OpcionsCarrega carrega;
  carrega.accelerarJpeg = opcions.AccelerarCarregaJpeg;
  carrega.transparent = !opcions.ColorFonsDibuixosNoTransparent;
  carrega.limit = mida;

  QStringList paths;
  std::vector<std::pair<int, int>> cells;
  for (int c = 1; c <= plafo.Columns && c <= TPlafo::kMaxGrid; ++c) {
    for (int r = 1; r <= plafo.Rows && r <= TPlafo::kMaxGrid; ++r) {
      TCasella &cell = plafo.casella(c, r);
      // Reset first, so that a cell with no picture, or whose picture fails to load, is left
      // without one from an earlier drawing.
      cell.TeImatge = false;
      if (cell.Picture.isEmpty()) continue;
      paths << FileNames::resolve(cell.Picture, directori);
      cells.emplace_back(c, r);
    }
  }
  std::vector<ImatgeCarregada> loaded = CarregadorImatges::carregar(paths, carrega);
  // `paths` and `cells` grow together, so loaded result i belongs to `cells[i]`; bounding by both
  // sizes stops a shorter result from being read past its end.
  for (std::size_t i = 0; i < cells.size() && i < loaded.size(); ++i) {
    if (!loaded[i].ok) continue;
    const auto [c, r] = cells[i];
    plafo.casella(c, r).TeImatge = true;
    imatges.posar(c, r, std::move(loaded[i]));
  }

  MesuraCaptionsQt captions(plafo);
  EntradaLayout in;
  in.plafo = &plafo;
  const MidesImatges mides = imatges.mides();
  in.midesImatges = &mides;
  in.opcions = opcions;
  in.client = mida;
  const LayoutPlafo layout = CalcularGrandariaPlafons(in, captions);

  QImage imatge(mida, QImage::Format_RGB32);
  imatge.fill(Qt::white);
  QPainter p(&imatge);
  PintorPlafo::pintarPlafo(p, QRect(QPoint(0, 0), mida), layout, plafo, imatges, captions, opcions,
                           1.0);
  p.end();
  return imatge;
}

}  // namespace PintorImpressio
