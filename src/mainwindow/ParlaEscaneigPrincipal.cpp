/*
 * Passes both scanning speech calls straight to the held Parla service, keeping no state.
 */
#include "mainwindow/ParlaEscaneigPrincipal.h"

#include "speech/Parla.h"

bool ParlaEscaneigPrincipal::EsticLlegint() const {
  return parla_.EsticLlegint();
}

void ParlaEscaneigPrincipal::ReproduirOLlegir(const QString &text) {
  parla_.ReproduirOLlegir(text);
}
