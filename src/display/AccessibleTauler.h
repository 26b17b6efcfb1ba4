#pragma once

#include <QAccessibleWidget>
#include <QPoint>
#include <map>
#include <utility>

class TPanelVostrimal;

// What screen readers and switch tools see of the painted board: the panel is a pane whose
// children are its visible cells, each a push button named by its caption, described by the
// text it reads, placed where it is drawn, with a "press" action that chooses it as a click
// does. The cells' interfaces are made once per grid position and kept with the panel's.
class AccessibleTauler : public QAccessibleWidget {
 public:
  explicit AccessibleTauler(TPanelVostrimal *panel);
  ~AccessibleTauler() override;

  // Answers Qt's query for the board panel; installed once by the panel.
  static QAccessibleInterface *factory(const QString &className, QObject *object);

  // The panel's current cell, or the one cell scanning highlights, has changed.
  static void notificarFocus(TPanelVostrimal *panel, QPoint cell);
  // The cells scanning highlights have changed (their selected state).
  static void notificarSeleccio(TPanelVostrimal *panel);
  // A board was loaded or the grid changed: other children, other names.
  static void notificarPlafo(TPanelVostrimal *panel);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *child) const override;
  QAccessibleInterface *childAt(int x, int y) const override;
  QAccessibleInterface *focusChild() const override;

  QAccessibleInterface *casella(QPoint cell) const;

 private:
  TPanelVostrimal *panel() const;

  mutable std::map<std::pair<int, int>, QAccessible::Id> caselles_;
};
