#pragma once

#include <mutex>
#include <thread>

#include "platform/audio/AudioOutput.h"

// The machine's default output device through PortAudio (on Linux: the "default" ALSA
// device, which is the PulseAudio or PipeWire server when one runs).
//
// Initialising PortAudio probes every ALSA device and takes a noticeable part of a second, so
// it starts on a thread of its own when the object is made; available() and open() wait for
// it to end.
class PortAudioOutput : public AudioOutput {
 public:
  PortAudioOutput();
  ~PortAudioOutput() override;

  // A stream in the program's sound format (8-bit stereo, 11025 samples a second) opens on
  // the default device. The answer is computed once.
  bool available() override;
  std::unique_ptr<AudioStream> open(const AudioFormat &format, const std::string &label) override;

 private:
  bool initialised();

  std::thread initThread_;
  std::once_flag joinOnce_;
  bool initialised_ = false;
  std::once_flag availableOnce_;
  bool available_ = false;
};
