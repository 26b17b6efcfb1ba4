#pragma once

#include <QDialog>

#include "external/GravadorTecles.h"

class QPlainTextEdit;
class QPushButton;
class QToolButton;

// "KEY COMBINATION": records the keys pressed and released in its list, for a cell's
// "<KEY_COMBINATION" token. The cell editor opens it and takes `Resultat()` when it is
// accepted.
class TFormKeyCombination : public QDialog {
  Q_OBJECT

 public:
  explicit TFormKeyCombination(QWidget *parent = nullptr);

  QString Resultat() const { return gravador_.Resultat(); }

  QPlainTextEdit *MemoKeys = nullptr;
  QToolButton *SpeedButtonGravar = nullptr;
  QToolButton *SpeedButtonParar = nullptr;
  QPushButton *BitBtnOK = nullptr;
  QPushButton *BitBtnCancel = nullptr;

  void SpeedButtonGravarClick();
  void SpeedButtonPararClick();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  GravadorTecles gravador_;
  bool gravant_ = false;
};
