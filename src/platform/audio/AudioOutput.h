#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioStream.h"

// Where sounds are played: the machine's default output device (PortAudio), or, for tests and
// machines without sound, a folder that receives every sound as a WAV file.
//
// Streams must be destroyed before the output that opened them.
class AudioOutput {
 public:
  // Called from an audio thread when a stream hands its first frame to the output.
  using FirstFrameObserver = std::function<void(const std::string &label)>;

  virtual ~AudioOutput() = default;

  // True when a stream can be opened on this output (the sound-output flag of the program).
  virtual bool available() = 0;

  // A stream for one sound, or nullptr when the output cannot be opened. `label` names the
  // source of the sound ("speech", "wave", ...); the file sink puts it in the file name.
  virtual std::unique_ptr<AudioStream> open(const AudioFormat &format,
                                            const std::string &label) = 0;

  void setFirstFrameObserver(FirstFrameObserver observer);
  // Called, like the first-frame observer, when a stream hands its first frame that is not
  // silence (a sample louder than kSilence) to the output: what a listener first hears.
  void setFirstAudibleObserver(FirstFrameObserver observer);
  static constexpr int kSilence = 16;  // about -66 dBFS

  // The output the environment asks for: with VOSTRIMAL_AUDIO_SINK set to a folder, every
  // sound is written there as a WAV file (in real time, as a device would play it);
  // otherwise the default PortAudio output device.
  static std::unique_ptr<AudioOutput> create();

  // The environment variable that selects the file sink.
  static constexpr const char *kSinkVariable = "VOSTRIMAL_AUDIO_SINK";

  // Called by streams, once each, when their first frame reaches the output.
  void notifyFirstFrame(const std::string &label);
  // Called by streams with the frames they hand on, until one of them is audible; true once
  // it was (the observer has been told).
  bool notifyIfAudible(const std::string &label, const int16_t *samples, std::size_t count);

 private:
  std::mutex observerMutex_;
  FirstFrameObserver observer_;
  FirstFrameObserver audibleObserver_;
};
