// The recording store: one for the whole program, reserved while the main window is made, so
// that a recording never has to find 2 MiB while the user speaks. Every cell editor records
// into it.
#include "mainwindow/TFormPrincipal.h"
#include "platform/MessageBoxes.h"
#include "speech/MagatzemGravacio.h"

bool TFormPrincipal::reservarMagatzemGravacio() {
  magatzemGravacio_ = std::make_unique<MagatzemGravacio>();
  if (magatzemGravacio_->Reservat()) return true;
  MessageBoxes::current().Error(QStringLiteral("MORVEK 32 - ERROR"),
                                QStringLiteral("Memoria insuficiente"));
  return false;
}
