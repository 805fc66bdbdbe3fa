#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "battlescript/core/script.hpp"
#include "battlescript/core/time.hpp"

namespace battlescript {

namespace detail {

/// A pending timer: when it falls due, its place among the timers of that instant, and what it calls. Numbers go up in
/// twos and an odd one marks a series, which keeps a timer at three words.
struct Timer {
  BattleTime::rep due;
  std::uint64_t number;
  const TableBase::Step* step;

  static constexpr std::uint64_t kSeriesBit = 1;
  [[nodiscard]] bool isSeries() const { return (number & kSeriesBit) != 0; }
  [[nodiscard]] bool belongsTo(const ScriptBase& script) const { return &step->table->owner() == &script; }
};

/// Whether `a` runs after `b`.
inline bool runsAfter(const Timer& a, const Timer& b) { return a.due != b.due ? a.due > b.due : a.number > b.number; }

/// A heap of timers with four children a node, the earliest on top.
///
/// Below its last timer the heap is filled to the end of its lowest level with timers that never fall due, so that
/// every node above that level has four children to compare, and a timer that sinks from the top passes each level the
/// same way: the earliest child is picked by arithmetic, without a branch that would be mispredicted every other time,
/// and without a test of where the timers end. That costs up to four times the room of the timers themselves, which is
/// little below the few thousand at which the timers move to buckets. An empty heap has one such timer on top.
class TimerHeap {
 public:
  TimerHeap() { clear(); }

  [[nodiscard]] std::size_t size() const { return size_; }

  /// The earliest timer, or one that never falls due.
  [[nodiscard]] const Timer& top() const { return nodes_.front(); }

  /// The earliest timer but the top, or one that never falls due.
  [[nodiscard]] const Timer& second() const { return depth_ > 0 ? nodes_[earliestOf(1).node] : kNoTimer; }

  /// The timers in no particular order.
  [[nodiscard]] const Timer* begin() const { return nodes_.data(); }
  [[nodiscard]] const Timer* end() const { return nodes_.data() + size_; }

  void push(const Timer& timer) {
    if (size_ == nodesDown(depth_)) ++depth_;
    if (nodes_.size() < nodesDown(depth_)) nodes_.resize(nodesDown(depth_), kNoTimer);
    climb(size_++, timer);
  }

  /// Puts `timer` in the place of the top, which is there.
  void replaceTop(const Timer& timer) { sinkFromTop(timer); }

  /// Takes the top off, which is there.
  void popTop() {
    const Timer last = nodes_[--size_];
    nodes_[size_] = kNoTimer;
    if (depth_ > 0 && size_ == nodesDown(depth_ - 1)) --depth_;
    if (size_ > 0) sinkFromTop(last);
  }

  /// Keeps the timers for which `keep` holds.
  template <class Keep>
  void keepIf(Keep keep) {
    std::vector<Timer> kept;
    std::copy_if(begin(), end(), std::back_inserter(kept), keep);
    clear();
    for (const Timer& timer : kept) push(timer);
  }

  void clear() {
    nodes_.assign(1, kNoTimer);
    size_ = 0;
    depth_ = 0;
  }

 private:
  static constexpr std::size_t kArity = 4;
  static constexpr Timer kNoTimer{kNever.count(), ~std::uint64_t{0}, nullptr};

  // The number of nodes down to the end of level `depth`, the root's level being 0.
  static constexpr std::size_t nodesDown(std::size_t depth) { return ((std::size_t{1} << (2 * depth + 2)) - 1) / 3; }

  static std::size_t firstChild(std::size_t node) { return kArity * node + 1; }
  static std::size_t parentOf(std::size_t node) { return (node - 1) / kArity; }

  struct Earliest {
    std::size_t node;
    BattleTime::rep due;
  };

  // The earliest of the four children from `first`. Their due times are chosen as they were read, not read again, so
  // that a level of the heap waits for one read of memory.
  [[nodiscard]] Earliest earliestOf(std::size_t first) const {
    const Timer* children = &nodes_[first];
    const bool left = runsAfter(children[0], children[1]);
    const bool right = runsAfter(children[2], children[3]);
    const Earliest a{first + static_cast<std::size_t>(left), left ? children[1].due : children[0].due};
    const Earliest b{first + 2 + static_cast<std::size_t>(right), right ? children[3].due : children[2].due};
    const bool later = a.due != b.due ? a.due > b.due : nodes_[a.node].number > nodes_[b.node].number;
    return later ? b : a;
  }

  // Lets the timer sink from the top for as long as it runs after the earliest child.
  void sinkFromTop(const Timer timer) {
    std::size_t hole = 0;
    for (std::size_t level = 0; level < depth_; ++level) {
      const Earliest child = earliestOf(firstChild(hole));
      // No two timers share a number, so this is where the timer runs before the child.
      if (timer.due != child.due ? timer.due < child.due : timer.number < nodes_[child.node].number) break;
      nodes_[hole] = nodes_[child.node];
      hole = child.node;
    }
    nodes_[hole] = timer;
  }

  // Lets the timer climb from `hole`, the last place, for as long as its parent runs after it.
  void climb(std::size_t hole, const Timer timer) {
    while (hole > 0 && runsAfter(nodes_[parentOf(hole)], timer)) {
      nodes_[hole] = nodes_[parentOf(hole)];
      hole = parentOf(hole);
    }
    nodes_[hole] = timer;
  }

  // The timers, and below them timers that never fall due, at least to the end of the lowest level. It keeps its size
  // when the heap shrinks, so that a heap whose size goes back and forth over the end of a level fills it only once.
  std::vector<Timer> nodes_;
  std::size_t size_ = 0;
  std::size_t depth_ = 0;  // the level of the last timer
};

/// Many timers, kept by the highest bit in which their due time differs from that of the last one taken off (a radix
/// heap: battle time never goes back). A timer moves to a lower bucket at most once for each bit, and most of the time
/// it is only appended to a short array, so that a hundred thousand cost hardly more a timer than a thousand. The
/// timers due at the instant of the last one taken off wait in `now_`, in their order of registration.
///
/// The buckets are chains of chunks from one pool, which grows only with the number of timers pending.
class TimerBuckets {
 public:
  [[nodiscard]] bool empty() const { return size_ == 0; }
  [[nodiscard]] std::size_t size() const { return size_; }

  [[nodiscard]] BattleTime::rep nextDue() const {
    if (front_ != now_.size()) return last_;
    return earliest_[static_cast<std::size_t>(std::countr_zero(filled_))];
  }

  /// Starts from the due time of the timer that was taken off last, which no timer to come is before.
  void restart(BattleTime::rep last) { last_ = last; }

  /// A timer that is not due before the last that was taken off.
  void push(const Timer& timer) {
    ++size_;
    if (timer.due != last_) return toBucket(timer);
    // Only a series that falls due again at once comes in behind a timer with a higher number.
    if (now_.size() == front_ || now_.back().number < timer.number) [[likely]] {
      now_.push_back(timer);
    } else {
      const auto later = std::upper_bound(now_.begin() + static_cast<std::ptrdiff_t>(front_), now_.end(), timer,
                                          [](const Timer& a, const Timer& b) { return a.number < b.number; });
      now_.insert(later, timer);
    }
  }

  /// Takes the earliest timer off. There is one.
  Timer pop() {
    if (front_ == now_.size()) settle();
    --size_;
    const Timer timer = now_[front_++];
    if (front_ == now_.size()) {
      now_.clear();
      front_ = 0;
    }
    return timer;
  }

  /// Calls `f` with each timer, and leaves the queue empty.
  template <class F>
  void drain(F f) {
    for (std::size_t i = front_; i < now_.size(); ++i) f(now_[i]);
    now_.clear();
    front_ = 0;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
      if ((filled_ & bitOf(bucket)) != 0) takeBucket(bucket, f);
    }
    size_ = 0;
  }

  void removeAllOf(const ScriptBase& script) {
    std::vector<Timer> kept;
    drain([&kept, &script](const Timer& timer) {
      if (!timer.belongsTo(script)) kept.push_back(timer);
    });
    for (const Timer& timer : kept) push(timer);
  }

  [[nodiscard]] bool holdsAnyOf(const ScriptBase& script) const {
    const auto belongs = [&script](const Timer& timer) { return timer.belongsTo(script); };
    if (std::any_of(now_.begin() + static_cast<std::ptrdiff_t>(front_), now_.end(), belongs)) return true;
    for (std::size_t bucket = 0; bucket < kBuckets; ++bucket) {
      if ((filled_ & bitOf(bucket)) == 0) continue;
      for (std::uint32_t chunk = heads_[bucket]; chunk != kNoChunk; chunk = chunks_[chunk].next) {
        const Chunk& held = chunks_[chunk];
        const std::uint32_t count = chunk == heads_[bucket] ? headCounts_[bucket] : kChunkSize;
        if (std::any_of(held.timers.begin(), held.timers.begin() + count, belongs)) return true;
      }
    }
    return false;
  }

 private:
  static constexpr std::size_t kBuckets = 64;
  static constexpr std::uint32_t kNoChunk = ~std::uint32_t{0};

  static constexpr std::uint32_t kChunkSize = 42;

  // Full, unless it is the head of its bucket. Its count is kept apart, so that an append touches the chunk only where
  // the timer goes.
  struct Chunk {
    std::array<Timer, kChunkSize> timers;  // a kilobyte
    std::uint32_t next = kNoChunk;
  };

  static constexpr std::uint64_t bitOf(std::size_t bucket) { return std::uint64_t{1} << bucket; }

  // Inlined, since spreading a bucket calls it for each timer, and a call costs more there than the move itself.
  [[gnu::always_inline]] void toBucket(const Timer& timer) {
    const auto bucket = static_cast<std::size_t>(std::bit_width(static_cast<std::uint64_t>(timer.due ^ last_)) - 1);
    if ((filled_ & bitOf(bucket)) == 0) {
      filled_ |= bitOf(bucket);
      earliest_[bucket] = timer.due;
      heads_[bucket] = newChunk(kNoChunk);
      headCounts_[bucket] = 0;
    } else if (timer.due < earliest_[bucket]) {
      earliest_[bucket] = timer.due;
    }
    if (headCounts_[bucket] == kChunkSize) {
      heads_[bucket] = newChunk(heads_[bucket]);
      headCounts_[bucket] = 0;
    }
    chunks_[heads_[bucket]].timers[headCounts_[bucket]++] = timer;
  }

  std::uint32_t newChunk(std::uint32_t next) {
    std::uint32_t chunk = free_;
    if (chunk != kNoChunk) {
      free_ = chunks_[chunk].next;
    } else {
      chunk = static_cast<std::uint32_t>(chunks_.size());
      chunks_.emplace_back();
    }
    chunks_[chunk].next = next;
    return chunk;
  }

  // Empties the bucket into `f` and gives its chunks back. `f` may fill only other buckets.
  template <class F>
  void takeBucket(std::size_t bucket, F& f) {
    filled_ &= ~bitOf(bucket);
    std::uint32_t count = headCounts_[bucket];
    for (std::uint32_t chunk = heads_[bucket]; chunk != kNoChunk; count = kChunkSize) {
      const std::uint32_t next = chunks_[chunk].next;
      for (std::uint32_t i = 0; i < count; ++i) f(chunks_[chunk].timers[i]);
      chunks_[chunk].next = free_;
      free_ = chunk;
      chunk = next;
    }
  }

  // Moves the clock of the queue to its earliest timer, and spreads the lowest bucket out below it.
  void settle() {
    const auto lowest = static_cast<std::size_t>(std::countr_zero(filled_));
    last_ = earliest_[lowest];
    const auto spread = [this](const Timer& timer) {
      if (timer.due == last_) {
        now_.push_back(timer);
      } else {
        toBucket(timer);
      }
    };
    takeBucket(lowest, spread);
    if (now_.size() > 1) {
      std::sort(now_.begin(), now_.end(), [](const Timer& a, const Timer& b) { return a.number < b.number; });
    }
  }

  BattleTime::rep last_ = 0;  // the due time of the timer taken off last
  std::vector<Timer> now_;    // the timers due at `last_`, in order from `front_`
  std::size_t front_ = 0;
  std::vector<Chunk> chunks_;
  std::uint32_t free_ = kNoChunk;
  std::array<std::uint32_t, kBuckets> heads_{};       // by the highest bit in which a due time differs from `last_`
  std::array<std::uint32_t, kBuckets> headCounts_{};  // the timers in the head chunk of each bucket
  std::array<BattleTime::rep, kBuckets> earliest_{};  // the earliest due time in each bucket that holds any
  std::uint64_t filled_ = 0;                          // a bit for each bucket that holds any
  std::size_t size_ = 0;
};

}  // namespace detail

/// The pending timers of a runtime, earliest first and, at one instant, in the order of their registration.
///
/// A few thousand are a heap. The timer taken off stays at its top while its handler runs, so that the timer
/// which the handler arms next, as most do, takes its place in one pass down the heap instead of two. Beyond that many
/// the timers move to buckets, which cost less a timer when there are many, and back to a heap when they are few again.
class TimerQueue {
 public:
  using Step = TableBase::Step;

  [[nodiscard]] BattleTime nextDue() const {
    if (mode_ == Mode::Heap) [[likely]] {
      return BattleTime(heap_.top().due);
    }
    if (mode_ == Mode::Spent) return BattleTime(heap_.second().due);
    return buckets_.empty() ? kNever : BattleTime(buckets_.nextDue());
  }

  /// A timer that falls due at `due`, which is not before the one taken off last, and before `kNever`.
  void add(BattleTime due, const Step& step) { place({due.count(), nextNumber(), &step}); }

  /// A series is one pending timer that is put back after each call, under the number that it was given first.
  void addSeries(BattleTime firstDue, BattleTime interval, int count, const Step& step) {
    if (count <= 0 || firstDue == kNever) return;
    const std::uint64_t number = nextNumber() | Timer::kSeriesBit;
    series_.push_back({number, interval, count, &step});
    push({firstDue.count(), number, &step});
  }

  /// Takes the earliest timer off if it falls due by `time`, or gives null.
  const Step* popDueBy(BattleTime time) {
    if (mode_ != Mode::Heap) [[unlikely]] {
      return popSpentOrInBucketsDueBy(time);
    }
    const Timer& top = heap_.top();
    if (top.due > time.count()) return nullptr;
    mode_ = Mode::Spent;
    last_ = top.due;
    const Step* step = top.step;
    if (top.isSeries()) [[unlikely]] {
      repeat(top);
    }
    return step;
  }

  /// When the timer taken off last fell due.
  [[nodiscard]] BattleTime lastDue() const { return BattleTime(last_); }

  void removeAllOf(const ScriptBase& script) {
    std::erase_if(series_, [&script](const Series& series) { return &series.step->table->owner() == &script; });
    if (mode_ == Mode::Buckets) return buckets_.removeAllOf(script);
    dropSpent();
    heap_.keepIf([&script](const Timer& timer) { return !timer.belongsTo(script); });
  }

  [[nodiscard]] bool holdsAnyOf(const ScriptBase& script) const {
    if (mode_ == Mode::Buckets) return buckets_.holdsAnyOf(script);
    const Timer* first = heap_.begin() + (mode_ == Mode::Spent ? 1 : 0);
    return std::any_of(first, heap_.end(), [&script](const Timer& timer) { return timer.belongsTo(script); });
  }

 private:
  using Timer = detail::Timer;

  // Where the heap gives way to buckets, and where they give way to it again.
  static constexpr std::size_t kManyTimers = 32768;
  static constexpr std::size_t kFewTimers = 8192;

  enum class Mode : std::uint8_t {
    Heap,
    Spent,    // a heap whose top is the timer taken off last, whose handler may still arm another in its place
    Buckets,  // many timers
  };

  struct Series {
    std::uint64_t number;
    BattleTime interval;
    int callsLeft;
    const Step* step;
  };

  std::uint64_t nextNumber() { return lastNumber_ += 2; }

  const Step* popSpentOrInBucketsDueBy(BattleTime time) {
    if (nextDue() > time) return nullptr;
    Timer timer;
    if (mode_ == Mode::Buckets) {
      timer = buckets_.pop();
      if (buckets_.size() < kFewTimers) toHeap();
    } else {
      dropSpent();
      timer = heap_.top();
      mode_ = Mode::Spent;
    }
    last_ = timer.due;
    if (timer.isSeries()) repeat(timer);
    return timer.step;
  }

  void push(const Timer& timer) {
    if (timer.due != kNever.count()) place(timer);
  }

  void place(const Timer& timer) {
    if (mode_ == Mode::Spent) [[likely]] {
      mode_ = Mode::Heap;
      return heap_.replaceTop(timer);
    }
    if (mode_ == Mode::Buckets) return buckets_.push(timer);
    heap_.push(timer);
    if (heap_.size() > kManyTimers) toBuckets();
  }

  // Takes the spent top off for good.
  void dropSpent() {
    if (mode_ != Mode::Spent) return;
    mode_ = Mode::Heap;
    heap_.popTop();
  }

  void toBuckets() {
    buckets_.restart(last_);
    for (const Timer& timer : heap_) buckets_.push(timer);
    heap_.clear();
    mode_ = Mode::Buckets;
  }

  void toHeap() {
    buckets_.drain([this](const Timer& timer) { heap_.push(timer); });
    mode_ = Mode::Heap;
  }

  // Takes a copy: the next of a series may go where the timer was.
  void repeat(const Timer timer) {
    const auto series = std::find_if(series_.begin(), series_.end(),
                                     [&timer](const Series& each) { return each.number == timer.number; });
    const BattleTime due = later(BattleTime(timer.due), series->interval);
    if (--series->callsLeft > 0 && due != kNever) {
      push({due.count(), timer.number, timer.step});
    } else {
      series_.erase(series);
    }
  }

  detail::TimerHeap heap_;
  Mode mode_ = Mode::Heap;
  detail::TimerBuckets buckets_;
  BattleTime::rep last_ = 0;  // the due time of the timer taken off last
  std::vector<Series> series_;
  std::uint64_t lastNumber_ = 0;
};

}  // namespace battlescript
