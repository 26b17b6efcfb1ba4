#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// Where a board puts the main window when it is loaded. Rectangles are the window's outer
// rectangle in screen pixels; the screen is the primary screen's size. "div" truncates toward
// zero, as the stored boards expect.
namespace WindowPlacement {

struct Entrada {
  QRect actual;     // the window now
  QRect plafo;      // the board's Left, Top, Width, Height
  int posicio = 0;  // the board's MenuPlaPosition, 0..8
  bool noLlegirEstatBarres = false;
  bool sempreMaximitzat = false;
  bool hiHaPlafoInicial = false;  // `NomFitxerInicial` is not empty
  QSize pantalla;
};

struct Sortida {
  QRect rect;
  int itemMarcat = -1;  // the position item to tick (0..8), or -1 for none
};

// Choosing the rectangle and the position item to tick (the load's placement step).
Sortida Colocar(const Entrada &entrada);

// Keeping the window on the screen: a window that runs past the right or bottom edge is moved
// back so it ends there; a negative left or top becomes 0.
QRect DinsDeLaPantalla(const QRect &rect, const QSize &pantalla);

}  // namespace WindowPlacement
