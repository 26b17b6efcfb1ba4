#pragma once

#include <QString>
#include <array>

#include "i18n/Llengua.h"

class TaulaCaptions;

// The texts of the program's own messages in the interface language, by slot. A slot keeps its
// text until a language that sets it is applied.
class StringsMissatges {
 public:
  static constexpr int kSlots = 41;

  // Starts with the Catalan texts, the language the windows are designed in.
  explicit StringsMissatges(const TaulaCaptions &taula);

  void aplicar(Llengua llengua);
  // Empty for a slot no language sets (25, 40) or out of range.
  QString text(int slot) const;

 private:
  const TaulaCaptions &taula_;
  std::array<QString, kSlots> slots_;
};
