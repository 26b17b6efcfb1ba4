/*
 * Holds PortAudio capture state: whether the library initialised, the open stream (null while
 * stopped), and the callback whose address the stream uses, all guarded by one mutex.
 */
#pragma once

#include <memory>
#include <mutex>

#include "platform/audio/AudioInput.h"

// Capture from the machine's default input device through PortAudio.
class PortAudioInput : public AudioInput {
 public:
  PortAudioInput();
  ~PortAudioInput() override;

  bool start(const AudioFormat &format, std::size_t framesPerBuffer, Callback callback) override;
  void stop() override;

 private:
  bool initialised_ = false;
  std::mutex mutex_;
  void *stream_ = nullptr;
  std::unique_ptr<Callback> callback_;
};
