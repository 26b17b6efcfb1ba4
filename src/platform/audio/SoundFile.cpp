#include "platform/audio/SoundFile.h"

#include <sndfile.h>

SoundFile::~SoundFile() {
  close();
}

bool SoundFile::open(const std::string &path) {
  close();
  SF_INFO info{};
  file_ = sf_open(path.c_str(), SFM_READ, &info);
  if (file_ == nullptr) return false;
  if (info.channels <= 0 || info.samplerate <= 0) {
    close();
    return false;
  }
  // Floating-point files hold samples in -1..1; scaling them keeps a full-scale sample whole.
  sf_command(file_, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  format_ = AudioFormat{info.samplerate, info.channels};
  frames_ = info.frames;
  return true;
}

void SoundFile::close() {
  if (file_ != nullptr) sf_close(file_);
  file_ = nullptr;
}

std::size_t SoundFile::read(int16_t *frames, std::size_t frameCount) {
  if (file_ == nullptr) return 0;
  const sf_count_t n = sf_readf_short(file_, frames, static_cast<sf_count_t>(frameCount));
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}
