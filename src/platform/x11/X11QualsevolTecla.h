#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;
typedef struct _XDisplay Display;

// The any-key component ("En escaneig automàtic el clic s'activa prement qualsevol tecla"):
// while started, every key pressed on the machine, whichever window has the keyboard, is
// reported, without grabbing the keyboard (the key still reaches that window). It listens to
// XInput2's raw key events on the root window over a connection of its own. Without an X
// server or without XInput2 it is absent and never reports.
class X11QualsevolTecla : public QObject {
  Q_OBJECT

 public:
  explicit X11QualsevolTecla(QObject *parent = nullptr);
  ~X11QualsevolTecla() override;

  bool present() const { return display_ != nullptr; }
  // The component's two entries; they do nothing while it is absent.
  void iniciar();
  void aturar();
  bool actiu() const { return actiu_; }

 signals:
  void teclaPremuda();

 private:
  void llegir();

  Display *display_ = nullptr;
  int opcode_ = 0;
  bool actiu_ = false;
  QSocketNotifier *notifier_ = nullptr;
};
