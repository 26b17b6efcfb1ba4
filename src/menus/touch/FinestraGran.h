#pragma once

#include <QColor>
#include <QDialog>
#include <QList>

#include "menus/EscaneigFinestraMenu.h"
#include "menus/touch/HostMenusTactils.h"

class ControlGran;
class QTimer;

// A modal window of large controls that a switch user can scan: with automatic scanning a
// timer steps over the rows and then the controls of the chosen row, and any left press,
// Space or Enter chooses what is highlighted; with directed scanning the right button, Tab,
// Space, "+" or the right arrow step and the left button or Enter chooses. The pointer stands
// on the highlighted control, so a switch that clicks where the pointer is lands there too.
class FinestraGran : public QDialog {
  Q_OBJECT

 public:
  explicit FinestraGran(QWidget *parent);

  // Scanning for the next showing (the mode of the menu sequence), with its step and colour.
  void setEscaneig(ModeEscaneigMenus mode, int pasMs, const QColor &color);
  ModeEscaneigMenus modeEscaneig() const { return mode_; }
  const EscaneigFinestraMenu &escaneig() const { return escaneig_; }
  // One scanning step and one switch press, as the timer and the switch give them.
  void pasEscaneig();
  void triarEscaneig();

 protected:
  // The rows of scannable controls, top to bottom (hidden and disabled ones are skipped).
  virtual QList<QList<ControlGran *>> filesEscaneig() const = 0;
  // Runs a control as its release would.
  virtual void activar(ControlGran *control) = 0;

  // Runs a control (pressed, or chosen by the scan). The scan's timer waits meanwhile: a
  // command may open a dialog of its own, and the pointer must stay where its user puts it.
  void executar(ControlGran *control);

  // Centres the window on its screen; call before it is shown.
  void centrar();
  // The scan from the start (the window is shown).
  void reiniciarEscaneig();
  // After an action: the scan keeps its place unless the rows changed (a control was enabled
  // or disabled).
  void actualitzarEscaneig();

  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void aplicarRessaltat();
  QList<ControlGran *> ordreEscaneig() const;

  ModeEscaneigMenus mode_ = ModeEscaneigMenus::Cap;
  QColor color_ = QColor(255, 0, 0);
  QTimer *timer_ = nullptr;
  EscaneigFinestraMenu escaneig_;
  QList<ControlGran *> ressaltats_;
  Qt::MouseButtons empassats_;
};
