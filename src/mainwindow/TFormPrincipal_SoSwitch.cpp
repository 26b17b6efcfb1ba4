// The sound switch and the eye tracker in the window: the two sound options and the inputs
// that scanning opens and closes, the switch's presses (a click at the pointer, or directed
// scanning's events), the input-level window, the gaze messages on the clipboard, and the
// gaze-pointer program's button.
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include "access/EntradaDeSo.h"
#include "access/MiradaTobii.h"
#include "access/ScanController.h"
#include "access/ScanToggle.h"
#include "access/TFormNivellEntradaAudio.h"
#include "base/FitxerConfiguracio.h"
#include "display/TPanelVostrimal.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/FinestresExternes.h"
#include "platform/MessageBoxes.h"
#include "platform/MousePointer.h"
#include "platform/ScreenPixels.h"
#include "platform/audio/AudioInput.h"
#include "platform/x11/X11Switch.h"
#include "platform/x11/X11Windows.h"

namespace {
const QString kSo = QStringLiteral("MenuClicActivatPerUnSo");
const QString kSoEstereo =
    QStringLiteral("MenuEnEscaneigDirigitSActivaPerCadascunDelsCanalsEstereoDeSo");
const QString kEscaneigDirigit = QStringLiteral("MenuEscaneigDirigit");
const QString kTobi4C = QStringLiteral("MenuTobi4C");
const QString kNivell = QStringLiteral("MenuNivellEntradaAudio");
const QString kClic = QStringLiteral("Clic");
const QString kActivarPerSo = QStringLiteral("Activar per so");
const QString kActivarPerSoDirigit = QStringLiteral("Activar per so escaneig dirigit");
const QString kNo = QStringLiteral("NO");

// The hidden "Tobi 4C" item has no place on screen: a key switches it.
const QKeySequence kTeclaTobi4C(QStringLiteral("Ctrl+Shift+T"));

QSize midaPantalla() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize();
}
}  // namespace

void TFormPrincipal::crearSoIMirada() {
  entradaDeSo_ = new EntradaDeSo([] { return AudioInput::create(); }, this);
  MenuRegistry &m = *menus_;

  // The two sound options exclude each other; their own keys are written by the items
  // themselves. Scanning opens the inputs when it starts; an option checked while scanning
  // already runs opens its input too: start-up starts scanning before it reads these options,
  // and a user whose only switch is a sound could not restart scanning to get it.
  m.onRun(kSo, [this] {
    if (menus_->isChecked(kSo)) {
      config_.Escriure(kClic, kActivarPerSoDirigit, kNo);
      entradaDeSo_->Tancar(EntradaDeSo::Tipus::Estereo);
      menus_->setChecked(kSoEstereo, false);
      if (escaneig_->actiu()) ObrirEntradaDeSo(EntradaDeSo::Tipus::Nivell);
    } else {
      entradaDeSo_->Tancar(EntradaDeSo::Tipus::Nivell);
    }
  });
  m.onRun(kSoEstereo, [this] {
    if (menus_->isChecked(kSoEstereo)) {
      entradaDeSo_->Tancar(EntradaDeSo::Tipus::Nivell);
      config_.Escriure(kClic, kActivarPerSo, kNo);
      menus_->setChecked(kSo, false);
      if (escaneig_->actiu() && menus_->isChecked(kEscaneigDirigit) && hiHaSo_)
        ObrirEntradaDeSo(EntradaDeSo::Tipus::Estereo);
    } else {
      entradaDeSo_->Tancar(EntradaDeSo::Tipus::Estereo);
    }
  });

  // The presses, measured on the audio thread, arrive here one event each.
  connect(entradaDeSo_, &EntradaDeSo::clic, this, [this] {
    // Scanning keeps the pointer on the highlighted item: the click chooses it.
    if (menus_->isChecked(kSo)) X11Switch::ClicEsquerreAlPunter();
  });
  connect(entradaDeSo_, &EntradaDeSo::esdeveniment, this, [this](int codi) {
    if (menus_->isChecked(kSoEstereo) && menus_->isChecked(kEscaneigDirigit) &&
        entradaDeSo_->oberta(EntradaDeSo::Tipus::Estereo))
      escaneig_->ProcMouseHook(codi);
  });
  // A device that goes away: closed already; scanning goes on without the switch.
  connect(entradaDeSo_, &EntradaDeSo::entradaPerduda, this, [](EntradaDeSo::Tipus tipus) {
    MessageBoxes::current().AvisAmbTitol(EntradaDeSo::TitolNoObert(tipus),
                                         EntradaDeSo::MissatgeNoObert(tipus),
                                         tipus == EntradaDeSo::Tipus::Estereo);
  });

  FormNivellEntradaAudio = new TFormNivellEntradaAudio(
      *entradaDeSo_,
      [this] {
        return menus_->isChecked(kSoEstereo) ? EntradaDeSo::Tipus::Estereo
                                             : EntradaDeSo::Tipus::Nivell;
      },
      this);
  m.onRun(kNivell, [this] {
    FormNivellEntradaAudio->show();
    FormNivellEntradaAudio->raise();
    FormNivellEntradaAudio->activateWindow();
  });

  // The eye tracker.
  m.onRun(kTobi4C, [this] { MenuTobi4CClick(); });
  auto *tecla = new QShortcut(kTeclaTobi4C, this);
  tecla->setContext(Qt::ApplicationShortcut);
  connect(tecla, &QShortcut::activated, this, [this] { menus_->run(kTobi4C); });
  connect(SpeedButtonGazePointer, &QToolButton::clicked, this,
          [this] { SpeedButtonGazePointerClick(); });
}

void TFormPrincipal::EntradesDeSo(const ScanToggle &t) {
  using T = EntradaDeSo::Tipus;
  if (t.stopLevelInput) entradaDeSo_->Tancar(T::Nivell);
  if (t.stopStereoInput) entradaDeSo_->Tancar(T::Estereo);
  std::optional<T> tipus;
  if (t.startLevelInput) tipus = T::Nivell;
  // Without a sound output at start-up the stereo input was never prepared.
  else if (t.startStereoInput && hiHaSo_)
    tipus = T::Estereo;
  if (tipus) ObrirEntradaDeSo(*tipus);
}

void TFormPrincipal::ObrirEntradaDeSo(EntradaDeSo::Tipus tipus) {
  if (entradaDeSo_->Obrir(tipus)) return;
  // After the caller has finished: the box must not hold scanning's toggle half done.
  QTimer::singleShot(0, this, [t = tipus] {
    MessageBoxes::current().AvisAmbTitol(EntradaDeSo::TitolNoObert(t),
                                         EntradaDeSo::MissatgeNoObert(t),
                                         t == EntradaDeSo::Tipus::Estereo);
  });
}

void TFormPrincipal::MenuTobi4CClick() {
  // The item has flipped its tick already. The clipboard's change signal stands in for the
  // viewer chain: there is no chain to join, leave or pass messages along.
  const bool on = menus_->isChecked(kTobi4C);
  if (on && !portaretalls_) {
    if (QClipboard *clipboard = QGuiApplication::clipboard())
      portaretalls_ =
          connect(clipboard, &QClipboard::dataChanged, this, [this] { PortaretallsCanviat(); });
  } else if (!on && portaretalls_) {
    disconnect(portaretalls_);
    portaretalls_ = {};
  }
}

void TFormPrincipal::PortaretallsCanviat() {
  QClipboard *clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  const std::optional<QPoint> punt = MiradaTobii::LlegirMissatge(clipboard->text(), midaPantalla());
  if (punt) VostrimalTobiiMove(punt->x(), punt->y());
}

void TFormPrincipal::VostrimalTobiiMove(int x, int y) {
  MiradaTobii::Entrada in;
  in.columnes = plafo_.Columns;
  in.files = plafo_.Rows;
  in.marc = [this](int c, int r) {
    return PanelVostrimal->layout().casella(c, r).marc.rect.qrect();
  };
  in.imant = menus_->isChecked(QStringLiteral("MenuImantarCursorALaCasella"));
  in.escaneig = escaneig_->actiu();
  in.llegir = menus_->isChecked(QStringLiteral("MenuLlegirFitxaOnEsTrobaElMouse"));
  in.parlar = menus_->isChecked(QStringLiteral("MenuParlar"));
  in.lecturaPermesa = escaneig_->estat().LecturaPermesa;
  const MiradaTobii::Resultat r = MiradaTobii::VostrimalTobiiMove({x, y}, in, *modesRatoli_);
  if (r.moureRatoliA)
    punter_->moure(ScreenPixels::deGlobal(PanelVostrimal->mapToGlobal(*r.moureRatoliA)));
  aplicarAccionsRatoli(r.accions);
}

void TFormPrincipal::SpeedButtonGazePointerClick() {
  const unsigned long finestra = X11Windows::BuscarFinestra(QStringLiteral("Non-commercial"));
  if (finestra == 0) return;
  finestresExternes_->PortarAlDavant(finestra);
  const QRect ara = finestresExternes_->RectangleExterior(finestra);
  if (ara.isEmpty()) return;
  const QPoint lloc = MiradaTobii::Centrada(midaPantalla(), ara.size());
  finestresExternes_->Colocar(finestra, QRect(lloc, ara.size()));
}
