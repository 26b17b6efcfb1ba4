#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/AudioFormat.h"

// The microphone: the machine's default input device (PortAudio), or, for tests and machines
// without one, a WAV file played into the program as if it were heard.
class AudioInput {
 public:
  // Receives each captured buffer of interleaved frames, on an audio thread.
  using Callback = std::function<void(const int16_t *frames, std::size_t frameCount)>;

  virtual ~AudioInput() = default;

  // Starts capturing in `format`, handing buffers of `framesPerBuffer` frames to `callback`.
  // False when no input could be opened. A running capture is stopped first.
  virtual bool start(const AudioFormat &format, std::size_t framesPerBuffer, Callback callback) = 0;
  // Stops; when it returns, the callback is not called any more.
  virtual void stop() = 0;

  // The input the environment asks for: with VOSTRIMAL_AUDIO_SOURCE naming a WAV file, that
  // file (then silence); otherwise the default PortAudio input device.
  static std::unique_ptr<AudioInput> create();

  static constexpr const char *kSourceVariable = "VOSTRIMAL_AUDIO_SOURCE";
};
