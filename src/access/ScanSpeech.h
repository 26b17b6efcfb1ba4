#pragma once

#include <QString>

// What scanning needs of speech and sound: whether a synchronous utterance is under way, and
// playing or speaking a highlighted cell's reading. ReproduirOLlegir returns when the sound or
// the utterance has ended.
class ScanSpeech {
 public:
  virtual ~ScanSpeech() = default;
  virtual bool EsticLlegint() const = 0;
  virtual void ReproduirOLlegir(const QString &text) = 0;
};
