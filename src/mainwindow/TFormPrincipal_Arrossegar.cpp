// Drag and drop on the main window: a board file dropped opens it, a picture dropped on a cell
// becomes its picture, and with "Permet edició Drag/Drop" a cell dragged onto another swaps
// them. The dragged cell is published in the configuration's "Arrossegar" section, where the
// cell editor of another running copy can take it over.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>

#include "access/ModesRatoli.h"
#include "access/ScanController.h"
#include "activation/Activacio.h"
#include "base/FitxerConfiguracio.h"
#include "display/LayoutPlafo.h"
#include "display/TPanelVostrimal.h"
#include "editing/ArrossegarIDeixar.h"
#include "editing/FitxersEditor.h"
#include "editing/ReglesEdicio.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/FinestresExternes.h"
#include "platform/MessageBoxes.h"

namespace {

const QString kArrossegar = QStringLiteral("Arrossegar");
const QString kEsticArrossegant = QStringLiteral("ESTIC ARROSSEGANT");
const QString kPermet = QStringLiteral("MenuPermetEdiciArrossegarIDeixar");
constexpr int kMissatgeArrossegar = 4;

// The window's drops, seen before its controls (a file over the message bar's text box is a
// file, not text to type).
class FiltreDeixar : public QObject {
 public:
  FiltreDeixar(QObject *parent, std::function<bool(const QString &)> pren,
               std::function<void(const QString &, QPoint)> deixar)
      : QObject(parent), pren_(std::move(pren)), deixar_(std::move(deixar)) {}

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    const QEvent::Type t = event->type();
    if (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop) return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QMimeData *data = drop->mimeData();
    const QString path =
        data && data->hasUrls() ? ArrossegarIDeixar::PrimerFitxer(data->urls()) : QString();
    // A folder, or a file that would be ignored, is not taken: the pointer says so while
    // dragging.
    if (path.isEmpty() || !pren_(path)) return false;
    drop->acceptProposedAction();
    if (t == QEvent::Drop) {
      QWidget *w = qobject_cast<QWidget *>(parent());
      const QPoint global = w ? w->mapToGlobal(drop->position().toPoint()) : QPoint();
      deixar_(path, global);
    }
    return true;
  }

 private:
  std::function<bool(const QString &)> pren_;
  std::function<void(const QString &, QPoint)> deixar_;
};

}  // namespace

void TFormPrincipal::crearArrossegar() {
  setAcceptDrops(true);
  auto pren = [this](const QString &path) {
    using T = ArrossegarIDeixar::Tipus;
    const T tipus = ArrossegarIDeixar::TipusDeFitxer(path);
    return tipus == T::Plafo || (tipus == T::Imatge && menus_->isChecked(kPermet));
  };
  installEventFilter(new FiltreDeixar(this, pren, [this](const QString &path, QPoint global) {
    DeixarFitxerPrincipal(path, global);
  }));

  menus_->onRun(kPermet, [this] { MenuPermetEdiciArrossegarIDeixarClick(); });

  TimerArrossegar->setInterval(1000);
  // Each tick brings the window under the pointer to the front. Over another copy of the
  // program, that copy becomes active and this one ends its drag (below): the record stays "SI"
  // and the other copy's cell editor takes the dragged cell.
  connect(TimerArrossegar, &QTimer::timeout, this, [this] {
    const quint64 sota = finestresExternes_->FinestraSotaElPunter();
    if (sota != 0 && sota != finestresExternes_->FinestraActiva())
      finestresExternes_->PortarAlDavant(sota);
  });

  // Another program becoming active ends a drag in this copy; the record stays for the copy
  // under the pointer.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s == Qt::ApplicationActive) return;
    if (TimerArrossegar->isActive()) TimerArrossegar->stop();
    if (!esticArrossegant_) return;
    esticArrossegant_ = false;
    if (!menus_->isChecked(QStringLiteral("MenuEnviarTeclesAFinestraExterna"))) EscriureCaption();
  });

  connect(PanelVostrimal, &TPanelVostrimal::mouseDownCasella, this,
          [this](PuntCasella p, Qt::MouseButton button, QPoint) {
            if (button == Qt::RightButton || p.element == ElementCasella::Cap) return;
            if (!menus_->isChecked(kPermet) || !hePassatLaPantallaInicial_) return;
            // The tablet modes take the press themselves; directed scanning and right-held
            // scanning own the mouse.
            if (modesAlDia().premsaPresa()) return;
            if (menus_->isChecked(QStringLiteral("MenuEscaneigDirigit")) &&
                !menus_->isChecked(QStringLiteral("MenuEnEscaneigNomesMostrarCasellaActiva")))
              return;
            if (menus_->isChecked(QStringLiteral("MenuEscaneigAutomaticActivatAmbClicDretPremut")))
              return;
            IniciarArrossegar(p.columna, p.fila);
          });
  connect(PanelVostrimal, &TPanelVostrimal::mouseUpCasella, this,
          [this](PuntCasella, Qt::MouseButton button, QPoint global) {
            if (button == Qt::RightButton) return;
            AcabarArrossegar(global);
          });
}

ModesRatoli::Casella TFormPrincipal::casellaDelPlafo(QPoint global) const {
  const ModesRatoli::Casella c = casellaSotaElPunter(global, nullptr);
  if (c.fila < 1 || c.columna < 1) return {};
  return c;
}

void TFormPrincipal::MenuPermetEdiciArrossegarIDeixarClick() {
  // The item has switched its tick already; the tablet modes that take the press go off.
  menus_->setChecked(QStringLiteral("MenuClicAlFerMouseDown"), false);
  if (menus_->isChecked(kPermet)) {
    for (const char *item : {"MenuClicALEstarElMouseDownEnUnaCasella", "MenuEscaneigDirigit"}) {
      const QString name = QString::fromLatin1(item);
      if (menus_->isChecked(name)) menus_->run(name);
    }
  }
  // "Menú permet arrossegar" is the item's own key.
  config_.Escriure(kArrossegar, kEsticArrossegant, QStringLiteral("NO"));
  TimerArrossegar->stop();
  esticArrossegant_ = false;
  EscriureCaption();
}

void TFormPrincipal::IniciarArrossegar(int column, int row) {
  // 1.1 A drag left pending (released outside any copy) is forgotten by this press.
  config_.Rellegir();
  if (config_.Llegir(kArrossegar, kEsticArrossegant, QStringLiteral("NO")) == u"SI") {
    config_.Escriure(kArrossegar, kEsticArrossegant, QStringLiteral("NO"));
    return;
  }
  // 1.2
  if (escaneig_ && escaneig_->actiu()) {
    ActivarEscaneigAutomatic();
    return;
  }
  // 1.3 One rewrite of the configuration for the whole record.
  columnaArrossegada_ = column;
  filaArrossegada_ = row;
  {
    FitxerConfiguracio::Batch batch(config_);
    config_.Escriure(kArrossegar, kEsticArrossegant, QStringLiteral("SI"));
    for (const auto &[key, value] :
         ArrossegarIDeixar::RegistreDeCasella(plafo_.casella(column, row), directoriActual_))
      config_.Escriure(kArrossegar, key, value);
  }
  esticArrossegant_ = true;
  QString prompt = Missatge(kMissatgeArrossegar);
  if (prompt.isEmpty())
    prompt = QStringLiteral("Arrossega el cursor a la casella on vulguis posar la fitxa: (");
  setWindowTitle(prompt + QString::number(column) + u',' + QString::number(row) + u')');
  TimerArrossegar->start();
}

void TFormPrincipal::AcabarArrossegar(QPoint global) {
  // 3.
  TimerArrossegar->stop();
  if (!esticArrossegant_) return;
  esticArrossegant_ = false;
  if (!hePassatLaPantallaInicial_ || !menus_->isChecked(kPermet) ||
      windowTitle().contains(QStringLiteral("VOSTRIMAL"))) {
    EscriureCaption();
    return;
  }
  const ModesRatoli::Casella target = casellaDelPlafo(global);
  if (!target.esCasella() ||
      (target.columna == columnaArrossegada_ && target.fila == filaArrossegada_)) {
    // Released outside the board, or where it started: nothing changes. The record says "SI"
    // until the next press, an editor showing it, or the option being switched.
    EscriureCaption();
    return;
  }
  // 3.1
  activacio_->Undo();
  const QString kept = activacio_->StringUndo();
  // 3.2
  const bool written = ArrossegarIDeixar::IntercanviarAlFitxer(
      plafo_, fitxerPla_, columnaArrossegada_, filaArrossegada_, target.columna, target.fila);
  if (!written) MessageBoxes::current().Informacio(Missatge(23));
  // 3.3 What is shown is what is on disk, written or not.
  CarregarDades(plafo_.NomFitxerActual);
  activacio_->setStringUndo(kept);
  config_.Escriure(kArrossegar, kEsticArrossegant, QStringLiteral("NO"));
  if (!menus_->isChecked(QStringLiteral("MenuEnviarTeclesAFinestraExterna"))) EscriureCaption();
}

void TFormPrincipal::DeixarFitxerPrincipal(const QString &path, QPoint global) {
  using T = ArrossegarIDeixar::Tipus;
  const T tipus = ArrossegarIDeixar::TipusDeFitxer(path);
  // 1. A board: it opens and becomes the home board.
  if (tipus == T::Plafo) {
    const QString folder = QFileInfo(path).absolutePath();
    QDir::setCurrent(folder);
    if (CarregarDades(path)) activacio_->Undo();
    plafo_.NomFitxerInicial = plafo_.NomFitxerActual;
    return;
  }
  // 2. A picture on a cell, with drag-and-drop editing.
  if (tipus != T::Imatge || !menus_->isChecked(kPermet)) return;
  if (plafo_.NomFitxerActual.isEmpty() || directoriActual_.isEmpty()) return;
  const ModesRatoli::Casella c = casellaDelPlafo(global);
  if (!c.esCasella()) return;
  // 2.1 The picture, and a sound of the same name beside it, are copied into the board folder
  // under safe names. A different file already there is replaced only when the user says so;
  // otherwise the cell takes the file that is there.
  const QDir board(directoriActual_);
  auto copiar = [this, &board](const QString &from, const QString &name) {
    const QString to = board.filePath(name);
    if (FitxersEditor::MateixFitxer(from, to)) return true;
    if (QFileInfo::exists(to) &&
        MessageBoxes::current().PreguntaSubstituir(
            name + QStringLiteral("\n\n") + Missatge(27) + QStringLiteral("\n\n") + Missatge(28),
            false) != MessageBoxes::Answer::Yes)
      return true;
    if (FitxersEditor::CopiarFitxer(from, to)) return true;
    MessageBoxes::current().Informacio(Missatge(23) + QStringLiteral("\n\n") +
                                       QDir::toNativeSeparators(to));
    return false;
  };
  const QString picture = ReglesEdicio::NomFitxerSegur(ReglesEdicio::NomNu(path));
  if (picture.isEmpty() || !copiar(path, picture)) return;
  QString so;
  const QString soPath = ReglesEdicio::SoAparellat(path);
  if (!soPath.isEmpty()) {
    so = ReglesEdicio::NomFitxerSegur(ReglesEdicio::NomNu(soPath));
    if (!so.isEmpty() && !copiar(soPath, so)) so.clear();
  }
  // 2.2
  activacio_->Undo();
  const QString kept = activacio_->StringUndo();
  // 2.3, 2.4
  ArrossegarIDeixar::PosarImatgeDeixada(plafo_.casella(c.columna, c.fila), picture, so);
  QDir::setCurrent(directoriActual_);
  if (!DesarFitxer()) MessageBoxes::current().Informacio(Missatge(23));
  CarregarDades(plafo_.NomFitxerActual);
  activacio_->setStringUndo(kept);
}
