#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "access/ScanHighlight.h"
#include "access/ScanSpeech.h"
#include "access/ScanState.h"
#include "access/ScanWindow.h"
#include "platform/MousePointer.h"

// Runs automatic scanning for the main window: the rhythm of TimerEscaneig, switching on and
// off, the presses that reach the scan, and carrying out each step's effects (highlight,
// pointer, reading). The rules themselves are ScanState's.
class ScanController : public QObject {
  Q_OBJECT

 public:
  // The main menus whose opening stops scanning.
  enum class MenuPrincipal { Fitxer, Edicio, Control, Opcions, Opcions2, Predictor, Ajuda };
  // What the cells' click handler does with a click.
  enum class ClicCasella {
    Ignorat,   // a mouse-down or mouse-up mode already chose at the press
    Escaneig,  // scanning took it (a choice, or only a pause or resume)
    Activar,   // scanning is off: activate the clicked cell
  };
  // Monotonic milliseconds.
  using Clock = std::function<qint64()>;

  // `timerEscaneig` is the main window's TimerEscaneig; its ticks drive the scan.
  ScanController(ScanWindow &window, ScanSpeech &speech, MousePointer &pointer,
                 QTimer *timerEscaneig, QObject *parent = nullptr);

  void setClock(Clock clock);

  ScanState &estat() { return estat_; }
  const ScanState &estat() const { return estat_; }
  ScanHighlight &aspecte() { return aspecte_; }
  const ScanHighlight &aspecte() const { return aspecte_; }
  bool actiu() const { return estat_.MenuEscaneigAutomatic; }

  // Switch scanning on or off: the menu item, Ctrl+S, F6, the tokens, the touch menus.
  void ActivarEscaneigAutomatic();
  // A main menu is being opened: scanning stops, and so do directed and right-held scanning.
  void MenuObert(MenuPrincipal menu);

  void TimerEscaneigTimer();
  void CanviLlocEscaneig();
  void ClickEnEscaneigAutomatic();
  void PanelLineaClicCanviVerticalAHoritzontal();
  // One switch event of directed scanning (SwitchHooks::Event): "1" chooses, or steps when the
  // pointer stands on the right half of the window; "2" steps. Events closer than 200 ms, or
  // inside the activation's minimum interval, are dropped and postpone the next one.
  void ProcMouseHook(int code);
  // Linear mode's jump keys (index 0..35): the highlight goes to the button or cell the key
  // names and a synthetic click at it chooses it. The hooks are away for the click and
  // kSaltMs after it, and come back only while directed scanning still runs.
  static constexpr int kSaltMs = 200;
  void MouremPerTecla(int index);
  void ReiniciarPosicioEscaneig() { estat_.ReiniciarPosicioEscaneig(); }
  // Scanning runs and stands on the message bar's line.
  bool ALaLiniaDelMissatge() const { return estat_.ALaLiniaDelMissatge(window_.inputs()); }

  // The cells' click handler (a click on a caption or picture, a left press on a frame).
  ClicCasella ClicDeCasella();
  // A press on the scan-line strip, on the button bar itself, and a right press on a cell.
  void PanelLineaMouseDown(Qt::MouseButton button);
  void PanelCommandsMouseDown(Qt::MouseButton button);
  void CasellaBotoDretPremut(int column, int row, bool hePassatLaPantallaInicial);

 signals:
  // MenuEscaneigAutomatic's tick changed.
  void escaneigCanviat(bool actiu);

 private:
  enum class Espera { Cap, AbansDelPas, DespresDelPas };

  ScanInputs entrades() const;
  qint64 ara() const { return clock_(); }
  void aplicar(const ScanEffects &effects, const TPlafo &plafo);
  void triar(const ScanChoice &choice, const TPlafo &plafo);
  void continuarTick();

  ScanWindow &window_;
  ScanSpeech &speech_;
  MousePointer &pointer_;
  QTimer *timer_;
  QTimer poll_;         // polls every 100 ms while an utterance holds the tick
  QTimer tornarHooks_;  // the hooks come back after a jump's click
  Espera espera_ = Espera::Cap;
  Clock clock_;
  qint64 proximPolsPermes_ = 0;
  ScanState estat_;
  ScanHighlight aspecte_;
};
