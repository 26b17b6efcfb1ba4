/*
 * Exposes the board panel's visible cells to screen readers and switch tools as button children of
 * a pane. The factory builds an AccessibleTauler for each TPanelVostrimal widget. Child queries
 * take the ordered list of visible cells from CasellesAccessibles::visibles, and casella() builds
 * and registers one AccessibleCasella per grid position the first time it is asked for, then
 * returns the same one afterwards. Each cell interface holds a guarded pointer to the panel and
 * re-checks its validity on every query. The static notificar functions post Focus,
 * SelectionWithin and ObjectReorder events, but only while some accessibility client is active.
 */
#include "display/AccessibleTauler.h"

#include <QPointer>
#include <QWindow>

#include "display/CasellesAccessibles.h"
#include "display/TPanelVostrimal.h"

namespace {

// Has no QObject behind it (object() returns null), so it lives only through its registered Id and
// the board interface deletes it.
class AccessibleCasella : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  AccessibleCasella(TPanelVostrimal *panel, QPoint cell) : panel_(panel), cell_(cell) {}

  // True only while the panel still exists, the position lies inside the grid and that cell is
  // visible; every other query checks this first, so a cell that was hidden or a panel that was
  // destroyed gives empty answers.
  bool isValid() const override {
    if (!panel_) return false;
    const TPlafo &plafo = panel_->plafo();
    return cell_.x() <= plafo.Columns && cell_.y() <= plafo.Rows &&
           plafo.casella(cell_.x(), cell_.y()).visible();
  }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override { return panel_ ? panel_->window()->windowHandle() : nullptr; }
  // Through the factory, the panel's interface is the AccessibleTauler that made this cell.
  QAccessibleInterface *parent() const override {
    return QAccessible::queryAccessibleInterface(panel_.data());
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const TCasella &casella = panel_->plafo().casella(cell_.x(), cell_.y());
    switch (t) {
      case QAccessible::Name:
        return CasellesAccessibles::nom(casella);
      case QAccessible::Description:
        return CasellesAccessibles::descripcio(casella);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString &) override {}
  // Maps the cell's widget-local rectangle to screen coordinates. For example, a local rect at
  // (10,20), 50x40, on a panel whose origin is at screen (100,200), becomes (110,220), 50x40.
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = panel_->rectCasella(cell_);
    return QRect(panel_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  // Focused means it is the panel's current cell; selected means scanning highlights it. A
  // disabled panel marks every valid cell disabled.
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.focused = panel_->casellaActual() == cell_;
    s.selectable = true;
    s.selected = panel_->casellaRessaltada(cell_);
    if (panel_->casellaAmagada(cell_)) s.invisible = true;
    if (!panel_->isEnabled()) s.disabled = true;
    return s;
  }
  void *interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface)
      return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  // An unknown action name does nothing; pressing goes through the same premerCasella a click
  // uses.
  void doAction(const QString &name) override {
    if (!isValid()) return;
    if (name == pressAction())
      panel_->premerCasella(cell_);
    else if (name == setFocusAction())
      panel_->setCasellaActual(cell_);
  }
  QStringList keyBindingsForAction(const QString &name) const override {
    if (name == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return {};
  }

 private:
  // Becomes null when the panel is destroyed, which isValid relies on.
  QPointer<TPanelVostrimal> panel_;
  QPoint cell_;
};

// Returns null when no client is listening, so notifications never build interfaces. The cast
// relies on the factory having made an AccessibleTauler for this panel.
AccessibleTauler *tauler(TPanelVostrimal *panel) {
  if (!QAccessible::isActive()) return nullptr;
  return static_cast<AccessibleTauler *>(QAccessible::queryAccessibleInterface(panel));
}

}  // namespace

AccessibleTauler::AccessibleTauler(TPanelVostrimal *panel)
    : QAccessibleWidget(panel, QAccessible::Pane) {}

// Deletes every cell interface this board registered.
AccessibleTauler::~AccessibleTauler() {
  for (const auto &[cell, id] : caselles_) QAccessible::deleteAccessibleInterface(id);
}

// Matches the exact class name, so subclasses of the panel do not get this interface.
QAccessibleInterface *AccessibleTauler::factory(const QString &className, QObject *object) {
  if (className == QLatin1String("TPanelVostrimal") && object && object->isWidgetType())
    return new AccessibleTauler(static_cast<TPanelVostrimal *>(object));
  return nullptr;
}

TPanelVostrimal *AccessibleTauler::panel() const {
  return static_cast<TPanelVostrimal *>(widget());
}

QAccessible::Role AccessibleTauler::role() const {
  return QAccessible::Pane;
}

// Falls back to a fixed name when the widget was given no accessible name.
QString AccessibleTauler::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    const QString named = QAccessibleWidget::text(t);
    if (!named.isEmpty()) return named;
    return QStringLiteral("Plafó");
  }
  return QAccessibleWidget::text(t);
}

// The map is mutable because Qt's queries are const. Keeping the Id means a client sees the same
// interface for a position across queries.
QAccessibleInterface *AccessibleTauler::casella(QPoint cell) const {
  const auto key = std::make_pair(cell.x(), cell.y());
  const auto found = caselles_.find(key);
  if (found != caselles_.end()) return QAccessible::accessibleInterface(found->second);
  auto *iface = new AccessibleCasella(panel(), cell);
  caselles_[key] = QAccessible::registerAccessibleInterface(iface);
  return iface;
}

// Recomputed on each call, so it follows the grid as cells are shown or hidden.
int AccessibleTauler::childCount() const {
  return int(CasellesAccessibles::visibles(panel()->plafo()).size());
}

QAccessibleInterface *AccessibleTauler::child(int index) const {
  const std::vector<QPoint> cells = CasellesAccessibles::visibles(panel()->plafo());
  if (index < 0 || index >= int(cells.size())) return nullptr;
  return casella(cells[size_t(index)]);
}

// Linear scan of the visible cells. Only interfaces already built can match, and a hidden cell's
// interface gives -1.
int AccessibleTauler::indexOfChild(const QAccessibleInterface *child) const {
  const std::vector<QPoint> cells = CasellesAccessibles::visibles(panel()->plafo());
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto found = caselles_.find({cells[i].x(), cells[i].y()});
    if (found != caselles_.end() && QAccessible::accessibleInterface(found->second) == child)
      return int(i);
  }
  return -1;
}

// Rejects points over no cell, in a row below 1, or over a hidden cell.
QAccessibleInterface *AccessibleTauler::childAt(int x, int y) const {
  const PuntCasella punt = panel()->casellaEn(panel()->mapFromGlobal(QPoint(x, y)));
  if (punt.element == ElementCasella::Cap || punt.fila < 1) return nullptr;
  if (!panel()->plafo().casella(punt.columna, punt.fila).visible()) return nullptr;
  return casella(QPoint(punt.columna, punt.fila));
}

// A null point means the panel has no current cell.
QAccessibleInterface *AccessibleTauler::focusChild() const {
  const QPoint current = panel()->casellaActual();
  if (current.isNull()) return nullptr;
  return casella(current);
}

// The event is raised on the cell's own interface, which is built here if needed.
void AccessibleTauler::notificarFocus(TPanelVostrimal *panel, QPoint cell) {
  AccessibleTauler *t = tauler(panel);
  if (!t || cell.isNull()) return;
  QAccessibleEvent event(t->casella(cell), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void AccessibleTauler::notificarSeleccio(TPanelVostrimal *panel) {
  AccessibleTauler *t = tauler(panel);
  if (!t) return;
  QAccessibleEvent event(t, QAccessible::SelectionWithin);
  QAccessible::updateAccessibility(&event);
}

// Tells clients to fetch the children again. Cached cell interfaces stay and re-check their
// validity.
void AccessibleTauler::notificarPlafo(TPanelVostrimal *panel) {
  AccessibleTauler *t = tauler(panel);
  if (!t) return;
  QAccessibleEvent event(t, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&event);
}
