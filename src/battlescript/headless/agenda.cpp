#include "battlescript/headless/agenda.hpp"

#include <algorithm>

namespace battlescript::headless {

void Agenda::drive(Scheduler& runtime) {
  runtime.advanceTo(now_);
  runtimes_.push_back(&runtime);
}

bool Agenda::runUntil(BattleTime limit, const std::function<bool()>& done) {
  while (!done()) {
    BattleTime next = actions_.empty() ? kNever : actions_.begin()->first;
    if (next <= now_) {
      actions_.extract(actions_.begin()).mapped()();
      continue;
    }
    if (now_ >= limit) return false;
    for (const Scheduler* runtime : runtimes_) next = std::min(next, runtime->nextDue());
    moveTo(std::min(next, limit));
  }
  return true;
}

void Agenda::moveTo(BattleTime time) {
  now_ = time;
  for (Scheduler* runtime : runtimes_) runtime->advanceTo(now_);
}

}  // namespace battlescript::headless
