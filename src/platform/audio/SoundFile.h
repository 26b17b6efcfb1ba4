#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/AudioFormat.h"

typedef struct sf_private_tag SNDFILE;

// A sound file read through libsndfile: WAV in any of its encodings (8- and 16-bit PCM,
// float, ADPCM, ...), MP3, and the other formats libsndfile knows, delivered as 16-bit frames.
class SoundFile {
 public:
  SoundFile() = default;
  ~SoundFile();
  SoundFile(const SoundFile &) = delete;
  SoundFile &operator=(const SoundFile &) = delete;

  // False when the file is missing or is not a sound libsndfile can decode.
  bool open(const std::string &path);
  void close();
  bool isOpen() const { return file_ != nullptr; }

  const AudioFormat &format() const { return format_; }
  // Frames in the file as its header states them (MP3: an estimate; 0 when unknown).
  int64_t frames() const { return frames_; }

  // Reads up to `frameCount` interleaved frames; 0 at the end or on an error.
  std::size_t read(int16_t *frames, std::size_t frameCount);

 private:
  SNDFILE *file_ = nullptr;
  AudioFormat format_;
  int64_t frames_ = 0;
};
