#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioFormat.h"

// Sound files for the audio and speech tests: made on the spot (tones of a known length) and
// read back from the WAV-file sink.
namespace SoundFiles {

struct Sound {
  AudioFormat format;
  std::vector<int16_t> samples;  // interleaved
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(format.channels); }
  double seconds() const { return static_cast<double>(frames()) / format.sampleRate; }
  // Root mean square of all samples, 0..32767.
  double rms() const;
};

// A sine tone; `sfFormat` is a libsndfile format (default 16-bit WAV).
void writeTone(const QString &path, double seconds, const AudioFormat &format, int sfFormat = 0,
               double frequency = 440.0);
Sound read(const QString &path);

// The WAV files of a sink folder, oldest first; only those whose label is `label` when given.
QStringList sinkFiles(const QString &folder, const QString &label = QString());

}  // namespace SoundFiles
