/*
 * Times the current wait from the moment it changes, on a replaceable millisecond clock, and
 * reports the elapsed time as a fraction of its duration.
 */
#include "access/ProgresEspera.h"

#include <algorithm>
#include <chrono>

ProgresEspera::ProgresEspera()
    : clock_([] {
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count());
      }) {}

bool ProgresEspera::seguir(const std::optional<ModesRatoli::Espera> &espera, qint64 duradaMs) {
  if (espera == espera_) return false;
  espera_ = espera;
  inici_ = clock_();
  // At least 1 ms, so fraccio never divides by zero.
  durada_ = std::max<qint64>(duradaMs, 1);
  return true;
}

double ProgresEspera::fraccio() const {
  if (!espera_) return 0;
  return std::clamp(double(clock_() - inici_) / double(durada_), 0.0, 1.0);
}
