// Automatic scanning in the main window: the controller with the real pointer and
// TimerEscaneig, the menu item and its keys, the menus that stop scanning when opened, the
// presses that reach the scan (cells, PanelLinea, the button bar), and the step time.
#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <chrono>

#include "access/ScanController.h"
#include "access/ScanTiming.h"
#include "base/FitxerConfiguracio.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/FinestraEscaneigPrincipal.h"
#include "mainwindow/HostActivacioPrincipal.h"
#include "mainwindow/ParlaEscaneigPrincipal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/x11/X11MousePointer.h"
#include "platform/x11/X11QualsevolTecla.h"
#include "platform/x11/X11Switch.h"

namespace {

const QString kMenuEscaneigAutomatic = QStringLiteral("MenuEscaneigAutomatic");
const QString kMenuDesapareixerElCursor = QStringLiteral("MenuDesapareixerElCursor");
const QString kMenuTreureElCursor = QStringLiteral("MenuTreureElCursorEnElsPlafons");
const QString kMenuTeclaEscaneig =
    QStringLiteral("MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla");
const QString kMenuEscaneigDirigit = QStringLiteral("MenuEscaneigDirigit");
const QString kMenuPermetEdicio = QStringLiteral("MenuPermetEdicio");
const QString kMenuClicDretPremut = QStringLiteral("MenuEscaneigAutomaticActivatAmbClicDretPremut");
const QString kMenuControlTeclat = QStringLiteral("MenuControlTeclat");
const QString kMenuPressio = QStringLiteral("MenuClicALEstarElMouseDownEnUnaCasella");

// While one scanning mode switches the others off, their commands only switch themselves off
// (two modes ticked by a configuration would otherwise switch each other back and forth).
int apagantModes = 0;
struct ApagantModes {
  ApagantModes() { ++apagantModes; }
  ~ApagantModes() { --apagantModes; }
};

qint64 steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The keys of directed scanning's table; `index` gets the digit's or the letter's number.
SwitchHooks::Key teclaCommutador(const QKeyEvent &e, int &index) {
  using K = SwitchHooks::Key;
  const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
  const int key = e.key();
  index = 0;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return K::Enter;
    case Qt::Key_Tab:
      return K::Tab;
    case Qt::Key_Space:
      return K::Espai;
    case Qt::Key_Plus:
      return keypad ? K::MesTeclatNumeric : K::Altra;
    case Qt::Key_Right:
      return K::Dreta;
    case Qt::Key_Left:
      return K::Esquerra;
    case Qt::Key_Up:
      return K::Amunt;
    case Qt::Key_Down:
      return K::Avall;
    default:
      break;
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9 && !keypad) {
    index = key - Qt::Key_0;
    return K::Digit;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    index = key - Qt::Key_A;
    return K::Lletra;
  }
  return K::Altra;
}

}  // namespace

void TFormPrincipal::crearEscaneig() {
  finestraEscaneig_ = std::make_unique<FinestraEscaneigPrincipal>(*this, *hostActivacio_);
  parlaEscaneig_ = std::make_unique<ParlaEscaneigPrincipal>(*parla_);
  punter_ = std::make_unique<X11MousePointer>();
  escaneig_ = std::make_unique<ScanController>(*finestraEscaneig_, *parlaEscaneig_, *punter_,
                                               TimerEscaneig);
  finestraEscaneig_->setController(escaneig_.get());
  // The any-key component: a key pressed anywhere is the switch, as the companion switch
  // message is (to the front, a click at the pointer). Presses closer than the switches'
  // lockout count once.
  QualsevolTecla = new X11QualsevolTecla(this);
  // Scanning starts and stops the component; the option switched while scanning already runs
  // (start-up applies it after scanning has started) does the same at once.
  menus_->onRun(kMenuTeclaEscaneig, [this] {
    const bool ara = menus_->isChecked(kMenuTeclaEscaneig) && escaneig_->actiu() &&
                     !menus_->isChecked(QStringLiteral("MenuEnviarTeclesAFinestraExterna")) &&
                     !menus_->isChecked(kMenuEscaneigDirigit);
    if (ara)
      QualsevolTecla->iniciar();
    else
      QualsevolTecla->aturar();
  });
  connect(QualsevolTecla, &X11QualsevolTecla::teclaPremuda, this, [this] {
    static qint64 proxima = 0;
    const qint64 ara = steadyMs();
    if (ara < proxima) return;
    proxima = ara + SwitchHooks::kLockoutMs;
    raise();
    activateWindow();
    X11Switch::ClicEsquerreAlPunter();
  });
  PanelVostrimal->setMarcsEscaneig(finestraEscaneig_.get());

  // The item's tick is scanning's state as the rest of the program reads it.
  connect(escaneig_.get(), &ScanController::escaneigCanviat, this,
          [this](bool on) { menus_->setChecked(kMenuEscaneigAutomatic, on); });
  menus_->onRun(kMenuEscaneigAutomatic, [this] { MenuEscaneigAutomaticClick(); });
  menus_->onRun(kMenuEscaneigDirigit, [this] { MenuEscaneigDirigitClick(); });
  for (const QString &item : {kMenuClicDretPremut, kMenuControlTeclat})
    menus_->onRun(item, [this, item] { ModeEscaneigClick(item); });
  menus_->onRun(kMenuDesapareixerElCursor, [this] { MenuDesapareixerElCursorClick(); });

  // Opening a main menu stops scanning ("Activitats" and the language menu do not).
  using M = ScanController::MenuPrincipal;
  const std::pair<QMenu *, M> menus[] = {
      {MenuFitxer, M::Fitxer},   {MenuEdicio, M::Edicio},     {MenuControl, M::Control},
      {MenuOpcions, M::Opcions}, {MenuOpcions2, M::Opcions2}, {MenuPredictor, M::Predictor},
      {MenuAjuda, M::Ajuda},
  };
  for (const auto &[menu, which] : menus) {
    if (!menu) continue;
    connect(menu, &QMenu::aboutToShow, this, [this, which] { escaneig_->MenuObert(which); });
  }

  // A load puts the scan back before its first line; scanning itself goes on, on the new
  // board's cells, none of which is highlighted yet.
  connect(this, &TFormPrincipal::reiniciarPosicioEscaneig, escaneig_.get(),
          &ScanController::ReiniciarPosicioEscaneig);
  connect(this, &TFormPrincipal::plafoCarregat, this, [this] {
    escaneig_->aspecte().reiniciarCaselles();
    PanelVostrimal->update();
  });

  // The step time: anything but a whole number of tenths from 1 to 100 becomes "15".
  connect(TextDecimesScan, &QLineEdit::textChanged, this, [this](const QString &text) {
    const QString valid = ScanTiming::TextDecimesScanChange(text);
    if (valid != text) TextDecimesScan->setText(valid);
  });

  // A right press on a cell switches scanning off, or opens the cell editor when allowed.
  connect(PanelVostrimal, &TPanelVostrimal::mouseDownCasella, this,
          [this](PuntCasella p, Qt::MouseButton button, QPoint) {
            if (button == Qt::RightButton && p.element != ElementCasella::Cap)
              escaneig_->CasellaBotoDretPremut(p.columna, p.fila, hePassatLaPantallaInicial_);
          });
}

bool TFormPrincipal::QualsevolTeclaPresent() const {
  return QualsevolTecla && QualsevolTecla->present();
}

void TFormPrincipal::ActivarEscaneigAutomatic() {
  escaneig_->ActivarEscaneigAutomatic();
  // A refused switch leaves the tick as scanning is.
  menus_->setChecked(kMenuEscaneigAutomatic, escaneig_->actiu());
}

void TFormPrincipal::MenuEscaneigAutomaticClick() {
  // The item has switched its tick already; scanning decides, and the tick follows it.
  menus_->setChecked(kMenuEscaneigAutomatic, escaneig_->actiu());
  ActivarEscaneigAutomatic();
}

void TFormPrincipal::MenuEscaneigDirigitClick() {
  // The item has flipped its tick already; the other modes go off, through their own commands,
  // while it still shows the state it had (theirs must not find it ticked and switch it back).
  const bool on = menus_->isChecked(kMenuEscaneigDirigit);
  if (!apagantModes) {
    menus_->setChecked(kMenuEscaneigDirigit, !on);
    ApagantModes apagant;
    for (const QString &item : {kMenuPressio, kMenuClicDretPremut, kMenuControlTeclat})
      if (menus_->isChecked(item)) menus_->run(item);
    menus_->setChecked(kMenuEscaneigDirigit, on);
  }
  const QString efimer = QStringLiteral("Menu efimer");
  const QString clicDret = QStringLiteral("MenuPermetEdicioClicDret");
  if (on) {
    const QString dwell = QStringLiteral("MenuClicAutomaticAlEstarParat");
    if (menus_->isChecked(dwell)) menus_->run(dwell);
    // Directed scanning takes the right button from editing, and gives it back when it ends.
    if (menus_->isChecked(kMenuPermetEdicio)) {
      menus_->setChecked(kMenuPermetEdicio, false);
      config_.Escriure(efimer, clicDret, QStringLiteral("1"));
    }
    ActivarEscaneigAutomatic();
  } else if (config_.Llegir(efimer, clicDret, QStringLiteral("0")) == QLatin1String("1")) {
    menus_->setChecked(kMenuPermetEdicio, true);
    config_.Escriure(efimer, clicDret, QStringLiteral("0"));
  }
}

void TFormPrincipal::ModeEscaneigClick(const QString &item) {
  // Right-held scanning and keyboard access: the other two modes off first (right-held
  // scanning also takes the hold-in-cell mode off), with this item as it was.
  const bool on = menus_->isChecked(item);
  if (!apagantModes) {
    menus_->setChecked(item, !on);
    ApagantModes apagant;
    if (item == kMenuClicDretPremut && menus_->isChecked(kMenuPressio)) menus_->run(kMenuPressio);
    for (const QString &other : {kMenuEscaneigDirigit, kMenuClicDretPremut, kMenuControlTeclat})
      if (other != item && menus_->isChecked(other)) menus_->run(other);
    menus_->setChecked(item, on);
  }
  // The item's key ("SI" or "NO") is written by the item itself. Switching the mode off leaves
  // scanning as it is: the menus and keys that lead here have stopped it already.
  if (!on) return;
  menus_->setChecked(kMenuPermetEdicio, false);
  ActivarEscaneigAutomatic();
}

void TFormPrincipal::InstallarHooks() {
  if (hooks_.installed()) return;
  hooks_.install(steadyMs());
  botonsEmpassats_ = {};
  // Status keys for companion programs; nothing here reads them.
  const QString seccio = QStringLiteral("LlibreriaVostrimal");
  config_.Escriure(seccio, QStringLiteral("CLIC"), QStringLiteral("0"));
  config_.Escriure(seccio, QStringLiteral("KEYBOARD"), QStringLiteral("0"));
}

void TFormPrincipal::TreureHooks() {
  hooks_.remove();
  const QString seccio = QStringLiteral("LlibreriaVostrimal");
  config_.Escriure(seccio, QStringLiteral("KEYBOARD"), QStringLiteral("0"));
  config_.Escriure(seccio, QStringLiteral("CLIC"), QStringLiteral("0"));
}

bool TFormPrincipal::filtreHooks(QObject *watched, QEvent *event) {
  // Input reaches a top-level window of the program before any of its controls: taken there,
  // it is seen once, and swallowed before the control under the pointer or the focus sees it.
  if (!hooks_.installed() || !escaneig_ || !watched->isWindowType()) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto *key = static_cast<QKeyEvent *>(event);
      int index = 0;
      const SwitchHooks::Key k = teclaCommutador(*key, index);
      const SwitchHooks::Result r = hooks_.key(
          k, index, event->type() == QEvent::KeyPress, key->isAutoRepeat(),
          menus_->isChecked(QStringLiteral("MenuSenseEscaneigVertical")),
          menus_->isChecked(QStringLiteral("MenuEnviarTeclesAFinestraExterna")), steadyMs());
      if (r.jump >= 0) {
        escaneig_->MouremPerTecla(r.jump);
        return true;
      }
      if (r.event != SwitchHooks::Cap) escaneig_->ProcMouseHook(r.event);
      return r.swallow;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto *mouse = static_cast<QMouseEvent *>(event);
      using B = SwitchHooks::Button;
      const B button = mouse->button() == Qt::LeftButton    ? B::Esquerre
                       : mouse->button() == Qt::RightButton ? B::Dret
                                                            : B::Altre;
      const int x = mapFromGlobal(mouse->globalPosition().toPoint()).x();
      const SwitchHooks::Result r = hooks_.mousePress(button, x, width());
      if (!r.swallow) return false;
      botonsEmpassats_ |= mouse->button();
      if (r.step) escaneig_->CanviLlocEscaneig();
      if (r.event != SwitchHooks::Cap) escaneig_->ProcMouseHook(r.event);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
      if (!botonsEmpassats_.testFlag(button)) return false;
      botonsEmpassats_ &= ~Qt::MouseButtons(button);
      return true;
    }
    case QEvent::ContextMenu:
      return true;  // the right button is "next"
    default:
      return false;
  }
}

bool TFormPrincipal::nativeEvent(const QByteArray &eventType, void *message, qintptr *result) {
  if (X11Switch::EsMissatge(eventType, message)) {
    // A companion program is the switch: to the front, and a click where the pointer is (on
    // the highlighted item while scanning runs).
    raise();
    activateWindow();
    X11Switch::ClicEsquerreAlPunter();
    return true;
  }
  return QMainWindow::nativeEvent(eventType, message, result);
}

void TFormPrincipal::MenuDesapareixerElCursorClick() {
  if (!menus_->isChecked(kMenuDesapareixerElCursor)) return;
  // Scanning's own cursor stands in for hiding the pointer over the board.
  if (menus_->isChecked(kMenuTreureElCursor)) {
    menus_->setChecked(kMenuTreureElCursor, false);
    PanelVostrimal->aplicarCursor(false);
  }
  PanelVostrimal->setCursorImatges(std::nullopt);
}

bool TFormPrincipal::ClicDeCasellaEnEscaneig() {
  if (!escaneig_ || !escaneig_->actiu()) return false;
  escaneig_->ClicDeCasella();
  return true;
}

bool TFormPrincipal::filtreEscaneig(QObject *watched, QEvent *event) {
  if (!escaneig_) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
    if (watched == PanelLinea) {
      escaneig_->PanelLineaMouseDown(button);
      return true;
    }
    // Presses the buttons leave (right presses, and any press on the bar itself).
    if (watched == PanelCommands) {
      escaneig_->PanelCommandsMouseDown(button);
      return false;
    }
    return false;
  }
  // F6 switches scanning on, or off through the "Control" menu's stop, unless any key is the
  // scanning switch.
  if (event->type() == QEvent::KeyRelease) {
    const auto *key = static_cast<QKeyEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool f6 = key->key() == Qt::Key_F6;
    const bool f7 = key->key() == Qt::Key_F7;
    if ((!f6 && !f7) || key->isAutoRepeat() || !widget || widget->window() != this) return false;
    if (escaneig_->actiu() && menus_->isChecked(kMenuTeclaEscaneig)) return false;
    escaneig_->MenuObert(ScanController::MenuPrincipal::Control);
    if (f6)
      ActivarEscaneigAutomatic();
    else
      menus_->run(kMenuEscaneigDirigit);  // F7: directed scanning
    return true;
  }
  return false;
}
