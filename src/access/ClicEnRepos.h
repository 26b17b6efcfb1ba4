#pragma once

#include <QPoint>

// Dwell at rest ("Clic automàtic a l'estar parat el "mouse" en una posició"): at every tick
// of TimerClicAutomatic, a pointer that has not moved since the previous tick clicks where it
// is, once per stay; moving re-arms it. Clicks are made only while the main window is in
// front and the pointer lies strictly inside its client area. Positions are the screen's.
class ClicEnRepos {
 public:
  // The mode switched on: the stay is measured from `punter`.
  void Iniciar(QPoint punter) {
    posicioDeRepos_ = punter;
    clicFet_ = false;
  }

  // One tick; true when a synthetic click is due at `punter`.
  bool Tic(QPoint punter, bool finestraAlDavant, bool dinsDeLaFinestra) {
    bool clic = false;
    if (finestraAlDavant && dinsDeLaFinestra) {
      if (punter != posicioDeRepos_) {
        clicFet_ = false;
      } else if (!clicFet_) {
        clic = true;
        clicFet_ = true;
      }
    }
    posicioDeRepos_ = punter;
    return clic;
  }

 private:
  QPoint posicioDeRepos_;
  bool clicFet_ = false;
};
