#include "platform/audio/WavFileAudioOutput.h"

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

// How far ahead of the imaginary device a producer may write: the size of a device buffer.
constexpr auto kLead = std::chrono::milliseconds(100);

std::string uniqueName(const std::string &label) {
  static std::atomic<int> counter{0};
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, "%020lld-%d-%04d-", static_cast<long long>(ns),
                static_cast<int>(getpid()), ++counter);
  std::string safe = label;
  for (char &c : safe)
    if (c == '/' || c == '\\') c = '_';
  return prefix + safe + ".wav";
}

class WavFileStream final : public AudioStream {
 public:
  WavFileStream(AudioOutput &output, const AudioFormat &format, std::string label, SNDFILE *file)
      : output_(output), format_(format), label_(std::move(label)), file_(file) {}

  ~WavFileStream() override {
    abortInternal(false);
    std::lock_guard lock(fileMutex_);
    if (truncateTo_ >= 0) {
      sf_count_t frames = truncateTo_;
      sf_command(file_, SFC_FILE_TRUNCATE, &frames, sizeof frames);
    }
    sf_close(file_);
  }

  const AudioFormat &format() const override { return format_; }

  bool write(const int16_t *frames, std::size_t frameCount) override {
    if (aborted_.load()) return false;
    Clock::time_point due;
    {
      std::lock_guard lock(fileMutex_);
      if (written_ == 0 && frameCount > 0) {
        start_ = Clock::now();
        started_.store(true);
      }
      sf_writef_short(file_, frames, static_cast<sf_count_t>(frameCount));
      written_ += static_cast<int64_t>(frameCount);
      due = playedAt(written_) - kLead;
    }
    if (frameCount > 0 && !firstHanded_.exchange(true)) output_.notifyFirstFrame(label_);
    if (!audibleHanded_.load() &&
        output_.notifyIfAudible(label_, frames,
                                frameCount * static_cast<std::size_t>(format_.channels)))
      audibleHanded_.store(true);
    std::unique_lock lock(waitMutex_);
    wake_.wait_until(lock, due, [this] { return aborted_.load(); });
    return !aborted_.load();
  }

  void finish() override { finished_.store(true); }

  void waitUntilPlayed() override {
    finish();
    Clock::time_point end;
    {
      std::lock_guard lock(fileMutex_);
      if (written_ == 0) return;
      end = playedAt(written_);
    }
    std::unique_lock lock(waitMutex_);
    wake_.wait_until(lock, end, [this] { return aborted_.load(); });
  }

  bool active() const override {
    if (aborted_.load()) return false;
    if (!finished_.load()) return true;
    std::lock_guard lock(fileMutex_);
    return written_ > 0 && Clock::now() < playedAt(written_);
  }

  void abort() override { abortInternal(true); }

 private:
  Clock::time_point playedAt(int64_t frames) const {
    return start_ + std::chrono::microseconds(frames * 1000000 / format_.sampleRate);
  }

  // The file keeps what the imaginary device had played when the stream was stopped.
  void abortInternal(bool stoppedEarly) {
    if (aborted_.exchange(true)) return;
    if (stoppedEarly) {
      std::lock_guard lock(fileMutex_);
      if (started_.load()) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
        const int64_t played = elapsed * format_.sampleRate / 1000000;
        if (played < written_) truncateTo_ = played;
      } else {
        truncateTo_ = 0;
      }
    }
    std::lock_guard lock(waitMutex_);
    wake_.notify_all();
  }

  AudioOutput &output_;
  AudioFormat format_;
  std::string label_;
  SNDFILE *file_;
  mutable std::mutex fileMutex_;
  int64_t written_ = 0;
  int64_t truncateTo_ = -1;
  Clock::time_point start_;
  std::atomic<bool> started_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> aborted_{false};
  std::atomic<bool> audibleHanded_{false};
  std::atomic<bool> firstHanded_{false};
  std::mutex waitMutex_;
  std::condition_variable wake_;
};

}  // namespace

WavFileAudioOutput::WavFileAudioOutput(std::string folder) : folder_(std::move(folder)) {}

bool WavFileAudioOutput::available() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  return std::filesystem::is_directory(folder_, error);
}

std::unique_ptr<AudioStream> WavFileAudioOutput::open(const AudioFormat &format,
                                                      const std::string &label) {
  if (format.sampleRate <= 0 || format.channels <= 0 || !available()) return nullptr;
  SF_INFO info{};
  info.samplerate = format.sampleRate;
  info.channels = format.channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  const std::string path = (std::filesystem::path(folder_) / uniqueName(label)).string();
  SNDFILE *file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return nullptr;
  return std::make_unique<WavFileStream>(*this, format, label, file);
}
