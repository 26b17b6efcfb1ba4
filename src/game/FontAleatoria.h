#pragma once

#include <cstdint>
#include <random>

// Where the guessing game's random choices come from. Seeded, so that a test (or a teacher
// repeating a session) gets the same sequence again.
class FontAleatoria {
 public:
  virtual ~FontAleatoria() = default;
  // A uniformly chosen integer in lo..hi, both included (lo <= hi).
  virtual int entre(int lo, int hi) = 0;
};

class FontAleatoriaMt final : public FontAleatoria {
 public:
  explicit FontAleatoriaMt(std::uint32_t llavor) : motor_(llavor) {}
  // Seeded from the system's random device.
  FontAleatoriaMt() : motor_(std::random_device{}()) {}

  int entre(int lo, int hi) override { return std::uniform_int_distribution<int>(lo, hi)(motor_); }

 private:
  std::mt19937 motor_;
};
