#include "platform/audio/SoundChannel.h"

#include "platform/audio/SoundFile.h"

namespace {
constexpr std::size_t kChunkFrames = 1024;
}

SoundChannel::SoundChannel(AudioOutput &output, std::string label)
    : output_(output), label_(std::move(label)) {}

SoundChannel::~SoundChannel() {
  stop();
}

bool SoundChannel::playFile(const std::string &path) {
  stop();
  auto file = std::make_shared<SoundFile>();
  if (!file->open(path)) return false;
  auto stream = output_.open(file->format(), label_);
  if (!stream) return false;
  startThread(std::move(stream), [file](AudioStream &out) {
    const auto channels = static_cast<std::size_t>(file->format().channels);
    std::vector<int16_t> chunk(kChunkFrames * channels);
    for (;;) {
      const std::size_t n = file->read(chunk.data(), kChunkFrames);
      if (n == 0 || !out.write(chunk.data(), n)) break;
    }
  });
  return true;
}

bool SoundChannel::playSamples(std::vector<int16_t> samples, const AudioFormat &format) {
  stop();
  auto stream = output_.open(format, label_);
  if (!stream) return false;
  auto data = std::make_shared<std::vector<int16_t>>(std::move(samples));
  startThread(std::move(stream), [data](AudioStream &out) {
    const auto channels = static_cast<std::size_t>(out.format().channels);
    out.write(data->data(), data->size() / channels);
  });
  return true;
}

void SoundChannel::startThread(std::unique_ptr<AudioStream> stream,
                               std::function<void(AudioStream &)> feed) {
  std::lock_guard lock(mutex_);
  std::shared_ptr<AudioStream> mine(std::move(stream));
  {
    std::lock_guard streamLock(streamMutex_);
    stream_ = mine;
  }
  playing_.store(true);
  thread_ = std::thread([this, mine, feed = std::move(feed)]() mutable {
    feed(*mine);
    mine->waitUntilPlayed();
    {
      std::lock_guard streamLock(streamMutex_);
      if (stream_ == mine) stream_.reset();
    }
    mine.reset();
    playing_.store(false);
  });
}

void SoundChannel::waitUntilDone() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) thread_.join();
}

bool SoundChannel::playing() const {
  return playing_.load();
}

void SoundChannel::stop() {
  std::lock_guard lock(mutex_);
  std::shared_ptr<AudioStream> current;
  {
    std::lock_guard streamLock(streamMutex_);
    current = stream_;
  }
  if (current) current->abort();
  current.reset();
  if (thread_.joinable()) thread_.join();
}
