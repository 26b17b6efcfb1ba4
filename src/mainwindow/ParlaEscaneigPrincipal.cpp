#include "mainwindow/ParlaEscaneigPrincipal.h"

#include "activation/ActivationHost.h"
#include "activation/ReglaDeParla.h"
#include "activation/TextsLectura.h"
#include "board/FileNames.h"

void ParlaEscaneigPrincipal::ReproduirOLlegir(const QString &text) {
  if (TextsLectura::EsWav(text)) {
    host_.ReproduirWav(FileNames::resolve(text, host_.DirectoriActual()), true);
  } else if (TextsLectura::EsMp3(text)) {
    host_.ReproduirMp3(FileNames::resolve(text, host_.DirectoriActual()), true);
  } else {
    ReglaDeParla(host_).ParlarSync(text);
  }
}
