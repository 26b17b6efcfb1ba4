#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "speech/engines/VoiceEngine.h"

class AudioOutput;
class AudioStream;

// Voices synthesised in this process and played through the audio layer: one thread speaks
// the queued utterances in order, each into a stream opened at its voice's sample rate when
// its first sound is made. The engines say only how an utterance is made.
class QueuedVoices : public VoiceEngine {
 public:
  ~QueuedVoices() override;

  bool speaking() const override;
  void skipAll() override;

 protected:
  struct Utterance {
    std::string voice;
    int speed = 0;  // in the engine's own unit
    std::string text;
    uint64_t generation = 0;
  };
  // Receives samples as they are made; returning false stops the utterance.
  using SampleSink = std::function<bool(const int16_t *samples, std::size_t count, int sampleRate)>;

  explicit QueuedVoices(AudioOutput &output);
  // The engine's constructor starts the thread once it can make utterances; its destructor
  // stops it before its own members go.
  void startWorker();
  void stopWorker();
  void enqueue(std::string voice, int speed, std::string text);
  // Makes `utterance` into `sink`, on the speaking thread.
  virtual void produce(const Utterance &utterance, const SampleSink &sink) = 0;
  // The sample rate `utterance` will be made at, when known before it is made: its stream is
  // then opened while the synthesiser starts. 0: opened with the first sound.
  virtual int sampleRateAhead(const Utterance &utterance) const {
    (void)utterance;
    return 0;
  }

  // Guards the queue, and the engines' own settings.
  mutable std::mutex mutex_;

 private:
  void run();

  AudioOutput &output_;
  std::condition_variable wake_;
  std::deque<Utterance> queue_;
  bool busy_ = false;
  bool quit_ = false;
  uint64_t generation_ = 0;
  std::shared_ptr<AudioStream> current_;
  std::thread worker_;
};
