#pragma once

#include "battlescript/core/time.hpp"

namespace battlescript::headless {

/// A scale or a zoom that rises from 1 to its peak, stays there, and falls back by itself. Times are in seconds.
struct Swell {
  BattleTime start{};
  double peak = 1;
  double rise = 0;
  double hold = 0;
  double fall = 0;

  [[nodiscard]] double at(BattleTime now) const {
    const double elapsed = toSeconds(now - start);
    const double left = rise + hold + fall - elapsed;
    if (left <= 0) return 1;
    if (elapsed < rise) return 1 + (peak - 1) * elapsed / rise;
    return left < fall ? 1 + (peak - 1) * left / fall : peak;
  }
};

}  // namespace battlescript::headless
