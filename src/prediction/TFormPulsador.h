#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The switch window of auditory scanning: a borderless window over the whole screen, so that a
// click or a touch anywhere (or a switch interface's click at the pointer) takes the word being
// spoken. It never takes the keyboard focus: the message text box keeps it.
class TFormPulsador : public QWidget {
  Q_OBJECT

 public:
  explicit TFormPulsador(QWidget *parent = nullptr);

  // "SI" after a press, empty until then (the caller empties it before showing the window).
  const QString &TextPolsat() const { return textPolsat_; }
  void setTextPolsat(const QString &text) { textPolsat_ = text; }

  // Covers the screen the pointer is on, without taking the focus.
  void Mostrar();
  // The word being spoken, shown large for those who can see it.
  void setParaula(const QString &word);

  QWidget *Panel1 = nullptr;

 signals:
  void polsat();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QLabel *paraula_ = nullptr;
  QString textPolsat_;
};
