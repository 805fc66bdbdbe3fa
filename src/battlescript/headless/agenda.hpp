#pragma once

#include <functional>
#include <list>
#include <vector>

#include "battlescript/core/scheduler.hpp"
#include "battlescript/core/time.hpp"

namespace battlescript::headless {

/// The one clock of a headless play: it runs the hosts' own actions at their times and keeps their runtimes in step.
/// At one instant the scripts' timers run first, and then the actions in the order in which they were put down.
class Agenda {
 public:
  [[nodiscard]] BattleTime now() const { return now_; }

  /// The time that many seconds from now.
  [[nodiscard]] BattleTime in(double seconds) const { return later(now_, fromSeconds(seconds)); }

  void at(BattleTime time, std::function<void()> action);
  void after(double seconds, std::function<void()> action) { at(in(seconds), std::move(action)); }

  /// Runs `action` that many seconds from now, and again as often, for as long as it returns true. Each run puts the
  /// next one down as it starts, before whatever that run puts down.
  void every(double seconds, std::function<bool()> action);

  /// Sets the runtime's clock to this one, and keeps it so. The runtime lives for as long as the agenda is run.
  void drive(Scheduler& runtime);

  /// Runs until `done` says so, and then returns true, or until the clock has reached `limit`.
  bool runUntil(
      BattleTime limit, const std::function<bool()>& done = [] { return false; });

 private:
  struct Entry {
    BattleTime time;
    unsigned long long order;  ///< among actions of one instant, the earlier put down runs first
    std::function<void()> action;
  };

  struct Repeat {
    BattleTime time;
    unsigned long long order;
    BattleTime interval;
    std::function<bool()> action;
  };

  void moveTo(BattleTime time);
  std::function<void()> takeFirst();
  /// The repeated action that is due first, and before every other action, or none.
  std::list<Repeat>::iterator firstRepeat();
  void repeat(std::list<Repeat>::iterator due);

  BattleTime now_{};
  std::vector<Entry> actions_;  // a heap whose top is the action that runs first
  std::list<Repeat> repeats_;   // a few, which stay in place while they run
  unsigned long long putDown_ = 0;
  std::vector<Scheduler*> runtimes_;
};

}  // namespace battlescript::headless
