#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battlescript/core/script.hpp"
#include "battlescript/core/time.hpp"

namespace battlescript {

/// The pending timers of a runtime, earliest first and, at one instant, in the order of their registration.
class TimerQueue {
 public:
  using Step = TableBase::Step;

  [[nodiscard]] BattleTime nextDue() const { return heap_.empty() ? kNever : heap_.front().due; }

  void add(BattleTime due, const Step& step) { push({due, nextNumber(), &step}); }

  /// A series is one pending timer that is put back after each call, under the number that it was given first.
  void addSeries(BattleTime firstDue, BattleTime interval, int count, const Step& step) {
    if (count <= 0 || firstDue == kNever) return;
    const std::uint64_t number = nextNumber() | kSeriesBit;
    series_.push_back({number, interval, count, &step});
    push({firstDue, number, &step});
  }

  /// Takes the earliest timer off. There is one.
  const Step& pop() {
    const Timer timer = heap_.front();
    removeFront();
    if ((timer.number & kSeriesBit) != 0) repeat(timer);
    return *timer.step;
  }

  void removeAllOf(const ScriptBase& script) {
    const auto belongs = [&script](const auto& entry) { return &entry.step->table->owner() == &script; };
    std::erase_if(series_, belongs);
    if (std::erase_if(heap_, belongs) > 0) std::make_heap(heap_.begin(), heap_.end(), RunsAfter{});
  }

  [[nodiscard]] bool holdsAnyOf(const ScriptBase& script) const {
    return std::any_of(heap_.begin(), heap_.end(),
                       [&script](const Timer& timer) { return &timer.step->table->owner() == &script; });
  }

 private:
  // Numbers go up in twos and an odd one marks a series, which keeps a timer at three words.
  static constexpr std::uint64_t kSeriesBit = 1;

  struct Timer {
    BattleTime due;
    std::uint64_t number;
    const Step* step;
  };

  struct Series {
    std::uint64_t number;
    BattleTime interval;
    int callsLeft;
    const Step* step;
  };

  struct RunsAfter {
    bool operator()(const Timer& a, const Timer& b) const {
      return a.due.count() != b.due.count() ? a.due.count() > b.due.count() : a.number > b.number;
    }
  };

  std::uint64_t nextNumber() { return lastNumber_ += 2; }

  void push(const Timer& timer) {
    if (timer.due == kNever) return;
    heap_.push_back(timer);
    std::push_heap(heap_.begin(), heap_.end(), RunsAfter{});
  }

  // As std::pop_heap, but it picks the earlier child by arithmetic: a branch there is mispredicted every other time.
  void removeFront() {
    const Timer last = heap_.back();
    heap_.pop_back();
    const std::size_t size = heap_.size();
    if (size == 0) return;
    std::size_t hole = 0;
    for (std::size_t child = 1; child < size; child = 2 * hole + 1) {
      if (child + 1 < size) child += static_cast<std::size_t>(RunsAfter{}(heap_[child], heap_[child + 1]));
      if (!RunsAfter{}(last, heap_[child])) break;
      heap_[hole] = heap_[child];
      hole = child;
    }
    heap_[hole] = last;
  }

  void repeat(const Timer& timer) {
    const auto series = std::find_if(series_.begin(), series_.end(),
                                     [&timer](const Series& each) { return each.number == timer.number; });
    const BattleTime due = later(timer.due, series->interval);
    if (--series->callsLeft > 0 && due != kNever) {
      push({due, timer.number, timer.step});
    } else {
      series_.erase(series);
    }
  }

  std::vector<Timer> heap_;
  std::vector<Series> series_;
  std::uint64_t lastNumber_ = 0;
};

}  // namespace battlescript
