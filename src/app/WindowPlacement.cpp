/*
 * Pure functions over sizes that the caller supplies: Colocar chooses the window rectangle and the
 * item to tick when a board loads, and DinsDeLaPantalla pulls a rectangle back onto the screen.
 */
#include "app/WindowPlacement.h"

namespace WindowPlacement {

Sortida Colocar(const Entrada &e) {
  Sortida s;
  const bool mantenirFinestra = e.noLlegirEstatBarres || e.sempreMaximitzat;
  // Either flag keeps the current rectangle, but only when a board was named at start-up;
  // otherwise the board's own rectangle is used.
  s.rect = (mantenirFinestra && e.hiHaPlafoInicial) ? e.actual : e.plafo;
  const int sw = e.pantalla.width();
  const int sh = e.pantalla.height();
  if (e.sempreMaximitzat) s.rect = QRect(0, 0, sw, sh);
  if (mantenirFinestra) {
    s.itemMarcat = 0;
    return s;
  }
  // An out-of-range position leaves the board's rectangle and ticks no item.
  if (e.posicio < 0 || e.posicio > 8) return s;
  s.itemMarcat = e.posicio;
  const int w = e.plafo.width();
  const int h = e.plafo.height();
  // Example: with a 1920x1080 screen, an 800x600 board and position 3, centreX is 560 and top is
  // 480.
  const int centreX = (sw - w) / 2;
  switch (e.posicio) {
    case 0:
      break;
    case 1:
      s.rect = QRect(0, 0, sw, sh);
      break;
    case 2:
      s.rect = QRect(centreX, (sh - h) / 2, w, h);
      break;
    case 3:
      s.rect = QRect(centreX, sh - h, w, h);
      break;
    case 4:
      s.rect = QRect(centreX, 0, w, h);
      break;
    case 5:
      s.rect = QRect(0, 0, w, h);
      break;
    case 6:
      s.rect = QRect(0, sh - h, w, h);
      break;
    case 7:
      s.rect = QRect(sw - w, 0, w, h);
      break;
    case 8:
      s.rect = QRect(sw - w, sh - h, w, h);
      break;
  }
  return s;
}

QRect DinsDeLaPantalla(const QRect &rect, const QSize &pantalla) {
  int left = rect.left();
  int top = rect.top();
  if (left + rect.width() > pantalla.width()) left = pantalla.width() - rect.width();
  if (top + rect.height() > pantalla.height()) top = pantalla.height() - rect.height();
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  return QRect(left, top, rect.width(), rect.height());
}

}  // namespace WindowPlacement
