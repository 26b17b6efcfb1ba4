#pragma once

#include <QString>
#include <QtGlobal>

#include "activation/ActivationHost.h"

class EntornFinestraExterna;
class FinestresExternes;
class QTimer;
struct TCasella;

// The board as an on-screen keyboard for another program: the receiving window is followed
// while the option is on, and chosen cells are typed, pressed or pasted into it.
class FinestraExterna {
 public:
  FinestraExterna(EntornFinestraExterna &entorn, FinestresExternes &finestres, QTimer &timer);

  // Menu commands, run after the item has switched its tick.
  void MenuEnviarTeclesAFinestraExternaClick();
  void MenuAjustarFinestraReceptoraClick();

  // One tick of `TimerCercaHandleFinestra`.
  void CercaHandleFinestra();

  // The sendings (activation and the message bar call them).
  bool EnviarTecla(const TCasella &cell);
  void EnviarTeclaOText(const TCasella &cell, const QString &text);
  void EnganxarImatge(int column, int row);
  void PortarFinestraExternaAlDavant();
  void PremerTecles(TeclaExterna tecles);
  void PremerTeclaVirtual(int codi, bool premuda);
  void TancarFinestraExterna();

  quint64 HWindowExtern() const { return hWindowExtern_; }

  static constexpr int kIntervalMs = 100;

 private:
  bool Preparar();
  bool PremerToken(const QString &specialFunction, bool nomesTecla, bool *refusat);
  void PortarPrincipalSiCal();
  bool Exclosa(quint64 finestra);

  EntornFinestraExterna &entorn_;
  FinestresExternes &finestres_;
  QTimer &timer_;
  quint64 hWindowExtern_ = 0;
};
