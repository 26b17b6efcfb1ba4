/*
 * Runs the text through TextsLectura::PreparaPerParlar and hands any non-empty result to the
 * host's speech. The automatic-scanning tick is read at the moment of each call.
 */
#include "activation/ReglaDeParla.h"

#include "activation/ActivationHost.h"
#include "activation/NomsMenu.h"
#include "activation/TextsLectura.h"

void ReglaDeParla::Parlar(const QString &text) {
  const QString prepared = TextsLectura::PreparaPerParlar(text);
  if (prepared.isEmpty()) return;
  if (host_.Marcat(NomsMenu::EscaneigAutomatic))
    host_.LlegirSync(prepared);
  else
    host_.LlegirAsync(prepared);
}

void ReglaDeParla::ParlarSync(const QString &text) {
  const QString prepared = TextsLectura::PreparaPerParlar(text);
  if (prepared.isEmpty()) return;
  host_.LlegirSync(prepared);
}
