/*
 * Advances a shared clock from one due time to the next and runs what was put down for it. One-off
 * actions sit in a heap and repeated ones in a list, and both draw numbers from one counter, which
 * settles who goes first at the same instant. The loop in runUntil runs one due action at a time
 * and moves the clock only when none is left.
 */
#include "battlescript/headless/agenda.hpp"

#include <algorithm>

namespace battlescript::headless {
namespace {

// Orders a heap so that its top is the earliest action, and of those at one instant the first put down.
template <class A, class B>
bool runsLater(const A& a, const B& b) {
  return a.time != b.time ? a.time > b.time : a.order > b.order;
}

}  // namespace

void Agenda::at(BattleTime time, std::function<void()> action) {
  actions_.push_back({time, putDown_++, std::move(action)});
  std::push_heap(actions_.begin(), actions_.end(), runsLater<Entry, Entry>);
}

void Agenda::every(double seconds, std::function<bool()> action) {
  repeats_.push_back({in(seconds), putDown_++, fromSeconds(seconds), std::move(action)});
}

std::list<Agenda::Repeat>::iterator Agenda::firstRepeat() {
  auto first = repeats_.end();
  for (auto each = repeats_.begin(); each != repeats_.end(); ++each) {
    if (first == repeats_.end() || runsLater(*first, *each)) first = each;
  }
  // The earliest repeat still has to beat the top of the heap; if it loses, end tells runUntil to
  // take the one-off action.
  if (first != repeats_.end() && !actions_.empty() && runsLater(*first, actions_.front())) return repeats_.end();
  return first;
}

void Agenda::repeat(std::list<Repeat>::iterator due) {
  due->time = later(due->time, due->interval);
  due->order = putDown_++;
  // A list keeps this iterator valid even if the action puts down further repeats.
  if (!due->action()) repeats_.erase(due);
}

std::function<void()> Agenda::takeFirst() {
  std::pop_heap(actions_.begin(), actions_.end(), runsLater<Entry, Entry>);
  // Taken out of the heap before it runs, since the action may itself call at and reorder the
  // vector.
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
    const auto repeated = firstRepeat();
    BattleTime next = repeated != repeats_.end() ? repeated->time : actions_.empty() ? kNever : actions_.front().time;
    if (next <= now_) {
      if (repeated != repeats_.end()) {
        repeat(repeated);
      } else {
        takeFirst()();
      }
      continue;
    }
    // Checked only once nothing is due, so actions at the limit itself still run.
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
