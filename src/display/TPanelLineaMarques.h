#pragma once

#include <QWidget>

class TPanelVostrimal;

// The scanning row marks of `PanelLinea` (4 pixels high, 2 from its left edge, its width less 4
// wide), placed by the board layout while automatic scanning runs. Fills `PanelLinea`.
class TPanelLineaMarques : public QWidget {
  Q_OBJECT

 public:
  TPanelLineaMarques(const TPanelVostrimal &plafo, QWidget *panelLinea);

 protected:
  void paintEvent(QPaintEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  const TPanelVostrimal &plafo_;
};
