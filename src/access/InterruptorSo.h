#pragma once

#include <cstddef>
#include <cstdint>

// The sound switch's rules: the two inputs' fixed formats, the peak measurement of a buffer,
// and the press and release of each switch. No device and no thread here: the capture feeds
// these with each buffer it receives.
namespace InterruptorSo {

inline constexpr int kMostresPerSegon = 11025;

// Level switch: one channel, 1024 bytes (about 93 ms) per buffer, threshold 30.
inline constexpr std::size_t kBytesNivell = 1024;
inline constexpr int kLlindarNivell = 30;

// Stereo switch: two channels, 256 frames (512 bytes, about 23 ms) per buffer, threshold 10.
inline constexpr int kLlindarEstereo = 10;

// Frames of a stereo buffer at `mostresPerSegon` (256 at 11025, 512 at 22050, 1024 at 44100),
// and its bytes at `bitsPerMostra`. Computed afresh at every start.
std::size_t FramesEstereo(int mostresPerSegon);
std::size_t BytesEstereo(std::size_t frames, int bitsPerMostra);

// The unsigned 8-bit value a sample has in an 8-bit capture (silence 128).
inline std::uint8_t Byte8(std::int16_t mostra) {
  return static_cast<std::uint8_t>((mostra >> 8) + 128);
}

// Level 0..127 of one buffer of unsigned 8-bit samples: the greatest byte, starting from 128,
// less 128. Only the half of the wave above the midpoint counts.
int NivellDeSo(const std::uint8_t *bytes, std::size_t n);
// The same from 16-bit samples.
int NivellDeSo(const std::int16_t *mostres, std::size_t n);

struct Nivells {
  int esquerre = 0;
  int dret = 0;
  bool operator==(const Nivells &) const = default;
};
// Levels of the two channels of interleaved 8-bit frames (left byte, right byte): each sample
// taken from 127, the greatest of each channel, at least 0.
Nivells NivellsEstereo(const std::uint8_t *frames, std::size_t frameCount);
Nivells NivellsEstereo(const std::int16_t *frames, std::size_t frameCount);

// The level switch: one sound gives one click; the next click needs a buffer at or below the
// threshold first. The state survives stopping and starting the input.
class Nivell {
 public:
  // True when this buffer's level presses the switch (a click is due).
  bool Mesura(int nivell);
  bool HeSentitSo() const { return heSentitSo_; }

 private:
  bool heSentitSo_ = false;
};

// The stereo switch: a sound on the left channel is event 1 (choose), on the right event 2
// (next); the left wins when both sound together. Nothing more until both are quiet again.
class Estereo {
 public:
  // 0 when nothing happens, else the event.
  int Mesura(const Nivells &nivells);
  bool HeSentitSoEstereo() const { return heSentitSo_; }

 private:
  bool heSentitSo_ = false;
};

}  // namespace InterruptorSo
