#pragma once

#include <QFrame>

class QLabel;

// A large touch target of the menu windows: a command button, or an option panel with a check
// picture and a word-wrapped caption. Pressing anywhere on it (the label and the picture too)
// lowers it; releasing over it raises it and emits `activat`. Space and Enter activate it from
// the keyboard.
class ControlGran : public QFrame {
  Q_OBJECT

 public:
  enum class Aspecte { Boto, Panell };
  ControlGran(Aspecte aspecte, const QString &nom, QWidget *parent);

  void setText(const QString &text);
  QString text() const;
  void setMarcat(bool marcat);
  bool marcat() const { return marcat_; }
  // The scanning highlight: a thick frame in the scanning colour.
  void setRessaltat(bool ressaltat, const QColor &color = QColor());
  bool ressaltat() const { return ressaltat_; }
  bool premut() const { return premut_; }

  // The 25 x 25 check picture the panels and the checked buttons show.
  static QPixmap imatgeMarca();

 signals:
  void activat();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  Aspecte aspecte_;
  QLabel *imatge_ = nullptr;
  QLabel *text_ = nullptr;
  bool marcat_ = false;
  bool premut_ = false;
  bool ressaltat_ = false;
  QColor colorRessaltat_;
};
