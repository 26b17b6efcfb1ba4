#pragma once

#include "editing/EdicioCasella.h"

class TFormPrincipal;

// The main window's side of the cell editor: the loaded board, its folder and file, the undo
// copy and the reload.
class HostEdicioPrincipal : public HostEdicio {
 public:
  explicit HostEdicioPrincipal(TFormPrincipal &form) : form_(form) {}

  TPlafo &plafo() override;
  QString DirectoriActual() const override;
  FitxerIniPla &fitxerPla() override;
  void PrendreUndo() override;
  void Recarregar() override;
  bool Arrossegant() const override;
  QString ValorArrossegat(const QString &key, const QString &fallback) const override;
  void AcabarArrossegar() override;
  QString Missatge(int slot) const override;

 private:
  TFormPrincipal &form_;
};
