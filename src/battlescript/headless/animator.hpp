#pragma once

#include <string>
#include <vector>

#include "battlescript/core/name.hpp"
#include "battlescript/core/time.hpp"

namespace battlescript::headless {

/// The animation that a skeletal figure plays, and those queued behind it.
class Animator {
 public:
  /// Starts an animation of that many seconds, and drops whatever played or was queued.
  void play(Name name, bool loop, double seconds, BattleTime now);

  /// Queues an animation for the end of the last one; if that loops, for the end of its current or first cycle.
  void queue(Name name, bool loop, double seconds, BattleTime now);

  /// Drops whatever played or was queued.
  void stop();

  /// The animation on show, which stays in its last pose when it has ended. Empty before the first.
  [[nodiscard]] Name current(BattleTime now) const;

  /// Whether everything has been played to its end. A loop never has.
  [[nodiscard]] bool endedAt(BattleTime now) const;

  /// Goes up with each `play` or `stop`, so that whoever awaits the end of an animation can tell that it was replaced.
  [[nodiscard]] int take() const { return take_; }

 private:
  struct Clip {
    std::string name;
    bool loop;
    BattleTime start;
    BattleTime length;
  };

  std::vector<Clip> clips_;
  int take_ = 0;
};

}  // namespace battlescript::headless
