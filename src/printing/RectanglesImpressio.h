#pragma once

#include <QRect>
#include <QSize>

// Where the main window's panels lie, in its client coordinates (the central widget's): what
// the print and copy rectangles are taken from.
struct GeometriaFinestra {
  QSize client;          // client width and height
  int fonsLeft = 0;      // `PanelFons` left (right of the scan line panel)
  QRect plafo;           // `PanelVostrimal`
  QRect missatges;       // `PanelMissatges`
  int ampladaFitxa = 0;  // `AmpladaFitxaMissatge`
  int numFitxes = 0;     // `NumFitxes`
};

// The screen rectangles that printing and copying take, and where a printed picture goes on
// the page. Plain numbers: no window, no printer.
namespace RectanglesImpressio {

// The board panel (copying the board).
QRect AreaPlafo(const GeometriaFinestra &g);
// From the board's top-left corner to the client's bottom-right (printing the board): the
// message bar, when shown below the board, is part of it.
QRect OrigenPlafo(const GeometriaFinestra &g);
// The symbols in the message bar, or the whole bar when it is empty (printing the message).
QRect OrigenMissatge(const GeometriaFinestra &g);
// The same inside the bar's edge (copying the message).
QRect AreaCopiaMissatge(const GeometriaFinestra &g);

// The margin left on every side of a printed board, in the page's device units.
constexpr int kMarge = 100;

// Where the board goes on a page of `pagina` device units (the printable area), for a window
// whose client area is `client`: the largest rectangle of the window's proportions inside the
// margins, centred across the side it does not fill. Empty when the page or the window has no
// area.
QRect DestiPlafo(QSize pagina, QSize client);

// Where the message goes: at the page's top-left corner, as wide as the page's horizontal
// resolution (`amplePagina`), its height in the source's proportion.
QRect DestiMissatge(int amplePagina, QSize origen);

}  // namespace RectanglesImpressio
