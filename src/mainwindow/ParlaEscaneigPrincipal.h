#pragma once

#include "access/ScanSpeech.h"

class Parla;

// What scanning asks of speech and sound, answered by the program's speech service: whether a
// synchronous utterance is under way (the tick waits for it), and a highlighted cell's reading,
// played (".wav", ".mp3") or spoken synchronously, and waited for.
class ParlaEscaneigPrincipal final : public ScanSpeech {
 public:
  explicit ParlaEscaneigPrincipal(Parla &parla) : parla_(parla) {}

  bool EsticLlegint() const override;
  void ReproduirOLlegir(const QString &text) override;

 private:
  Parla &parla_;
};
