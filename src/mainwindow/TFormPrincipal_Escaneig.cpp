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

#include "access/ScanController.h"
#include "access/ScanTiming.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/FinestraEscaneigPrincipal.h"
#include "mainwindow/HostActivacioPrincipal.h"
#include "mainwindow/ParlaEscaneigPrincipal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/x11/X11MousePointer.h"

namespace {

const QString kMenuEscaneigAutomatic = QStringLiteral("MenuEscaneigAutomatic");
const QString kMenuDesapareixerElCursor = QStringLiteral("MenuDesapareixerElCursor");
const QString kMenuTreureElCursor = QStringLiteral("MenuTreureElCursorEnElsPlafons");
const QString kMenuTeclaEscaneig =
    QStringLiteral("MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla");

}  // namespace

void TFormPrincipal::crearEscaneig() {
  finestraEscaneig_ = std::make_unique<FinestraEscaneigPrincipal>(*this, *hostActivacio_);
  parlaEscaneig_ = std::make_unique<ParlaEscaneigPrincipal>(*parla_);
  punter_ = std::make_unique<X11MousePointer>();
  escaneig_ = std::make_unique<ScanController>(*finestraEscaneig_, *parlaEscaneig_, *punter_,
                                               TimerEscaneig);
  finestraEscaneig_->setController(escaneig_.get());
  PanelVostrimal->setMarcsEscaneig(finestraEscaneig_.get());

  // The item's tick is scanning's state as the rest of the program reads it.
  connect(escaneig_.get(), &ScanController::escaneigCanviat, this,
          [this](bool on) { menus_->setChecked(kMenuEscaneigAutomatic, on); });
  menus_->onRun(kMenuEscaneigAutomatic, [this] { MenuEscaneigAutomaticClick(); });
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
    if (key->key() != Qt::Key_F6 || key->isAutoRepeat() || !widget || widget->window() != this)
      return false;
    if (escaneig_->actiu() && menus_->isChecked(kMenuTeclaEscaneig)) return false;
    escaneig_->MenuObert(ScanController::MenuPrincipal::Control);
    ActivarEscaneigAutomatic();
    return true;
  }
  return false;
}
