#include "access/ScanController.h"

#include <chrono>

namespace {

qint64 steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

ScanController::ScanController(ScanWindow &window, ScanSpeech &speech, MousePointer &pointer,
                               QTimer *timerEscaneig, QObject *parent)
    : QObject(parent),
      window_(window),
      speech_(speech),
      pointer_(pointer),
      timer_(timerEscaneig),
      clock_(steadyMs) {
  Q_ASSERT(timer_);
  estat_.ProximCanviEscaneigPermes = ara();
  proximPolsPermes_ = ara();
  connect(timer_, &QTimer::timeout, this, &ScanController::TimerEscaneigTimer);
  poll_.setSingleShot(true);
  poll_.setInterval(100);
  connect(&poll_, &QTimer::timeout, this, &ScanController::continuarTick);
  tornarHooks_.setSingleShot(true);
  tornarHooks_.setInterval(kSaltMs);
  connect(&tornarHooks_, &QTimer::timeout, this, [this] {
    // Scanning may have stopped meanwhile (a token, a menu): its hooks must not outlive it.
    if (actiu() && window_.inputs().opcions.MenuEscaneigDirigit) window_.installHooks();
  });
}

void ScanController::setClock(Clock clock) {
  clock_ = std::move(clock);
  estat_.ProximCanviEscaneigPermes = ara();
  proximPolsPermes_ = ara();
}

void ScanController::ProcMouseHook(int code) {
  const qint64 now = ara();
  const bool massaAviat = now < proximPolsPermes_;
  proximPolsPermes_ = now + 200;
  if (massaAviat) return;
  if (window_.intervalRefusa(now)) return;
  switch (code) {
    case 1: {
      const QPoint p = window_.toClient(pointer_.posicio());
      if (p.x() > window_.ampladaFinestra() / 2)
        CanviLlocEscaneig();
      else
        ClickEnEscaneigAutomatic();
      break;
    }
    case 2:
      CanviLlocEscaneig();
      break;
    case 3:
    case 4:
    case 5: {
      const ScanInputs in = entrades();
      aplicar(estat_.MoureAmbFletxa(code, in), *in.plafo);
      break;
    }
    default:
      break;
  }
}

void ScanController::MouremPerTecla(int index) {
  // D.1
  window_.removeHooks();
  const ScanInputs in = entrades();
  const ScanState::Salt salt = estat_.MouremPerTecla(index, in);
  aplicar(salt.efectes, *in.plafo);
  if (!salt.clic) {
    // D.5
    tornarHooks_.stop();
    if (actiu() && in.opcions.MenuEscaneigDirigit) window_.installHooks();
    return;
  }
  // D.8, D.9 The click reaches the window through the X server, while the wait runs.
  window_.clicSintetic();
  tornarHooks_.start();
}

ScanInputs ScanController::entrades() const {
  ScanInputs in = window_.inputs();
  Q_ASSERT(in.plafo);
  // Asking the X server costs a round trip: only right-held scanning needs the answer.
  if (in.opcions.MenuEscaneigAutomaticActivatAmbClicDretPremut)
    in.botoDretPremut = pointer_.botoDretPremut();
  return in;
}

void ScanController::aplicar(const ScanEffects &effects, const TPlafo &plafo) {
  bool changed = false;
  auto show = [&] {
    if (changed) window_.highlightChanged();
    changed = false;
  };
  for (const ScanEffect &e : effects) {
    switch (e.kind) {
      case ScanEffect::Kind::MoureRatoli:
        show();
        pointer_.moure(window_.toScreen(e.punt));
        break;
      case ScanEffect::Kind::LlegirCasella:
        show();
        speech_.ReproduirOLlegir(e.text);
        break;
      default:
        aspecte_.aplicar(e, plafo);
        changed = true;
        break;
    }
  }
  show();
}

void ScanController::ActivarEscaneigAutomatic() {
  const ScanInputs in = entrades();
  ScanToggle t = estat_.ActivarEscaneigAutomatic(in, ara());
  if (t.outcome == ScanToggle::Outcome::SenseContingut) return;

  if (t.restorePanels) {
    aspecte_.restaurarPanells();
    window_.highlightChanged();
  }
  if (t.rememberPointer) t.pointer = pointer_.posicio();
  window_.applyToggle(t);
  if (t.outcome == ScanToggle::Outcome::Bloquejat) return;

  if (t.outcome == ScanToggle::Outcome::Desactivat) {
    timer_->stop();
  } else {
    timer_->setInterval(t.intervalMs);
    if (t.startTimer) timer_->start();
  }
  emit escaneigCanviat(actiu());

  // The layout gives every frame its normal look and shows every cell again.
  aspecte_.reiniciarCaselles();
  window_.highlightChanged();
  window_.CalcularGrandariaPlafons();

  if (t.installHooksAndStep) {
    window_.installHooks();
    CanviLlocEscaneig();
  }
}

void ScanController::MenuObert(MenuPrincipal menu) {
  const bool wasOn = actiu();
  if (wasOn) ActivarEscaneigAutomatic();
  // The click that opened these menus must not switch scanning on again.
  const bool lockout = menu == MenuPrincipal::Control || menu == MenuPrincipal::Opcions ||
                       menu == MenuPrincipal::Opcions2;
  if (wasOn && lockout) estat_.ProximCanviEscaneigPermes = ara() + 150;
  window_.switchOffDirectedModes();
}

void ScanController::TimerEscaneigTimer() {
  // A tick still waiting for speech makes the step; no second one starts meanwhile.
  if (espera_ != Espera::Cap) return;
  const ScanInputs in = entrades();
  // B.1 The timer keeps running while a click is in progress or scanning is paused.
  if (!estat_.TickActiu()) return;
  // B.2
  if (ScanState::PortarAlDavantAlTick(in.opcions)) window_.bringToFront();
  // B.3
  if (ScanState::BeepAlTick(in)) window_.beep();
  // B.4 Stopped for the whole tick, speech included.
  timer_->stop();
  espera_ = Espera::AbansDelPas;
  continuarTick();
}

void ScanController::continuarTick() {
  if (espera_ == Espera::AbansDelPas) {
    // B.5 Input keeps being processed while the utterance runs.
    if (speech_.EsticLlegint()) {
      poll_.start();
      return;
    }
    // Scanning switched off during the wait: the step would move the pointer of a user who
    // has left scanning.
    if (!actiu()) {
      espera_ = Espera::Cap;
      return;
    }
    espera_ = Espera::DespresDelPas;
    // B.6, B.7
    const ScanInputs in = entrades();
    aplicar(estat_.PasDelTick(in), *in.plafo);
  }
  // The next tick comes one full interval after the step's reading has ended, also when the
  // speech returned before its sound did.
  if (speech_.EsticLlegint()) {
    poll_.start();
    return;
  }
  espera_ = Espera::Cap;
  // B.8
  if (actiu()) timer_->start();
}

void ScanController::CanviLlocEscaneig() {
  const ScanInputs in = entrades();
  aplicar(estat_.CanviLlocEscaneig(in), *in.plafo);
}

void ScanController::triar(const ScanChoice &choice, const TPlafo &plafo) {
  switch (choice.kind) {
    case ScanChoice::Kind::Res:
      break;
    case ScanChoice::Kind::Linia:
      aplicar(choice.efectes, plafo);
      break;
    case ScanChoice::Kind::LlegirMissatge:
      window_.MenuLlegirMissatgeClick();
      break;
    case ScanChoice::Kind::Boto:
      window_.runButton(choice.boto);
      break;
    case ScanChoice::Kind::Casella:
      window_.PlafonsSHaClicat(choice.column, choice.row);
      break;
    case ScanChoice::Kind::BarraMissatges:
      window_.PlafonsSHaClicatForaDelPlafo();
      break;
  }
}

void ScanController::ClickEnEscaneigAutomatic() {
  const ScanInputs in = entrades();
  triar(estat_.ClickEnEscaneigAutomatic(in), *in.plafo);
  // C.4 Activation may have reset the position meanwhile: the state is read afterwards.
  if (estat_.PasDespresDeTriar(window_.inputs().opcions)) CanviLlocEscaneig();
}

void ScanController::PanelLineaClicCanviVerticalAHoritzontal() {
  const ScanInputs in = entrades();
  triar(estat_.PanelLineaClicCanviVerticalAHoritzontal(in), *in.plafo);
}

ScanController::ClicCasella ScanController::ClicDeCasella() {
  const ScanOptions o = window_.inputs().opcions;
  if (o.MenuClicAlFerMouseDown || o.MenuClicAlFerMouseUp) return ClicCasella::Ignorat;
  if (!actiu()) return ClicCasella::Activar;
  // With the pause option the first click chooses and pauses; the next only resumes.
  if (!estat_.PausaEscaneig) ClickEnEscaneigAutomatic();
  if (o.MenuActivarDesactivarEscaneigAutomatic) estat_.PausaEscaneig = !estat_.PausaEscaneig;
  return ClicCasella::Escaneig;
}

void ScanController::PanelLineaMouseDown(Qt::MouseButton button) {
  const ScanOptions o = window_.inputs().opcions;
  if (button == Qt::LeftButton || button == Qt::MiddleButton) {
    if (actiu())
      ClickEnEscaneigAutomatic();
    else
      PanelLineaClicCanviVerticalAHoritzontal();
  } else if (button == Qt::RightButton) {
    if (o.MenuEscaneigAutomaticActivatAmbClicDretPremut) return;
    if (!o.MenuEscaneigDirigit) ActivarEscaneigAutomatic();
  }
  // A switch user who writes into another program gets that program's window back on top.
  const ScanOptions after = window_.inputs().opcions;
  if (!after.MenuPlaForcingBeOnTop && after.MenuEnviarTeclesAFinestraExterna &&
      after.hiHaFinestraExterna)
    window_.bringExternalWindowToTop();
}

void ScanController::PanelCommandsMouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  if (window_.inputs().opcions.MenuEscaneigAutomaticActivatAmbClicDretPremut) return;
  ActivarEscaneigAutomatic();
  const ScanOptions after = window_.inputs().opcions;
  if (after.MenuEnviarTeclesAFinestraExterna && after.hiHaFinestraExterna)
    window_.bringExternalWindowToTop();
}

void ScanController::CasellaBotoDretPremut(int column, int row, bool hePassatLaPantallaInicial) {
  if (!hePassatLaPantallaInicial) return;
  const ScanOptions o = window_.inputs().opcions;
  if (o.MenuEscaneigAutomaticActivatAmbClicDretPremut) return;
  // Directed scanning owns the right button, unless only the active cell is shown.
  if (o.MenuEscaneigDirigit && !o.MenuEnEscaneigNomesMostrarCasellaActiva) return;
  if (actiu())
    ActivarEscaneigAutomatic();
  else if (o.MenuPermetEdicio || o.MenuEdicioAmbElClicEsquerra)
    window_.openCellEditor(column, row);
}
