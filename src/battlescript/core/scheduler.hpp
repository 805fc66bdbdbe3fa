#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlescript/core/event.hpp"
#include "battlescript/core/host.hpp"
#include "battlescript/core/observer.hpp"
#include "battlescript/core/script.hpp"
#include "battlescript/core/time.hpp"
#include "battlescript/core/timer_queue.hpp"

namespace battlescript {

/// Decides which handler runs next, for all the scripts on one host. `Runtime` is its typed face.
///
/// One handler runs at a time. What the host sends meanwhile waits its turn, behind the timers that are due by then.
/// If a host operation throws, the exception passes to the host's caller and the rest of the handler that called the
/// operation is lost. The scheduler stays usable: the next call runs what was due or waiting.
/// Whether an observer watches or not, every phase, event and timer takes the same way to its handler.
class Scheduler {
 public:
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Inside a timer's handler this is the time at which that timer fell due.
  [[nodiscard]] BattleTime now() const { return now_; }

  /// When the earliest timer falls due, or `kNever`.
  [[nodiscard]] BattleTime nextDue() const { return timers_.nextDue(); }

  /// Moves the clock on and runs the timers on the way. The clock never goes back.
  ///
  /// From inside an operation it only moves the clock's goal, and `now()` stays where the running handler is: that
  /// handler finishes first, and the timers on the way run, in their order, before the call into the runtime that is
  /// on the stack returns. `advanceBy` counts from the last goal, so two steps inside one operation add up.
  void advanceTo(BattleTime time);
  void advanceBy(BattleTime step);

  /// Shows every delivery from now on to the observer, or with null to nobody.
  void observe(Observer* observer) { observer_ = observer; }

 protected:
  explicit Scheduler(Host& host) : host_(&host) {}
  ~Scheduler();

  void adopt(std::shared_ptr<ScriptBase> script);
  [[nodiscard]] std::shared_ptr<ScriptBase> callingScript() const;

 private:
  friend class Host;
  template <class H>
  friend class RunningScript;

  using Cause = Delivery::Cause;
  template <bool kAtHome>
  class BasicTurn;
  using Turn = BasicTurn<false>;     // takes the host from wherever it is
  using HomeTurn = BasicTurn<true>;  // of an idle scheduler, which has the host already

  enum class State {
    Idle,         // nothing is due, nothing waits, and the host's operations are this scheduler's
    Away,         // as Idle, but the host's operations have gone to another scheduler, or to none
    Running,      // a handler is on the stack
    Interrupted,  // an exception left work undone
  };

  // A phase or an event that waits its turn. Its texts, the table's name and the event's included, are copies that
  // live in the entry, since the host may have made them at run time in a buffer of its own.
  struct Waiting {
    BattleTime time{};
    std::shared_ptr<ScriptBase> script;
    Cause cause = Cause::Event;
    TableName table;
    EventInfo event;
    std::array<Argument, kMaxEventArguments> arguments;
    std::array<std::string, kMaxEventArguments> texts;
    std::string tableName;
    std::string eventName;
    std::string signature;
  };

  // From the host, for a script that is open.
  void fire(ScriptBase& script, const EventInfo& event, const Argument* arguments);
  void post(ScriptBase& script, Cause cause, TableName table, const EventInfo& event, const Argument* arguments);
  void close(ScriptBase& script);

  void takeHost();
  void giveHostBack();
  void run();
  void catchUp();
  void attend();
  void catchUpAfterEvent();
  void deliverWaiting();
  void drainWaiting();
  void enter(ScriptBase& script, Cause cause, TableName name);
  void deliver(ScriptBase& script, Cause cause, TableName name, TableBase* table, const EventInfo& event,
               const Argument* arguments);
  void deliver(const TableBase::Step& step);
  void showTimer(const TableBase::Step& step);
  void retireClosedScripts();
  void showClose(Name scriptId);
  void tell(Name scriptId);
  void showDelivery(const ScriptBase& script, Cause cause, TableName name, const TableBase* table,
                    const EventInfo& event, const Argument* arguments);
  [[nodiscard]] std::shared_ptr<ScriptBase> share(const ScriptBase& script) const;

  Host* host_;
  Scheduler* outer_ = nullptr;  // while a turn runs inside a handler of another scheduler, that one
  Observer* observer_ = nullptr;
  State state_ = State::Away;
  bool workLeft_ = false;  // a handler has done something that `catchUp` must look at
  bool someScriptClosed_ = false;
  bool attention_ = false;        // a script may have closed, or something may wait: `catchUp` takes the long way
  int tellingOfCloses_ = 0;       // how many calls of `onScriptClosed` are on the stack
  TableBase* calling_ = nullptr;  // the table whose handler runs
  BattleTime now_{};
  BattleTime target_{};  // where the host has asked the clock to go
  TimerQueue timers_;
  std::vector<std::shared_ptr<ScriptBase>> scripts_;

  // The entries from `waitingFront_` up to `waitingEnd_` wait. The others are kept for their buffers, and once
  // nothing waits a few of them stay, so that a burst of waiting events leaves behind less than 1 MiB.
  std::deque<Waiting> waiting_;
  std::size_t waitingFront_ = 0;
  std::size_t waitingEnd_ = 0;
};

// One stretch of running handlers, for which the host's own operations are this scheduler's. Unless it is finished, an
// exception cut it short.
//
// The host goes on pointing at the scheduler that ran last, so that a game with one runtime hands its host over once,
// not at every event. A turn that starts inside another scheduler's handler gives the host back to it at its end. The
// turn of an idle scheduler finds the host its own already, and neither takes it nor gives it back.
template <bool kAtHome>
class Scheduler::BasicTurn {
 public:
  explicit BasicTurn(Scheduler& scheduler) : scheduler_(scheduler) {
    if (!kAtHome && scheduler.host_->scheduler_ != &scheduler) [[unlikely]] {
      scheduler.takeHost();
    }
    scheduler.state_ = State::Running;
  }
  BasicTurn(const BasicTurn&) = delete;
  BasicTurn& operator=(const BasicTurn&) = delete;

  ~BasicTurn() {
    scheduler_.calling_ = nullptr;
    scheduler_.state_ = outcome_;
    if (!kAtHome && scheduler_.outer_ != nullptr) [[unlikely]] {
      scheduler_.giveHostBack();
    }
  }

  void finish() { outcome_ = State::Idle; }

 private:
  Scheduler& scheduler_;
  State outcome_ = State::Interrupted;
};

inline void Scheduler::advanceTo(BattleTime time) {
  target_ = std::clamp(time, target_, kNever - BattleTime(1));
  run();
}

inline void Scheduler::run() {
  if (state_ == State::Running) {
    workLeft_ = true;
    return;
  }
  Turn turn(*this);
  catchUp();
  turn.finish();
}

// Runs what is due by the goal, in its order. The common turn, a timer while nothing waits, is written here, so that it
// keeps its values where the caller keeps them.
inline void Scheduler::catchUp() {
  for (;;) {
    if (attention_) [[unlikely]] {
      attend();
      continue;
    }
    const TableBase::Step* step = timers_.popDueBy(target_);
    if (step == nullptr) break;
    now_ = timers_.lastDue();
    deliver(*step);
  }
  now_ = target_;
  workLeft_ = false;
}

inline void Scheduler::deliver(const TableBase::Step& step) {
  if (observer_ != nullptr) [[unlikely]] {
    showTimer(step);
  }
  if (!step.handler) return;
  calling_ = step.table;
  step.handler(*host_, nullptr);
}

// An event for the current table, sent while nothing runs and the host is this scheduler's, goes straight to its
// handler. Any other goes the long way, which takes the host and runs first what was left.
inline void Scheduler::fire(ScriptBase& script, const EventInfo& event, const Argument* arguments) {
  if (state_ != State::Idle) [[unlikely]] {
    return post(script, Cause::Event, {}, event, arguments);
  }
  HomeTurn turn(*this);
  deliver(script, Cause::Event, {}, script.current_, event, arguments);
  if (workLeft_) catchUpAfterEvent();
  turn.finish();
}

inline void Scheduler::deliver(ScriptBase& script, Cause cause, TableName name, TableBase* table,
                               const EventInfo& event, const Argument* arguments) {
  if (observer_ != nullptr) [[unlikely]] {
    showDelivery(script, cause, name, table, event, arguments);
  }
  const detail::Handler handler = table != nullptr ? table->handler(event) : detail::Handler{};
  if (!handler) return;
  calling_ = table;
  handler(*host_, arguments);
}

}  // namespace battlescript
