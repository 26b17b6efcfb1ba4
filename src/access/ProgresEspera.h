#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

#include "access/ModesRatoli.h"

// How far the wait on a cell has gone (a dwell's interval, a hold's tenths), for the line the
// board draws along the cell's frame. It follows the pointer modes' wait: a wait that starts
// (ModesRatoli::Espera with a new generation) is timed from that moment, on a clock tests can
// replace.
class ProgresEspera {
 public:
  using Clock = std::function<qint64()>;  // monotonic milliseconds

  ProgresEspera();
  void setClock(Clock clock) { clock_ = std::move(clock); }

  // The wait as the modes leave it, and how long it lasts; true when the line shown changes
  // (another cell, a wait started again, or no wait any more).
  bool seguir(const std::optional<ModesRatoli::Espera> &espera, qint64 duradaMs);

  bool actiu() const { return espera_.has_value(); }
  ModesRatoli::Casella casella() const {
    return espera_ ? espera_->casella : ModesRatoli::Casella{};
  }
  // 0 as the wait starts, 1 at its end (the click), never beyond.
  double fraccio() const;

 private:
  Clock clock_;
  std::optional<ModesRatoli::Espera> espera_;
  qint64 inici_ = 0;
  qint64 durada_ = 0;
};
