/*
 * A release that passes the option and dialog checks opens the menus at once for F1; the Windows
 * key instead resets the counter so the timer's ticks send Escape and then open the menus.
 */
#include "access/TeclesMenus.h"

TeclesMenus::Accio TeclesMenus::teclaAlliberada(Tecla tecla, bool senseDialegObert,
                                                bool opcioMarcada, bool qualsevolTeclaEscaneja) {
  if (qualsevolTeclaEscaneja || tecla == Tecla::Altra) return Accio::Cap;
  if (!senseDialegObert || !opcioMarcada) return Accio::Cap;
  if (tecla == Tecla::F1) return Accio::ObrirMenus;
  comptador_ = 0;
  return Accio::IniciarTimer;
}

TeclesMenus::Accio TeclesMenus::tick() {
  if (comptador_ == 0) {
    comptador_ = 1;
    return Accio::EnviarEscape;
  }
  return Accio::ObrirMenus;
}
