#pragma once

#include <QWidget>

#include "display/LayoutPlafo.h"

class TPanelVostrimal;

// The symbol slots of the message bar (row 0), drawn from the board layout inside
// `PanelMissatges`, which it fills.
class TPanelFitxes : public QWidget {
  Q_OBJECT

 public:
  TPanelFitxes(TPanelVostrimal &plafo, QWidget *panelMissatges);

  PuntCasella casellaEn(QPoint p) const;
  TPanelVostrimal &plafo() const { return plafo_; }
  // Chooses a slot as a click on it does (assistive tools' "press").
  void premerFitxa(int column);

 signals:
  void mouseDownCasella(PuntCasella punt, Qt::MouseButton button, QPoint global);
  void mouseUpCasella(PuntCasella punt, Qt::MouseButton button, QPoint global);
  void clicCasella(PuntCasella punt);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  TPanelVostrimal &plafo_;
  PuntCasella premut_;
  int fitxesAccessibles_ = -1;  // the symbols assistive tools were last told of
};
