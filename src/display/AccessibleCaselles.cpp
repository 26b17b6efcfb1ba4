/*
 * Exposes the board grid and the message bar's symbol slots to Qt accessibility as panes whose
 * children are button-like cell interfaces. The factory builds a pane interface for the two widget
 * classes. Each pane lists its cells through caselles() and casella(), and creates at most one
 * child interface per position, registered with QAccessible and cached by position until the pane
 * is destroyed. A child holds only the widget and its position and asks the pane on every call, so
 * its text, geometry and state follow whatever board is shown. The static notifiers send focus,
 * selection and reorder events only while accessibility is active.
 */
#include "display/AccessibleCaselles.h"

#include <QPointer>
#include <QWindow>

#include "display/CasellesAccessibles.h"
#include "display/TPanelFitxes.h"
#include "display/TPanelVostrimal.h"

namespace {

// One cell. It holds only its pane's widget and its place, and asks the pane for the rest, so
// it stays right across loads and answers as invalid once its place holds no cell.
class AccessibleCasella : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  AccessibleCasella(QWidget *widget, QPoint cell) : widget_(widget), cell_(cell) {}

  bool isValid() const override {
    const PanellCasellesAccessible *p = panell();
    // A cell hidden later, or left outside a smaller grid, makes the interface invalid without
    // deleting it.
    return p && p->casella(cell_) != nullptr;
  }
  // A cell has no QObject of its own.
  QObject *object() const override { return nullptr; }
  // The QPointer turns null once the widget is deleted, so the window is then null.
  QWindow *window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
  QAccessibleInterface *parent() const override {
    // The parent is the pane interface of the same widget.
    return QAccessible::queryAccessibleInterface(widget_.data());
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    const PanellCasellesAccessible *p = panell();
    const TCasella *casella = p ? p->casella(cell_) : nullptr;
    if (!casella) return {};
    switch (t) {
      case QAccessible::Name:
        return CasellesAccessibles::nom(*casella);
      case QAccessible::Description:
        return CasellesAccessibles::descripcio(*casella);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    const PanellCasellesAccessible *p = panell();
    if (!p || !p->casella(cell_)) return {};
    const QRect local = p->rectCasella(cell_);
    // rectCasella is in widget coordinates, while accessibility rectangles are global, so the
    // top-left corner is mapped to the screen and the size is kept.
    return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const PanellCasellesAccessible *p = panell();
    if (!p || !p->casella(cell_)) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    // Focus compares this position with the pane's current cell.
    s.focused = p->actual() == cell_;
    s.selectable = true;
    s.selected = p->ressaltada(cell_);
    // The cell is invisible when the pane hides it or when the whole widget is hidden.
    s.invisible = p->amagada(cell_) || !widget_->isVisible();
    s.disabled = !widget_->isEnabled();
    return s;
  }
  void *interface_cast(QAccessible::InterfaceType type) override {
    // The action interface is the only extra interface offered.
    if (type == QAccessible::ActionInterface)
      return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString &name) override {
    PanellCasellesAccessible *p = panell();
    if (!p || !p->casella(cell_)) return;
    // Press maps to premer and focus maps to setActual; any other action name is ignored.
    if (name == pressAction())
      p->premer(cell_);
    else if (name == setFocusAction())
      p->setActual(cell_);
  }
  QStringList keyBindingsForAction(const QString &name) const override {
    if (name == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return {};
  }

 private:
  PanellCasellesAccessible *panell() const {
    if (!widget_) return nullptr;
    // Null when the widget is gone or when its interface is not one of these panes.
    return dynamic_cast<PanellCasellesAccessible *>(
        QAccessible::queryAccessibleInterface(widget_.data()));
  }

  QPointer<QWidget> widget_;
  QPoint cell_;
};

AccessibleTauler *tauler(TPanelVostrimal *panel) {
  if (!QAccessible::isActive()) return nullptr;
  return dynamic_cast<AccessibleTauler *>(QAccessible::queryAccessibleInterface(panel));
}

bool dinsGraella(const TPlafo &plafo, QPoint cell, int primeraFila) {
  // Example: on a 3 x 2 board with first row 1, (3,2) is inside, while (4,1) and any cell on row 0
  // are outside.
  return cell.x() >= 1 && cell.x() <= std::min(plafo.Columns, TPlafo::kMaxGrid) &&
         cell.y() >= primeraFila && cell.y() <= std::min(plafo.Rows, TPlafo::kMaxGrid);
}

}  // namespace

// --- The pane ----------------------------------------------------------------------------------

PanellCasellesAccessible::PanellCasellesAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Pane) {}

PanellCasellesAccessible::~PanellCasellesAccessible() {
  // Each cached child is unregistered by its id, which also deletes it.
  for (const auto &[cell, id] : interficies_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *PanellCasellesAccessible::factory(const QString &className, QObject *object) {
  // Non-widgets and every other class name get null, which leaves them to Qt's own lookup.
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("TPanelVostrimal"))
    return new AccessibleTauler(static_cast<TPanelVostrimal *>(object));
  if (className == QLatin1String("TPanelFitxes"))
    return new AccessibleFitxes(static_cast<TPanelFitxes *>(object));
  return nullptr;
}

QAccessibleInterface *PanellCasellesAccessible::interficieCasella(QPoint cell) const {
  const auto key = std::make_pair(cell.x(), cell.y());
  const auto found = interficies_.find(key);
  // A position already seen reuses its registered interface, so clients keep a stable object.
  if (found != interficies_.end()) return QAccessible::accessibleInterface(found->second);
  auto *iface = new AccessibleCasella(widget(), cell);
  // Registering gives the interface to QAccessible's cache; the map keeps only the id.
  interficies_[key] = QAccessible::registerAccessibleInterface(iface);
  return iface;
}

int PanellCasellesAccessible::childCount() const {
  // Recomputed on each call, so the count follows the cells currently listed.
  return int(caselles().size());
}

QAccessibleInterface *PanellCasellesAccessible::child(int index) const {
  // The index is read against a fresh list, so the same index can name another cell after the
  // visible cells change.
  const std::vector<QPoint> cells = caselles();
  if (index < 0 || index >= int(cells.size())) return nullptr;
  return interficieCasella(cells[size_t(index)]);
}

int PanellCasellesAccessible::indexOfChild(const QAccessibleInterface *child) const {
  const std::vector<QPoint> cells = caselles();
  for (size_t i = 0; i < cells.size(); ++i) {
    // Only children already created can match; any other interface gives -1.
    const auto found = interficies_.find({cells[i].x(), cells[i].y()});
    if (found != interficies_.end() && QAccessible::accessibleInterface(found->second) == child)
      return int(i);
  }
  return -1;
}

QAccessibleInterface *PanellCasellesAccessible::childAt(int x, int y) const {
  // Qt passes screen coordinates; they are mapped into the widget to compare with the cell
  // rectangles, and the first hit in list order wins.
  const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
  for (const QPoint &cell : caselles())
    if (rectCasella(cell).contains(local)) return interficieCasella(cell);
  return nullptr;
}

QAccessibleInterface *PanellCasellesAccessible::focusChild() const {
  const QPoint current = actual();
  // A null current point, or a position holding no cell, means no focused child.
  if (current.isNull() || !casella(current)) return nullptr;
  return interficieCasella(current);
}

// --- The board ---------------------------------------------------------------------------------

AccessibleTauler::AccessibleTauler(TPanelVostrimal *panel) : PanellCasellesAccessible(panel) {}

TPanelVostrimal *AccessibleTauler::panel() const {
  return static_cast<TPanelVostrimal *>(widget());
}

QString AccessibleTauler::text(QAccessible::Text t) const {
  const QString own = QAccessibleWidget::text(t);
  // Falls back to "Plafó" when the widget carries no accessible name of its own.
  if (t == QAccessible::Name && own.isEmpty()) return QStringLiteral("Plafó");
  return own;
}

std::vector<QPoint> AccessibleTauler::caselles() const {
  return CasellesAccessibles::visibles(panel()->plafo());
}

const TCasella *AccessibleTauler::casella(QPoint cell) const {
  const TPlafo &plafo = panel()->plafo();
  // Board cells start at row 1, because row 0 belongs to the message bar; a hidden cell counts as
  // absent.
  if (!dinsGraella(plafo, cell, 1)) return nullptr;
  const TCasella &c = plafo.casella(cell.x(), cell.y());
  return c.visible() ? &c : nullptr;
}

QRect AccessibleTauler::rectCasella(QPoint cell) const {
  return panel()->rectCasella(cell);
}

void AccessibleTauler::premer(QPoint cell) {
  panel()->premerCasella(cell);
}

QPoint AccessibleTauler::actual() const {
  return panel()->casellaActual();
}

void AccessibleTauler::setActual(QPoint cell) {
  panel()->setCasellaActual(cell);
}

bool AccessibleTauler::ressaltada(QPoint cell) const {
  return panel()->casellaRessaltada(cell);
}

bool AccessibleTauler::amagada(QPoint cell) const {
  return panel()->casellaAmagada(cell);
}

void AccessibleTauler::notificarFocus(TPanelVostrimal *panel, QPoint cell) {
  AccessibleTauler *t = tauler(panel);
  // The event is sent only for a present cell, and it creates the cell's interface if none exists
  // yet.
  if (!t || !t->casella(cell)) return;
  QAccessibleEvent event(t->interficieCasella(cell), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void AccessibleTauler::notificarSeleccio(TPanelVostrimal *panel) {
  AccessibleTauler *t = tauler(panel);
  if (!t) return;
  // Sent on the pane itself, so clients reread which cells are selected.
  QAccessibleEvent event(t, QAccessible::SelectionWithin);
  QAccessible::updateAccessibility(&event);
}

void AccessibleTauler::notificarPlafo(QWidget *panel) {
  if (!QAccessible::isActive()) return;
  // Tells clients that the pane's children changed so they rebuild their view of them.
  QAccessibleEvent event(panel, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&event);
}

// --- The message bar's slots -------------------------------------------------------------------

AccessibleFitxes::AccessibleFitxes(TPanelFitxes *fitxes) : PanellCasellesAccessible(fitxes) {}

TPanelFitxes *AccessibleFitxes::fitxes() const {
  return static_cast<TPanelFitxes *>(widget());
}

QString AccessibleFitxes::text(QAccessible::Text t) const {
  const QString own = QAccessibleWidget::text(t);
  // Falls back to "Missatge" when the widget has no accessible name of its own.
  if (t == QAccessible::Name && own.isEmpty()) return QStringLiteral("Missatge");
  return own;
}

std::vector<QPoint> AccessibleFitxes::caselles() const {
  std::vector<QPoint> cells;
  // A hidden bar has no children; otherwise slots 1..NumFitxes of row 0 are listed.
  if (!fitxes()->isVisible()) return cells;
  for (int column = 1; column <= fitxes()->plafo().NumFitxes(); ++column)
    cells.emplace_back(column, 0);
  return cells;
}

const TCasella *AccessibleFitxes::casella(QPoint cell) const {
  // Only the slot range is tested here: the widget's visibility and the cell's Visible text are
  // not consulted.
  if (cell.y() != 0 || cell.x() < 1 || cell.x() > fitxes()->plafo().NumFitxes()) return nullptr;
  return &fitxes()->plafo().plafo().casella(cell.x(), 0);
}

QRect AccessibleFitxes::rectCasella(QPoint cell) const {
  // Any column 1..21 on row 0 takes its frame rectangle from the layout; other positions get an
  // empty rectangle.
  if (cell.y() != 0 || cell.x() < 1 || cell.x() > TPlafo::kMaxGrid) return {};
  return fitxes()->plafo().layout().casella(cell.x(), 0).marc.rect.qrect();
}

void AccessibleFitxes::premer(QPoint cell) {
  // Only the column is passed, since all slots lie on row 0.
  fitxes()->premerFitxa(cell.x());
}
