#include "battlescript/headless/agenda.hpp"

#include <algorithm>

namespace battlescript::headless {
namespace {

// Orders a heap so that its top is the earliest action, and of those at one instant the first put down.
template <class Entry>
bool runsLater(const Entry& a, const Entry& b) {
  return a.time != b.time ? a.time > b.time : a.order > b.order;
}

}  // namespace

void Agenda::at(BattleTime time, std::function<void()> action) {
  actions_.push_back({time, putDown_++, std::move(action)});
  std::push_heap(actions_.begin(), actions_.end(), runsLater<Entry>);
}

std::function<void()> Agenda::takeFirst() {
  std::pop_heap(actions_.begin(), actions_.end(), runsLater<Entry>);
  std::function<void()> action = std::move(actions_.back().action);
  actions_.pop_back();
  return action;
}

void Agenda::drive(Scheduler& runtime) {
  runtime.advanceTo(now_);
  runtimes_.push_back(&runtime);
}

bool Agenda::runUntil(BattleTime limit, const std::function<bool()>& done) {
  while (!done()) {
    BattleTime next = actions_.empty() ? kNever : actions_.front().time;
    if (next <= now_) {
      takeFirst()();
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
