#pragma once

#include <QHash>
#include <QList>

#include "platform/FinestresExternes.h"

// Other programs' windows through the X server and the window manager (EWMH), and keyboard
// input through XTest. Characters that the keyboard layout lacks are bound for a moment to key
// codes the layout leaves empty, so every character arrives as written. They stay bound until
// sending stops: a layout that changes while keys are in flight makes programs drop or reorder
// keys.
class X11FinestresExternes : public FinestresExternes {
 public:
  X11FinestresExternes();
  ~X11FinestresExternes() override;

  quint64 FinestraActiva() override;
  quint64 FinestraSotaElPunter() override;
  QString Titol(quint64 finestra) override;
  bool Existeix(quint64 finestra) override;
  void PortarAlDavant(quint64 finestra) override;
  void Tancar(quint64 finestra) override;
  QRect RectangleExterior(quint64 finestra) override;
  void Colocar(quint64 finestra, const QRect &exterior) override;
  QSize MidaMaximitzada() override;
  void PremerTecles(const QList<quint32> &keysyms) override;
  void PremerTecla(quint32 keysym, bool premuda) override;
  void EscriureText(const QString &text) override;
  void TornarCodisLliures() override;

 private:
  struct Tecla {
    int codi = 0;  // 0: none
    bool majuscula = false;
  };
  void llegirMapa();
  Tecla buscar(quint32 keysym);
  // A key that gives `keysym`: one of the layout's, or a spare key code bound to it.
  Tecla teclaPer(quint32 keysym);
  void premerCaracter(quint32 keysym);

  int primerCodi_ = 0;
  int simbolsPerCodi_ = 0;
  QList<quint64> mapa_;          // the core keyboard mapping, `simbolsPerCodi_` per code
  QList<int> codisLliures_;      // codes with no symbol in the layout, or bound by us
  QHash<int, quint32> lligats_;  // spare code -> the keysym bound to it for now
  QList<int> ordreLligats_;      // oldest binding first
};
