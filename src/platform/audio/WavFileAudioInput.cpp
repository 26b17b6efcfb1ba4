#include "platform/audio/WavFileAudioInput.h"

#include <chrono>
#include <vector>

#include "platform/audio/SoundFile.h"

namespace {

// The whole file in the format asked for.
std::vector<int16_t> readConverted(const std::string &path, const AudioFormat &format) {
  SoundFile file;
  if (!file.open(path)) return {};
  const AudioFormat source = file.format();
  std::vector<int16_t> raw;
  std::vector<int16_t> chunk(4096 * static_cast<std::size_t>(source.channels));
  for (std::size_t n; (n = file.read(chunk.data(), 4096)) > 0;)
    raw.insert(raw.end(), chunk.begin(),
               chunk.begin() + static_cast<std::ptrdiff_t>(n * source.channels));
  const std::size_t sourceFrames = raw.size() / static_cast<std::size_t>(source.channels);
  const std::size_t frames = static_cast<std::size_t>(static_cast<long double>(sourceFrames) *
                                                      format.sampleRate / source.sampleRate);
  std::vector<int16_t> out(frames * static_cast<std::size_t>(format.channels));
  for (std::size_t f = 0; f < frames; ++f) {
    const std::size_t s = std::min<std::size_t>(
        sourceFrames - 1, static_cast<std::size_t>(static_cast<long double>(f) * source.sampleRate /
                                                   format.sampleRate));
    const int16_t *in = &raw[s * static_cast<std::size_t>(source.channels)];
    long mixed = 0;
    for (int c = 0; c < source.channels; ++c) mixed += in[c];
    for (int c = 0; c < format.channels; ++c) {
      int16_t value;
      if (format.channels == source.channels)
        value = in[c];
      else if (source.channels == 1)
        value = in[0];
      else
        value = static_cast<int16_t>(mixed / source.channels);
      out[f * static_cast<std::size_t>(format.channels) + static_cast<std::size_t>(c)] = value;
    }
  }
  return out;
}

}  // namespace

WavFileAudioInput::WavFileAudioInput(std::string path) : path_(std::move(path)) {}

WavFileAudioInput::~WavFileAudioInput() {
  stop();
}

bool WavFileAudioInput::start(const AudioFormat &format, std::size_t framesPerBuffer,
                              Callback callback) {
  stop();
  if (format.channels <= 0 || format.sampleRate <= 0 || framesPerBuffer == 0) return false;
  SoundFile probe;
  if (!probe.open(path_)) return false;
  probe.close();
  running_.store(true);
  thread_ = std::thread([this, format, framesPerBuffer, callback = std::move(callback)] {
    const std::vector<int16_t> samples = readConverted(path_, format);
    const auto channels = static_cast<std::size_t>(format.channels);
    std::vector<int16_t> buffer(framesPerBuffer * channels);
    const auto bufferDuration = std::chrono::microseconds(static_cast<long long>(framesPerBuffer) *
                                                          1000000 / format.sampleRate);
    auto due = std::chrono::steady_clock::now();
    std::size_t position = 0;
    while (running_.load()) {
      // A buffer is delivered when it would have been filled by a real device.
      due += bufferDuration;
      std::this_thread::sleep_until(due);
      if (!running_.load()) break;
      for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = position + i < samples.size() ? samples[position + i] : 0;
      position += buffer.size();
      callback(buffer.data(), framesPerBuffer);
    }
  });
  return true;
}

void WavFileAudioInput::stop() {
  running_.store(false);
  if (thread_.joinable()) thread_.join();
}
