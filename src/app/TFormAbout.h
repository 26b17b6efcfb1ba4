#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The about box. At start-up it doubles as a two-second splash: the build-tools label and the
// "D'acord" button are hidden and the box stays above all windows until `TimerInici` fires.
class TFormAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TFormAbout(QWidget *parent = nullptr);

  void mostrarComSplash();
  bool SplashTancat() const { return splashTancat_; }
  QString versionText() const;

  QLabel *LabelVersio = nullptr;
  QLabel *LabelCompilador = nullptr;
  QPushButton *ButtonDacord = nullptr;
  QTimer *TimerInici = nullptr;

 private:
  void TimerIniciTimer();

  bool splashTancat_ = false;
  int normalHeight_ = 0;
};
