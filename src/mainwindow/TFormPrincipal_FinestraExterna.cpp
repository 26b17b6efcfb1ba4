// The main window's side of sending to another program's window: the receiving-window rules
// (external/FinestraExterna) get the menu items, this program's own windows, the caption, the
// window's place and the cell pictures from here.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include "access/ScanController.h"
#include "activation/TBarraMissatges.h"
#include "base/Tools.h"
#include "display/TPanelVostrimal.h"
#include "external/EntornFinestraExterna.h"
#include "external/FinestraExterna.h"
#include "external/TFormKeyCombination.h"
#include "mainwindow/TFormPrincipal.h"
#include "menus/MenuRegistry.h"
#include "platform/MessageBoxes.h"
#include "platform/x11/X11FinestresExternes.h"

// Adapts TFormPrincipal to the EntornFinestraExterna interface. It keeps only a reference to the
// form, so it must not outlive the form; crearFinestraExterna stores it in the form's own
// entornFinestraExterna_.
class EntornFinestraExternaPrincipal : public EntornFinestraExterna {
 public:
  explicit EntornFinestraExternaPrincipal(TFormPrincipal &form) : form_(form) {}

  bool Marcat(const QString &menu) const override { return form_.menus().isChecked(menu); }
  void Marcar(const QString &menu, bool checked) override {
    form_.menus().setChecked(menu, checked);
  }
  // An item the registry cannot find counts as disabled, because a null action gives false.
  bool Habilitat(const QString &menu) const override {
    const QAction *action = form_.menus().action(menu);
    return action && action->isEnabled();
  }
  void Habilitar(const QString &menu, bool enabled) override {
    form_.menus().setEnabled(menu, enabled);
  }

  quint64 FinestraPrincipal() const override {
    // winId() is asked only once the native window exists, since calling it earlier would create
    // that window; 0 therefore means "no window yet".
    return form_.testAttribute(Qt::WA_WState_Created) ? quint64(form_.winId()) : 0;
  }
  // Every window this program has made: the main window, its dialogs, menus and the touch
  // menus.
  bool EsFinestraPropia(quint64 finestra) const override {
    // A zero handle never matches any window.
    if (finestra == 0) return false;
    // internalWinId(), unlike winId(), creates no native window, so top-level widgets that were
    // never given one are skipped instead of being forced to get a handle.
    for (const QWidget *w : QApplication::topLevelWidgets())
      if (w->internalWinId() != 0 && quint64(w->internalWinId()) == finestra) return true;
    return false;
  }
  void setTitol(const QString &title) override {
    // The title is set only when it differs, so repeating the same caption changes nothing.
    if (form_.windowTitle() != title) form_.setWindowTitle(title);
  }
  void EscriureCaption() override { form_.EscriureCaption(); }
  QRect RectanglePrincipal() const override { return form_.RectangleExterior(); }
  void MoureFinestraPrincipal(const QPoint &topLeft) override {
    // Only the corner moves: the current outer size is kept, and ColocarFinestra takes the outer
    // rectangle, frame included.
    const QRect outer = form_.RectangleExterior();
    form_.ColocarFinestra(QRect(topLeft, outer.size()));
  }
  void setEnviant(bool on) override { form_.setEnviantAFinestraExterna(on); }

  void EsperarMs(int ms) override {
    // A zero or negative wait only runs the events already pending, once, without sleeping.
    if (ms <= 0)
      QCoreApplication::processEvents();
    else
      Tools::EsperarMs(ms);
  }

  // The cell as the board paints it, without the scanning highlight.
  bool CopiarImatgeCasella(int column, int row) override {
    // Columns and rows count from 1. Zero, a negative value or anything past kMaxGrid fails before
    // the board is touched.
    if (column < 1 || row < 1 || column > TPlafo::kMaxGrid || row > TPlafo::kMaxGrid) return false;
    // With automatic scanning on, the cell may be carrying the scan highlight. Its frame is
    // restored and the panel repainted at once, so the grab below sees the plain cell.
    if (form_.menus().isChecked(QStringLiteral("MenuEscaneigAutomatic"))) {
      form_.escaneig().aspecte().RestaurarMarc(column, row);
      form_.PanelVostrimal->repaint();
    }
    // The rectangle is in the panel's own coordinates, which is what the panel's grab() expects. A
    // cell with no laid-out area gives an empty rectangle and fails.
    const QRect rect = form_.PanelVostrimal->layout().casella(column, row).marc.rect.qrect();
    if (rect.isEmpty()) return false;
    const QImage image = form_.PanelVostrimal->grab(rect).toImage();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // A null picture or a missing clipboard fails and leaves the clipboard as it was.
    if (image.isNull() || !clipboard) return false;
    clipboard->setImage(image);
    return true;
  }
  void MostrarError(const QString &text) override { MessageBoxes::current().Informacio(text); }
  void HabilitarComandesBarra() override {
    TBarraMissatges *barra = form_.barraMissatges();
    // The bar's commands are turned on again only when its "erase last" button is disabled, and
    // HiHaSo() is passed through to decide how.
    if (barra && !barra->Habilitat(TBarraMissatges::Boto::EsborraUltim))
      barra->HabilitarComandes(form_.HiHaSo());
  }

 private:
  TFormPrincipal &form_;
};

void TFormPrincipal::crearFinestraExterna() {
  // The environment and the X11 window list are built before FinestraExterna, which takes
  // references to both and to the search timer.
  finestresExternes_ = std::make_unique<X11FinestresExternes>();
  entornFinestraExterna_ = std::make_unique<EntornFinestraExternaPrincipal>(*this);
  finestraExterna_ = std::make_unique<FinestraExterna>(*entornFinestraExterna_, *finestresExternes_,
                                                       *TimerCercaHandleFinestra);
  // Each timeout of the handle-search timer becomes a call to CercaHandleFinestra.
  connect(TimerCercaHandleFinestra, &QTimer::timeout, this,
          [this] { finestraExterna_->CercaHandleFinestra(); });
  MenuRegistry &m = *menus_;
  m.onRun(QStringLiteral("MenuEnviarTeclesAFinestraExterna"),
          [this] { finestraExterna_->MenuEnviarTeclesAFinestraExternaClick(); });
  m.onRun(QStringLiteral("MenuAjustarlagrandriadelafinestrareceptora"),
          [this] { finestraExterna_->MenuAjustarFinestraReceptoraClick(); });
  // The item that fits the receiving window's size starts disabled.
  m.setEnabled(QStringLiteral("MenuAjustarlagrandriadelafinestrareceptora"), false);
  FormKeyCombination = new TFormKeyCombination(this);
}

void TFormPrincipal::setEnviantAFinestraExterna(bool on) {
  enviantAFinestraExterna_ = on;
  // Sending to another window and noActivable_ both ask for a window that takes no focus. Either
  // one keeps the attribute and flag on, so turning sending off leaves them on while noActivable_
  // is set. setNoActivable applies the same rule from the other side.
  setAttribute(Qt::WA_ShowWithoutActivating, on || noActivable_);
  CanviarBandera(Qt::WindowDoesNotAcceptFocus, on || noActivable_);
}
