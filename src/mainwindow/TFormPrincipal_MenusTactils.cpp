// The touch menus in the main window: the menu sequence `MenuPerForms` over the six large
// windows, the keys that open it (F1, and the Windows key through TimerWindowsKey), and the
// main window's side of the windows (the "Inici" button, the reload, the scanning step).
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "access/ScanController.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "menus/SequenciaMenus.h"
#include "menus/touch/TFormMenuTactil.h"
#include "platform/FinestresExternes.h"
#include "platform/Keysyms.h"

namespace {

const QString kEscaneigAutomatic = QStringLiteral("MenuEscaneigAutomatic");
const QString kEscaneigDirigit = QStringLiteral("MenuEscaneigDirigit");
const QString kClicDretPremut = QStringLiteral("MenuEscaneigAutomaticActivatAmbClicDretPremut");
const QString kSempreVisible = QStringLiteral("MenuSempreVisible");
const QString kJoc = QStringLiteral("MenuExerciciDeSaberQuinEs");
const QString kOpcioTeclaWindows =
    QStringLiteral("MenuActivarMenusAmbquadresDeDialegAmbLaTeclaWindows");
const QString kQualsevolTecla =
    QStringLiteral("MenuEnEscaneigAutomticelclicsactivaprementQualsevolTecla");
constexpr quint32 kXkSuperL = 0xffeb;

class HostMenusTactilsPrincipal : public HostMenusTactils {
 public:
  explicit HostMenusTactilsPrincipal(TFormPrincipal &form) : form_(form) {}

  QString CaptionBotoInici() const override { return form_.SpeedButtonCasa->text(); }
  bool BotoIniciHabilitat() const override { return form_.SpeedButtonCasa->isEnabled(); }
  void AnarAInici() override { form_.SpeedButtonCasa->click(); }
  void Repintar() override {
    if (!form_.plafo().NomFitxerActual.isEmpty())
      form_.CarregarDades(form_.plafo().NomFitxerActual);
  }
  void TornarAVeureMenuICaption() override { form_.TornarAVeureMenuICaption(); }
  int PasEscaneigMs() const override {
    bool ok = false;
    const int tenths = form_.TextDecimesScan->text().toInt(&ok);
    return ok && tenths > 0 ? tenths * 100 : 1500;
  }
  QColor ColorEscaneig() const override {
    const int bgr = form_.valors().ColorMarcEscaneig;
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  }

 private:
  TFormPrincipal &form_;
};

}  // namespace

void TFormPrincipal::crearMenusTactils() {
  hostMenusTactils_ = std::make_unique<HostMenusTactilsPrincipal>(*this);
  connect(TimerWindowsKey, &QTimer::timeout, this, [this] {
    switch (teclesMenus_.tick()) {
      case TeclesMenus::Accio::EnviarEscape:
        // Closes the start menu the desktop may have opened on the same key.
        finestresExternes_->PremerTecles({Keysym::Escape});
        break;
      case TeclesMenus::Accio::ObrirMenus:
        TimerWindowsKey->stop();
        pucGuardarPosicioFinestra_ = false;
        MenuPerForms();
        break;
      default:
        break;
    }
  });
}

TFormMenuTactil &TFormPrincipal::formMenu(FinestresMenu::Finestra finestra) {
  TFormMenuTactil *&form = formsMenu_[static_cast<int>(finestra)];
  if (!form) form = new TFormMenuTactil(finestra, *menus_, *hostMenusTactils_, estatMenus_, this);
  return *form;
}

bool TFormPrincipal::filtreTeclesMenus(QObject *watched, QEvent *event) {
  // Taken once, where the key reaches the program's window, before any control.
  if (event->type() != QEvent::KeyRelease || !watched->isWindowType()) return false;
  const auto *key = static_cast<QKeyEvent *>(event);
  if (key->isAutoRepeat()) return false;
  using T = TeclesMenus::Tecla;
  const T tecla = key->key() == Qt::Key_F1 ? T::F1
                  : (key->key() == Qt::Key_Super_L || key->nativeVirtualKey() == kXkSuperL)
                      ? T::WindowsEsquerra
                      : T::Altra;
  const bool qualsevolTecla = escaneig_->actiu() && menus_->isChecked(kQualsevolTecla);
  switch (teclesMenus_.teclaAlliberada(tecla, senseDialegObert_,
                                       menus_->isChecked(kOpcioTeclaWindows), qualsevolTecla)) {
    case TeclesMenus::Accio::IniciarTimer:
      senseDialegObert_ = false;
      TimerWindowsKey->start();
      return true;
    case TeclesMenus::Accio::ObrirMenus:
      senseDialegObert_ = false;
      MenuPerForms();
      return true;
    default:
      return false;
  }
}

void TFormPrincipal::MenuPerForms() {
  if (menusTactilsOberts_) return;
  menusTactilsOberts_ = true;

  // 1. Scanning stops, through its own commands; the windows scan as the board was scanned.
  ModeEscaneigMenus mode = ModeEscaneigMenus::Cap;
  if (menus_->isChecked(kEscaneigDirigit)) {
    mode = ModeEscaneigMenus::Dirigit;
    menus_->run(kEscaneigDirigit);
  }
  if (menus_->isChecked(kClicDretPremut)) menus_->run(kClicDretPremut);
  if (escaneig_->actiu()) {
    if (mode == ModeEscaneigMenus::Cap) mode = ModeEscaneigMenus::Automatic;
    menus_->run(kEscaneigAutomatic);
  }

  // 2. A window that stays above the others would hide the menu windows.
  estatMenus_.SempreVisible = menus_->isChecked(kSempreVisible);
  if (estatMenus_.SempreVisible) menus_->run(kSempreVisible);

  // 3. The guessing game ends with its score.
  if (menus_->isChecked(kJoc)) menus_->run(kJoc);

  // 4. The windows, one after another, until one closes without a result.
  estatMenus_.Escaneig = mode;
  estatMenus_.Resultat = QString::fromLatin1(SequenciaMenus::kInici);
  while (!estatMenus_.Resultat.isEmpty()) {
    senseDialegObert_ = false;
    const SequenciaMenus::Pas pas = SequenciaMenus::Interpretar(estatMenus_.Resultat);
    estatMenus_.Resultat.clear();
    switch (pas.tipus) {
      case SequenciaMenus::Pas::Tipus::MostrarFinestra: {
        TFormMenuTactil &form = formMenu(pas.finestra);
        form.setEscaneig(mode, hostMenusTactils_->PasEscaneigMs(),
                         hostMenusTactils_->ColorEscaneig());
        form.actualitzar(true);
        form.exec();
        break;
      }
      case SequenciaMenus::Pas::Tipus::Executar:
        menus_->run(pas.item);
        break;
      case SequenciaMenus::Pas::Tipus::Acabar:
        break;
    }
  }

  // 5.
  if (estatMenus_.SempreVisible && !menus_->isChecked(kSempreVisible)) menus_->run(kSempreVisible);
  senseDialegObert_ = true;
  menusTactilsOberts_ = false;
  raise();
  activateWindow();
}
