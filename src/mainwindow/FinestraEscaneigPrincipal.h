#pragma once

#include "access/ScanWindow.h"
#include "display/MarcsEscaneig.h"

class ActivationHost;
class ScanController;
class TFormPrincipal;

// The main window's side of automatic scanning: what the scanning rules read (the board, the
// menu ticks, the layout's sizes) and what they ask of the window (the frames and the
// button-bar panels in their scanning looks, `PanelLinea`, the choices into activation and the
// button-bar commands, the beep, the options switched off while scanning runs). It also tells
// the board which frames wear the scanning look.
class FinestraEscaneigPrincipal final : public ScanWindow, public MarcsEscaneig {
 public:
  FinestraEscaneigPrincipal(TFormPrincipal &form, ActivationHost &host);

  // The controller whose looks are painted; set once, right after it is created.
  void setController(const ScanController *controller) { scan_ = controller; }

  ScanInputs inputs() const override;
  QPoint toScreen(const QPoint &client) const override;
  void highlightChanged() override;

  void beep() override;
  void bringToFront() override;

  void PlafonsSHaClicat(int column, int row) override;
  void PlafonsSHaClicatForaDelPlafo() override;
  void runButton(int posicio) override;
  void MenuLlegirMissatgeClick() override;

  void applyToggle(const ScanToggle &toggle) override;
  void CalcularGrandariaPlafons() override;
  void installHooks() override;
  void removeHooks() override;
  void clicSintetic() override;
  bool intervalRefusa(qint64 now) override;
  QPoint toClient(const QPoint &screen) const override;
  int ampladaFinestra() const override;
  void switchOffDirectedModes() override;

  void bringExternalWindowToTop() override;
  void openCellEditor(int column, int row) override;

  bool marcRessaltat(int column, int row) const override;
  bool casellaAmagada(int column, int row) const override;

 private:
  // Runs a ticked item's command when it is ticked, so that it switches itself off.
  void desactivar(const char *item);
  void pintarPanells();

  TFormPrincipal &form_;
  ActivationHost &host_;
  const ScanController *scan_ = nullptr;
};
