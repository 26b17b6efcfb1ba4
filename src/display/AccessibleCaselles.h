#pragma once

#include <QAccessibleWidget>
#include <QPoint>
#include <map>
#include <utility>
#include <vector>

class TPanelFitxes;
class TPanelVostrimal;
struct TCasella;

// What screen readers and switch tools see of the painted cells. A panel that paints cells is a
// pane whose children are its cells, each a push button named by its caption, described by the
// text it reads, placed where it is drawn, with a "press" action that chooses it as a click
// does. Each cell's interface is made once per place and kept with its pane's.
class PanellCasellesAccessible : public QAccessibleWidget {
 public:
  explicit PanellCasellesAccessible(QWidget *widget);
  ~PanellCasellesAccessible() override;

  // Answers Qt's query for the board panel and the message bar's slots; installed once.
  static QAccessibleInterface *factory(const QString &className, QObject *object);

  // The cells offered, in reading order (QPoint(column, row)).
  virtual std::vector<QPoint> caselles() const = 0;
  // The cell at a place, or null when that place holds no cell now.
  virtual const TCasella *casella(QPoint cell) const = 0;
  // Where it is drawn, in the widget's coordinates.
  virtual QRect rectCasella(QPoint cell) const = 0;
  virtual void premer(QPoint cell) = 0;
  virtual QPoint actual() const { return {}; }
  virtual void setActual(QPoint) {}
  virtual bool ressaltada(QPoint) const { return false; }
  virtual bool amagada(QPoint) const { return false; }

  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *child) const override;
  QAccessibleInterface *childAt(int x, int y) const override;
  QAccessibleInterface *focusChild() const override;

  QAccessibleInterface *interficieCasella(QPoint cell) const;

 private:
  mutable std::map<std::pair<int, int>, QAccessible::Id> interficies_;
};

// The board panel's cells: the visible cells of the grid.
class AccessibleTauler : public PanellCasellesAccessible {
 public:
  explicit AccessibleTauler(TPanelVostrimal *panel);

  // The panel's current cell, or the one cell scanning highlights, has changed.
  static void notificarFocus(TPanelVostrimal *panel, QPoint cell);
  // The cells scanning highlights have changed (their selected state).
  static void notificarSeleccio(TPanelVostrimal *panel);
  // A board was loaded or the grid changed: other children, other names.
  static void notificarPlafo(QWidget *panel);

  QString text(QAccessible::Text t) const override;
  std::vector<QPoint> caselles() const override;
  const TCasella *casella(QPoint cell) const override;
  QRect rectCasella(QPoint cell) const override;
  void premer(QPoint cell) override;
  QPoint actual() const override;
  void setActual(QPoint cell) override;
  bool ressaltada(QPoint cell) const override;
  bool amagada(QPoint cell) const override;

 private:
  TPanelVostrimal *panel() const;
};

// The message bar's slots that hold a symbol (row 0).
class AccessibleFitxes : public PanellCasellesAccessible {
 public:
  explicit AccessibleFitxes(TPanelFitxes *fitxes);

  QString text(QAccessible::Text t) const override;
  std::vector<QPoint> caselles() const override;
  const TCasella *casella(QPoint cell) const override;
  QRect rectCasella(QPoint cell) const override;
  void premer(QPoint cell) override;

 private:
  TPanelFitxes *fitxes() const;
};
