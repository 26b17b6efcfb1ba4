/*
 * Speaks queued utterances one at a time on a single worker thread, in the order they were queued.
 * Each utterance's samples come from the engine's produce and go into a stream opened at its
 * sample rate. skipAll clears the queue, advances generation_ and aborts current_, the stream
 * being played. Comparing generations catches a skip that arrives while a stream is still opening.
 * busy_ is set from taking an utterance until its stream has played, so speaking() stays true
 * meanwhile.
 */
#include "speech/engines/QueuedVoices.h"

#include <cstdlib>

#include "platform/audio/AudioOutput.h"

QueuedVoices::QueuedVoices(AudioOutput &output) : output_(output) {}

QueuedVoices::~QueuedVoices() {
  stopWorker();
}

void QueuedVoices::startWorker() {
  worker_ = std::thread([this] { run(); });
}

void QueuedVoices::stopWorker() {
  // Not joinable when never started or already stopped, so a derived destructor's call followed by
  // this base's call is harmless.
  if (!worker_.joinable()) return;
  skipAll();
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void QueuedVoices::enqueue(std::string voice, int speed, std::string text) {
  std::lock_guard lock(mutex_);
  // Stamped with the current generation, so a later skipAll marks it stale.
  queue_.push_back(Utterance{std::move(voice), speed, std::move(text), generation_});
  wake_.notify_all();
}

bool QueuedVoices::speaking() const {
  std::lock_guard lock(mutex_);
  return busy_ || !queue_.empty();
}

void QueuedVoices::skipAll() {
  std::shared_ptr<AudioStream> playing;
  {
    std::lock_guard lock(mutex_);
    queue_.clear();
    ++generation_;
    playing = current_;
  }
  if (playing) playing->abort();
}

void QueuedVoices::run() {
  for (;;) {
    Utterance utterance;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
      if (quit_) return;
      utterance = std::move(queue_.front());
      queue_.pop_front();
      if (utterance.generation != generation_) continue;
      busy_ = true;
    }
    std::shared_ptr<AudioStream> stream;
    bool refused = false;
    // refused keeps a declined open from being retried for every later chunk.
    const auto openStream = [&](int sampleRate) {
      stream = output_.open(AudioFormat{sampleRate, 1}, "speech");
      refused = !stream;
      if (stream) {
        std::lock_guard lock(mutex_);
        current_ = stream;
        // A skip that came while the stream was being opened.
        if (utterance.generation != generation_) stream->abort();
      }
    };
    if (const int rate = sampleRateAhead(utterance); rate > 0) openStream(rate);
    // The silence a synthesiser makes before the first sound (a word that starts with a stop
    // such as "t" begins with tens of milliseconds of it) would only delay what is heard.
    bool heard = false;
    produce(utterance, [&](const int16_t *samples, std::size_t count, int sampleRate) {
      if (!heard) {
        std::size_t first = 0;
        while (first < count && std::abs(samples[first]) <= AudioOutput::kSilence) ++first;
        if (first == count) return true;
        heard = true;
        samples += first;
        count -= first;
      }
      if (!stream && !refused) openStream(sampleRate);
      // With no stream, or when a write fails, returning false stops the utterance.
      return stream && stream->write(samples, count);
    });
    // busy_ is cleared only after playback, so speaking() covers the audio still playing.
    if (stream) stream->waitUntilPlayed();
    std::lock_guard lock(mutex_);
    current_.reset();
    stream.reset();
    busy_ = false;
  }
}
