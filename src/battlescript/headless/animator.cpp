/*
 * Works out what a figure shows from the start times of its clips, so nothing has to be updated as
 * time passes.
 */
#include "battlescript/headless/animator.hpp"

#include <algorithm>

namespace battlescript::headless {

void Animator::play(Name name, bool loop, double seconds, BattleTime now) {
  stop();
  queue(name, loop, seconds, now);
}

void Animator::stop() {
  clips_.clear();
  ++take_;
}

void Animator::queue(Name name, bool loop, double seconds, BattleTime now) {
  BattleTime start = now;
  if (!clips_.empty()) {
    const Clip& last = clips_.back();
    // A loop gives way at the end of the cycle it is in: if it started at 0 with a length of 2 and
    // the next clip is queued at 5, two cycles are done and that clip starts at 6.
    const auto cyclesDone = last.loop && now > last.start ? (now - last.start) / last.length : 0;
    start = std::max(now, last.start + (cyclesDone + 1) * last.length);
  }
  // At least one unit long, as the length serves as a divisor above.
  clips_.push_back({std::string(name), loop, start, std::max(fromSeconds(seconds), BattleTime(1))});
}

Name Animator::current(BattleTime now) const {
  const auto clip = std::find_if(clips_.rbegin(), clips_.rend(), [now](const Clip& each) { return each.start <= now; });
  return clip != clips_.rend() ? Name(clip->name) : Name();
}

bool Animator::endedAt(BattleTime now) const {
  return clips_.empty() || (!clips_.back().loop && now >= clips_.back().start + clips_.back().length);
}

}  // namespace battlescript::headless
