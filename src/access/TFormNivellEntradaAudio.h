#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "access/EntradaDeSo.h"

// "Nivell d'entrada d'audio": the sound switch's input level as it is heard, against the
// switch's threshold, so that the person who sets the switch up can see whether a sound
// presses it. One bar for the level switch, two (left, right) for the stereo switch. It reads
// the levels the capture leaves after each buffer; it never presses the switch itself.
class TFormNivellEntradaAudio : public QWidget {
  Q_OBJECT

 public:
  // `tipus` says which input the options choose now (asked each time the window opens).
  TFormNivellEntradaAudio(EntradaDeSo &entrada, std::function<EntradaDeSo::Tipus()> tipus,
                          QWidget *parent = nullptr);
  ~TFormNivellEntradaAudio() override;

  static constexpr const char *kTitol = "Nivell d'entrada d'audio";

  // What the window shows now (tests and diagnostics).
  bool senseEntrada() const { return senseEntrada_; }
  InterruptorSo::Nivells nivells() const { return nivells_; }
  int pics(int canal) const { return pics_[canal]; }

 protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  void refrescar();

  QPointer<EntradaDeSo> entrada_;  // may go first when the program ends
  std::function<EntradaDeSo::Tipus()> tipus_;
  QTimer timer_;
  bool senseEntrada_ = false;
  bool estereo_ = false;
  InterruptorSo::Nivells nivells_;
  // The highest level of the last second, per channel: a short clap stays visible.
  int pics_[2] = {0, 0};
  int ticsPic_[2] = {0, 0};
};
