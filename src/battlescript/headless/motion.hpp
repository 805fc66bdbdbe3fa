#pragma once

#include <cmath>

#include "battlescript/core/point.hpp"
#include "battlescript/core/time.hpp"

namespace battlescript::headless {

inline double distance(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

/// The point that far from `from` on the way to `to`, and no further than `to`.
inline Point towards(Point from, Point to, double step) {
  const double whole = distance(from, to);
  return whole <= step ? to : from + (to - from) * (step / whole);
}

/// The place of something that stands, or moves in a straight line at an even pace. A new move replaces the last.
class Motion {
 public:
  Motion(Point point = {}) : from_(point), to_(point) {}

  [[nodiscard]] Point at(BattleTime now) const {
    return movingAt(now) ? from_ + (to_ - from_) * (toSeconds(now - start_) / toSeconds(end_ - start_)) : to_;
  }

  [[nodiscard]] bool movingAt(BattleTime now) const { return now < end_; }
  [[nodiscard]] Point destination() const { return to_; }

  void moveTo(Point to, BattleTime now, double seconds) {
    from_ = at(now);
    to_ = to;
    start_ = now;
    end_ = later(now, fromSeconds(seconds));
  }

  void moveBy(Point offset, BattleTime now, double seconds) { moveTo(at(now) + offset, now, seconds); }

 private:
  Point from_;
  Point to_;
  BattleTime start_{};
  BattleTime end_{};
};

}  // namespace battlescript::headless
