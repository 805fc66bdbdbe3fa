#pragma once

#include <chrono>

namespace battlescript {

/// Battle time is a whole number of microseconds, so that sums of delays are exact and never drift with the frame rate.
using BattleTime = std::chrono::microseconds;

/// Later than any clock gets.
inline constexpr BattleTime kNever = BattleTime::max();

/// Rounds to the nearest microsecond. Negative and NaN count as 0; what is too large to count is `kNever`.
constexpr BattleTime fromSeconds(double seconds) {
  constexpr double kTooLarge = 9e12;
  if (seconds >= kTooLarge) return kNever;
  if (!(seconds > 0)) return BattleTime::zero();
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is positive, and std::llround is slow and not constexpr.
  return BattleTime(static_cast<BattleTime::rep>(seconds * 1e6 + 0.5));
}

constexpr double toSeconds(BattleTime time) { return std::chrono::duration<double>(time).count(); }

/// `time + delay` for two values that are not negative, stopping at `kNever`.
constexpr BattleTime later(BattleTime time, BattleTime delay) { return delay >= kNever - time ? kNever : time + delay; }

}  // namespace battlescript
