/*
 * Copies the table's message rows for a language into 41 fixed slots, starting from Catalan.
 */
#include "i18n/StringsMissatges.h"

#include "i18n/TaulaCaptions.h"

StringsMissatges::StringsMissatges(const TaulaCaptions &taula) : taula_(taula) {
  aplicar(Llengua::Catala);
}

void StringsMissatges::aplicar(Llengua llengua) {
  const auto columna = static_cast<size_t>(Llengues::columna(llengua));
  for (const FilaCaption &fila : taula_.files()) {
    if (fila.objectiu.tipus != ObjectiuCaption::Tipus::Missatge) continue;
    const int slot = fila.objectiu.index;
    // A row with an unset text, or with a slot outside 0..40, leaves the slot as it was, so a
    // language that omits a message keeps the previous one.
    if (slot < 0 || slot >= kSlots || !fila.textos[columna]) continue;
    slots_[static_cast<size_t>(slot)] = *fila.textos[columna];
  }
}

QString StringsMissatges::text(int slot) const {
  if (slot < 0 || slot >= kSlots) return {};
  return slots_[static_cast<size_t>(slot)];
}
