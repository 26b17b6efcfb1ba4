#pragma once

// The keys that open the touch menus, seen by the program's application-wide filter: the left
// Windows key (Super on Linux) and F1, on their release, with "Activar menús amb quadres de
// dialeg amb la tecla Windows" ticked and no dialog of the main window open. The Windows key
// waits two ticks of `TimerWindowsKey` (500 ms): the first sends Escape, which closes a start
// menu the desktop may have opened on the same key, the second opens the menus.
class TeclesMenus {
 public:
  enum class Tecla { Altra, WindowsEsquerra, F1 };
  enum class Accio {
    Cap,
    IniciarTimer,  // the caller marks a dialog as open and starts TimerWindowsKey
    ObrirMenus,    // the caller marks a dialog as open and opens the menus
    EnviarEscape,  // the timer's first tick
  };

  // A key's release. `qualsevolTeclaEscaneja`: automatic scanning runs with any key as its
  // switch, and every key belongs to the scan.
  Accio teclaAlliberada(Tecla tecla, bool senseDialegObert, bool opcioMarcada,
                        bool qualsevolTeclaEscaneja);
  // A tick of TimerWindowsKey; on ObrirMenus the caller stops the timer and forbids saving
  // the window's position.
  Accio tick();
  int comptador() const { return comptador_; }

 private:
  int comptador_ = 0;
};
