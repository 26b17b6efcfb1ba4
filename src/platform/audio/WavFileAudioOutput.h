#pragma once

#include <string>

#include "platform/audio/AudioOutput.h"

// The test double of the output device: every stream becomes a WAV file (16-bit PCM) in a
// folder, named "<time>-<process>-<number>-<label>.wav" so that a listing sorted by name is
// the order in which the sounds started. Frames are taken at the pace a device would play
// them (a producer may run up to 100 ms ahead), so waiting for a sound lasts as long as the
// sound, and a sound that is stopped keeps only the part that had been played.
class WavFileAudioOutput : public AudioOutput {
 public:
  explicit WavFileAudioOutput(std::string folder);

  // True when the folder exists or can be made.
  bool available() override;
  std::unique_ptr<AudioStream> open(const AudioFormat &format, const std::string &label) override;

  const std::string &folder() const { return folder_; }

 private:
  std::string folder_;
};
