/*
 * Plays sounds on PortAudio's default output device, with one PortAudio stream per sound. Each
 * stream has a ring buffer that two threads share without locks: write() copies frames in and
 * advances a written counter, while PortAudio's callback copies them out, pads with silence and
 * advances a read counter. Both counters only grow, and positions in the ring are taken modulo its
 * capacity. After finish(), the callback notes when the last frame will be heard, and
 * waitUntilPlayed() polls for that moment. The output initialises PortAudio on a background thread
 * and joins it the first time anything needs the library.
 */
#include "platform/audio/PortAudioOutput.h"

#include <portaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio/QuietAudioLibraries.h"

namespace {

using Clock = std::chrono::steady_clock;

// PortAudio does not promise that opening, starting and stopping streams from several
// threads at once is safe; every such call goes through this lock.
std::mutex &portAudioLock() {
  // A function-local static is built on first use, so streams opened from any thread share the one
  // lock.
  static std::mutex lock;
  return lock;
}

// How much sound may wait in a stream between the producer and the device.
constexpr double kQueueSeconds = 0.25;
// An output that takes no frame for this long is taken for dead.
constexpr auto kStallLimit = std::chrono::seconds(2);

// Steady-clock nanoseconds, so end times are unaffected by changes to the wall clock; endNs_ uses
// 0 to mean not yet known.
int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

// Reports its first and first audible frames to the AudioOutput that opened it, so it must not
// outlive that output.
class PortAudioStream final : public AudioStream {
 public:
  PortAudioStream(AudioOutput &output, const AudioFormat &format, std::string label)
      : output_(output), format_(format), label_(std::move(label)) {
    // Holds a quarter of a second, but at least 1024 frames: 22050 Hz gives 5512 frames and 2000
    // Hz gives 1024; the ring stores that many frames times the channel count.
    capacityFrames_ =
        std::max<std::size_t>(1024, static_cast<std::size_t>(format.sampleRate * kQueueSeconds));
    ring_.resize(capacityFrames_ * static_cast<std::size_t>(format.channels));
  }

  // A stream that never started has nothing to close; otherwise abort() stops the device before it
  // is closed under the shared lock.
  ~PortAudioStream() override {
    if (stream_ == nullptr) return;
    abort();
    std::lock_guard lock(portAudioLock());
    Pa_CloseStream(stream_);
  }

  bool start() {
    const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
    if (device == paNoDevice) return false;
    const PaDeviceInfo *info = Pa_GetDeviceInfo(device);
    if (info == nullptr) return false;
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = format_.channels;
    parameters.sampleFormat = paInt16;
    parameters.suggestedLatency = info->defaultLowOutputLatency;
    std::lock_guard lock(portAudioLock());
    // The callback receives this object, so the object must stay alive until Pa_CloseStream in the
    // destructor.
    if (Pa_OpenStream(&stream_, nullptr, &parameters, format_.sampleRate,
                      paFramesPerBufferUnspecified, paNoFlag, &PortAudioStream::callback,
                      this) != paNoError) {
      stream_ = nullptr;
      return false;
    }
    // PortAudio calls this with the same object when the stream stops, which marks the stream
    // completed and wakes any waiter.
    Pa_SetStreamFinishedCallback(stream_, &PortAudioStream::finishedCallback);
    // The latency the device reports replaces the 0.05 s default and is used whenever the
    // callback's timing cannot be used.
    if (const PaStreamInfo *info = Pa_GetStreamInfo(stream_)) outputLatency_ = info->outputLatency;
    if (Pa_StartStream(stream_) != paNoError) {
      Pa_CloseStream(stream_);
      stream_ = nullptr;
      return false;
    }
    return true;
  }

  const AudioFormat &format() const override { return format_; }

  // Copies in as many frames as fit, then waits for the callback to make room, until every frame
  // is queued or the stream is aborted.
  bool write(const int16_t *frames, std::size_t frameCount) override {
    const auto channels = static_cast<std::size_t>(format_.channels);
    std::size_t done = 0;
    auto lastProgress = Clock::now();
    uint64_t lastRead = readFrames_.load(std::memory_order_acquire);
    while (done < frameCount) {
      if (aborted_.load()) return false;
      const uint64_t written = writtenFrames_.load(std::memory_order_relaxed);
      const uint64_t read = readFrames_.load(std::memory_order_acquire);
      // The counters are totals, so their difference is what is still queued; with capacity 5512,
      // written 5000 and read 1000, there is room for 1512 frames.
      const std::size_t room = capacityFrames_ - static_cast<std::size_t>(written - read);
      if (room == 0) {
        // The stall clock restarts whenever the callback has consumed anything; only two seconds
        // with no consumption at all abort the stream.
        if (read != lastRead) {
          lastRead = read;
          lastProgress = Clock::now();
        } else if (Clock::now() - lastProgress > kStallLimit) {
          abort();
          return false;
        }
        std::unique_lock lock(mutex_);
        // The audio thread never signals, so short waits poll the read counter; an abort wakes the
        // wait at once.
        wake_.wait_for(lock, std::chrono::milliseconds(3), [this] { return aborted_.load(); });
        continue;
      }
      const std::size_t n = std::min(room, frameCount - done);
      const std::size_t position = static_cast<std::size_t>(written % capacityFrames_);
      // Continuing the example, 1512 frames at position 5000 split into 512 frames up to the end
      // of the ring and 1000 frames from its start.
      const std::size_t firstPart = std::min(n, capacityFrames_ - position);
      std::memcpy(&ring_[position * channels], frames + done * channels,
                  firstPart * channels * sizeof(int16_t));
      if (n > firstPart)
        std::memcpy(&ring_[0], frames + (done + firstPart) * channels,
                    (n - firstPart) * channels * sizeof(int16_t));
      // The release store publishes the copied samples before the callback can see the new count.
      writtenFrames_.store(written + n, std::memory_order_release);
      done += n;
    }
    return !aborted_.load();
  }

  void finish() override { finished_.store(true, std::memory_order_release); }

  void waitUntilPlayed() override {
    finish();
    const uint64_t queued = writtenFrames_.load() - readFrames_.load();
    // The deadline allows for the queued sound plus kStallLimit: 11025 frames queued at 22050 Hz
    // give 500 ms + 2 s.
    const auto deadline =
        Clock::now() +
        std::chrono::milliseconds(1000 * queued / static_cast<uint64_t>(format_.sampleRate)) +
        kStallLimit;
    // The audio thread may not take locks, so the end it notes is looked at every few ms.
    std::unique_lock lock(mutex_);
    // Waits in 4 ms steps until the end is heard, the stream stops or is aborted, or the deadline
    // passes.
    while (!aborted_.load() && !completed_.load() && !heardToTheEnd()) {
      if (Clock::now() > deadline) break;
      wake_.wait_for(lock, std::chrono::milliseconds(4));
    }
    lock.unlock();
    // Stopped without draining: after the last frame the device holds only silence.
    abort();
    // Set in every case, so active() is false once this returns.
    completed_.store(true);
  }

  // Stays true after finish() until the noted end time has passed, even after the callback has run
  // out of frames.
  bool active() const override {
    return !aborted_.load() && !completed_.load() && !heardToTheEnd();
  }

  void abort() override {
    // Only the first call aborts the device and wakes the waiters; later calls return at once.
    if (aborted_.exchange(true)) return;
    {
      std::lock_guard lock(portAudioLock());
      if (stream_ != nullptr) Pa_AbortStream(stream_);
    }
    std::lock_guard lock(mutex_);
    // Notifying while holding mutex_ keeps a writer or waiter from missing the wake between its
    // check and its wait.
    wake_.notify_all();
  }

 private:
  // Runs on the audio thread: copies what is queued, fills the rest with silence.
  static int callback(const void *, void *output, unsigned long frameCount,
                      const PaStreamCallbackTimeInfo *time, PaStreamCallbackFlags, void *user) {
    auto *self = static_cast<PortAudioStream *>(user);
    auto *out = static_cast<int16_t *>(output);
    const auto channels = static_cast<std::size_t>(self->format_.channels);
    // `finished` is read before `written`: once it is set, the count of written frames is
    // final, so the end is never declared while frames are still on their way.
    const bool finished = self->finished_.load(std::memory_order_acquire);
    const uint64_t written = self->writtenFrames_.load(std::memory_order_acquire);
    const uint64_t read = self->readFrames_.load(std::memory_order_relaxed);
    // Copies at most what the device asks for and what is queued; 300 queued frames against a
    // request for 512 copy 300.
    const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(written - read, frameCount));
    const std::size_t position = static_cast<std::size_t>(read % self->capacityFrames_);
    const std::size_t firstPart = std::min(n, self->capacityFrames_ - position);
    std::memcpy(out, &self->ring_[position * channels], firstPart * channels * sizeof(int16_t));
    if (n > firstPart)
      std::memcpy(out + firstPart * channels, &self->ring_[0],
                  (n - firstPart) * channels * sizeof(int16_t));
    // The rest of the device's buffer is zeroed, so an underrun plays silence: 212 frames in that
    // example.
    std::memset(out + n * channels, 0, (frameCount - n) * channels * sizeof(int16_t));
    // The release store hands the freed room back to write().
    self->readFrames_.store(read + n, std::memory_order_release);
    // firstHanded_ is exchanged so that the first-frame observer fires once per stream.
    if (n > 0 && !self->firstHanded_.exchange(true)) self->output_.notifyFirstFrame(self->label_);
    // Only the frames just copied are scanned, and scanning stops for good once one buffer has
    // been audible.
    if (n > 0 && !self->audibleHanded_ &&
        self->output_.notifyIfAudible(self->label_, out, n * channels))
      self->audibleHanded_ = true;  // only the audio thread touches it
    // The end is noted once, in the callback that copies the last written frame after finish().
    if (finished && read + n == written && self->endNs_.load(std::memory_order_relaxed) == 0) {
      // The last frame leaves the device after what is still in its buffer.
      double latency = time != nullptr ? time->outputBufferDacTime - time->currentTime : 0;
      // A time difference outside (0, 1] seconds is not used; the latency reported when the stream
      // opened takes its place.
      if (latency <= 0 || latency > 1) latency = self->outputLatency_;
      // Example: 441 final frames at 22050 Hz behind a 0.05 s latency put the end 0.07 s from now.
      const double seconds = latency + static_cast<double>(n) / self->format_.sampleRate;
      self->endNs_.store(nowNs() + static_cast<int64_t>(seconds * 1e9), std::memory_order_release);
    }
    return paContinue;
  }

  // The device has played the last frame.
  bool heardToTheEnd() const {
    const int64_t end = endNs_.load(std::memory_order_acquire);
    // False until the end is known, then true from that moment on.
    return end != 0 && nowNs() >= end;
  }

  static void finishedCallback(void *user) {
    auto *self = static_cast<PortAudioStream *>(user);
    self->completed_.store(true);
    std::lock_guard lock(self->mutex_);
    self->wake_.notify_all();
  }

  AudioOutput &output_;
  AudioFormat format_;
  std::string label_;
  PaStream *stream_ = nullptr;
  std::vector<int16_t> ring_;
  // Ring capacity in frames; ring_ holds capacityFrames_ times the channel count in samples.
  std::size_t capacityFrames_ = 0;
  // Totals since the stream opened: only write() advances writtenFrames_, and only the callback
  // advances readFrames_.
  std::atomic<uint64_t> writtenFrames_{0};
  std::atomic<uint64_t> readFrames_{0};
  std::atomic<bool> finished_{false};
  std::atomic<bool> aborted_{false};
  std::atomic<bool> completed_{false};
  std::atomic<bool> firstHanded_{false};
  bool audibleHanded_ = false;
  std::atomic<int64_t> endNs_{0};  // steady-clock time the last frame is heard, once known
  double outputLatency_ = 0.05;
  std::mutex mutex_;
  std::condition_variable wake_;
};

}  // namespace

// PortAudio initialises on a background thread so that constructing the output returns at once;
// initialised_ is read only after that thread has been joined.
PortAudioOutput::PortAudioOutput() {
  quietAudioLibraries();
  initThread_ = std::thread([this] { initialised_ = Pa_Initialize() == paNoError; });
}

// initialised() also joins the start-up thread, which must not be destroyed while it is still
// joinable.
PortAudioOutput::~PortAudioOutput() {
  if (initialised()) Pa_Terminate();
}

bool PortAudioOutput::initialised() {
  // call_once makes the join happen once, even when several threads ask at the same time.
  std::call_once(joinOnce_, [this] {
    if (initThread_.joinable()) initThread_.join();
  });
  return initialised_;
}

bool PortAudioOutput::available() {
  // The probe runs once and its result is kept for the object's lifetime, so a device plugged in
  // later is not seen.
  std::call_once(availableOnce_, [this] {
    if (!initialised()) return;
    const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
    if (device == paNoDevice) return;
    const PaDeviceInfo *info = Pa_GetDeviceInfo(device);
    if (info == nullptr) return;
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = 2;
    parameters.sampleFormat = paUInt8;
    parameters.suggestedLatency = info->defaultLowOutputLatency;
    std::lock_guard lock(portAudioLock());
    PaStream *stream = nullptr;
    // A probe stream is opened with no callback and closed at once; whether it opens is all that
    // decides availability.
    if (Pa_OpenStream(&stream, nullptr, &parameters, 11025, 256, paNoFlag, nullptr, nullptr) ==
        paNoError) {
      Pa_CloseStream(stream);
      available_ = true;
    }
  });
  return available_;
}

std::unique_ptr<AudioStream> PortAudioOutput::open(const AudioFormat &format,
                                                   const std::string &label) {
  // A format without samples or channels, or a library that did not initialise, gives nullptr, as
  // does a stream that fails to start.
  if (!initialised() || format.sampleRate <= 0 || format.channels <= 0) return nullptr;
  auto stream = std::make_unique<PortAudioStream>(*this, format, label);
  if (!stream->start()) return nullptr;
  return stream;
}
