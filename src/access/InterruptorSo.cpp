/*
 * Converts 16-bit samples to the 8-bit scale, takes each buffer's peak, and keeps each switch's
 * latch, so that one sound gives one event until the level falls back. Nothing here keeps any
 * state except the two latch classes.
 */
#include "access/InterruptorSo.h"

#include <algorithm>

namespace InterruptorSo {

std::size_t FramesEstereo(int mostresPerSegon) {
  // 256 frames at 11025 samples per second, in proportion at the other rates.
  constexpr std::size_t kFramesBase = 256;
  if (mostresPerSegon <= kMostresPerSegon) return kFramesBase;
  // Integer division: 22050 gives 512, 44100 gives 1024, and 16000 gives 256, since 16000 / 11025
  // is 1.
  return kFramesBase * static_cast<std::size_t>(mostresPerSegon / kMostresPerSegon);
}

std::size_t BytesEstereo(std::size_t frames, int bitsPerMostra) {
  // Two channels with 2 bytes per sample at 16 bits, 1 byte otherwise: 256 frames at 16 bits is
  // 1024 bytes.
  return frames * 2 * (bitsPerMostra == 16 ? 2 : 1);
}

int NivellDeSo(const std::uint8_t *bytes, std::size_t n) {
  // Starting at the midpoint keeps samples below it from counting, so the result lies in 0..127; a
  // byte of 255 gives 127.
  int pic = 128;
  for (std::size_t i = 0; i < n; ++i) pic = std::max<int>(pic, bytes[i]);
  return pic - 128;
}

int NivellDeSo(const std::int16_t *mostres, std::size_t n) {
  int pic = 128;
  // Byte8 keeps the high byte: a sample of 16384 becomes 192, which is level 64.
  for (std::size_t i = 0; i < n; ++i) pic = std::max<int>(pic, Byte8(mostres[i]));
  return pic - 128;
}

namespace {

template <typename Mostra, typename AByte>
Nivells nivellsEstereo(const Mostra *frames, std::size_t frameCount, AByte aByte) {
  // Silence is taken as 127 on this input, as the stereo capture always did.
  int esquerre = 0;
  int dret = 0;
  for (std::size_t i = 0; i < frameCount; ++i) {
    // A byte of 140 gives 13, above the threshold of 10; a silent 128 gives 1. The max with the
    // starting 0 stops the result going negative.
    esquerre = std::max(esquerre, int{aByte(frames[2 * i])} - 127);
    dret = std::max(dret, int{aByte(frames[2 * i + 1])} - 127);
  }
  return {esquerre, dret};
}

}  // namespace

Nivells NivellsEstereo(const std::uint8_t *frames, std::size_t frameCount) {
  return nivellsEstereo(frames, frameCount, [](std::uint8_t b) { return b; });
}

Nivells NivellsEstereo(const std::int16_t *frames, std::size_t frameCount) {
  return nivellsEstereo(frames, frameCount, [](std::int16_t s) { return Byte8(s); });
}

bool Nivell::Mesura(int nivell) {
  if (heSentitSo_) {
    // While latched, nothing presses, and only a buffer at or below 30 releases the latch. Levels
    // 40, 50, 20, 35 give true, false, false, true.
    if (nivell <= kLlindarNivell) heSentitSo_ = false;
    return false;
  }
  if (nivell <= kLlindarNivell) return false;
  heSentitSo_ = true;
  return true;
}

int Estereo::Mesura(const Nivells &n) {
  if (heSentitSo_) {
    // The latch releases only when both channels are quiet.
    if (n.esquerre <= kLlindarEstereo && n.dret <= kLlindarEstereo) heSentitSo_ = false;
    return 0;
  }
  int event = 0;
  // The left channel is tested first, so both loud together give 1.
  if (n.esquerre > kLlindarEstereo)
    event = 1;
  else if (n.dret > kLlindarEstereo)
    event = 2;
  if (event != 0) heSentitSo_ = true;
  return event;
}

}  // namespace InterruptorSo
