#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "platform/audio/AudioInput.h"

// The test double of the microphone: a WAV file heard in real time, converted to the format
// asked for (channels are mixed or copied; the rate is converted by taking the nearest
// sample), followed by silence until the capture is stopped.
class WavFileAudioInput : public AudioInput {
 public:
  explicit WavFileAudioInput(std::string path);
  ~WavFileAudioInput() override;

  bool start(const AudioFormat &format, std::size_t framesPerBuffer, Callback callback) override;
  void stop() override;

 private:
  std::string path_;
  std::thread thread_;
  std::atomic<bool> running_{false};
};
