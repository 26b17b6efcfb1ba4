#pragma once

#include "access/ScanSpeech.h"

class ActivationHost;

// What scanning asks of speech and sound, answered through the activation host's speech and
// sound calls: the one place where scanning meets the speech service. A highlighted cell's
// reading is played (".wav", ".mp3" beside the board) or spoken synchronously, and waited for.
class ParlaEscaneigPrincipal final : public ScanSpeech {
 public:
  explicit ParlaEscaneigPrincipal(ActivationHost &host) : host_(host) {}

  // The host has no way yet to tell that an utterance is under way: its synchronous calls
  // return when they have finished, so nothing is ever left running.
  bool EsticLlegint() const override { return false; }
  void ReproduirOLlegir(const QString &text) override;

 private:
  ActivationHost &host_;
};
