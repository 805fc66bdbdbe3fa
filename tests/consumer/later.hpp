#pragma once

#include <battlescript/core/time.hpp>

#include <functional>
#include <map>
#include <utility>

namespace game {

using battlescript::BattleTime;

/// What a scene has promised to do at a battle time: a story that closes, a figure that has loaded. Things due at one
/// time are done in the order in which they were promised.
class Later {
 public:
  void at(BattleTime time, std::function<void()> what) { promises_.emplace(time, std::move(what)); }

  /// Does everything that is due by `now`, what it promises in turn included.
  void doDue(BattleTime now) {
    while (!promises_.empty() && promises_.begin()->first <= now) {
      const std::function<void()> what = std::move(promises_.begin()->second);
      promises_.erase(promises_.begin());
      what();
    }
  }

 private:
  std::multimap<BattleTime, std::function<void()>> promises_;
};

}  // namespace game
