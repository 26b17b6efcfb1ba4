/*
 * Test helpers over libsndfile. writeTone writes a sine tone of a given length and format. read
 * loads any file libsndfile can open as interleaved 16-bit samples, with its rate and channels.
 * sinkFiles lists the WAV files a sink folder holds, optionally for one label. Tests make a source
 * with writeTone, play it, then compare what read gets from the sink, using Sound::rms to tell
 * sound from silence.
 */
#include "SoundFiles.h"

#include <sndfile.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <stdexcept>

namespace SoundFiles {

// The mean square runs over every sample of every channel, and an empty sound gives 0 rather than
// dividing by zero. For example, {3, -4} gives sqrt((9+16)/2), about 3.54.
double Sound::rms() const {
  if (samples.empty()) return 0;
  double sum = 0;
  for (int16_t s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

// An sfFormat of 0 means 16-bit PCM WAV. A file that cannot be opened throws libsndfile's error
// text.
void writeTone(const QString &path, double seconds, const AudioFormat &format, int sfFormat,
               double frequency) {
  SF_INFO info{};
  info.samplerate = format.sampleRate;
  info.channels = format.channels;
  info.format = sfFormat != 0 ? sfFormat : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
  if (file == nullptr) throw std::runtime_error(sf_strerror(nullptr));
  // The frame count is truncated. For example, 0.25 s at 11025 Hz gives 2756 frames, and every
  // channel of a frame gets the same sine value, peaking at 12000.
  const auto frames = static_cast<std::size_t>(seconds * format.sampleRate);
  std::vector<int16_t> samples(frames * static_cast<std::size_t>(format.channels));
  const double pi = std::acos(-1.0);
  for (std::size_t f = 0; f < frames; ++f)
    for (int c = 0; c < format.channels; ++c)
      samples[f * static_cast<std::size_t>(format.channels) + static_cast<std::size_t>(c)] =
          static_cast<int16_t>(
              12000 * std::sin(2 * pi * frequency * static_cast<double>(f) / format.sampleRate));
  sf_writef_short(file, samples.data(), static_cast<sf_count_t>(frames));
  sf_close(file);
}

// A file that cannot be opened gives an empty Sound with a default format.
Sound read(const QString &path) {
  SF_INFO info{};
  SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
  if (file == nullptr) return {};
  Sound sound;
  sound.format = AudioFormat{info.samplerate, info.channels};
  std::vector<int16_t> chunk(4096 * static_cast<std::size_t>(info.channels));
  // sf_readf_short counts frames, so n frames times the channel count is the number of samples
  // copied from each 4096-frame chunk.
  for (sf_count_t n; (n = sf_readf_short(file, chunk.data(), 4096)) > 0;)
    sound.samples.insert(sound.samples.end(), chunk.begin(),
                         chunk.begin() + static_cast<std::ptrdiff_t>(n * info.channels));
  sf_close(file);
  return sound;
}

// With a label, only names ending in "-label.wav" match, and an empty label matches every WAV. The
// full paths come back sorted by name.
QStringList sinkFiles(const QString &folder, const QString &label) {
  const QString pattern = label.isEmpty() ? QStringLiteral("*.wav")
                                          : QStringLiteral("*-") + label + QStringLiteral(".wav");
  QStringList result;
  for (const QString &name : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name))
    result << QDir(folder).filePath(name);
  return result;
}

}  // namespace SoundFiles
