#include "battlescript/core/scheduler.hpp"

#include <algorithm>
#include <cassert>
#include <deque>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

namespace battlescript {

Scheduler::~Scheduler() {
  assert(state_ != State::Running && "a runtime is not destroyed from inside one of its handlers");
  assert(tellingOfCloses_ == 0 && "a runtime is not destroyed while it tells its host of a close");
  for (const auto& script : scripts_) script->closed_ = true;
  if (host_->scheduler_ == this) host_->scheduler_ = nullptr;
}

void Scheduler::advanceBy(BattleTime step) { advanceTo(later(target_, std::max(step, BattleTime::zero()))); }

// The scheduler that the host pointed at is either running a handler, which this turn runs inside of, or it is not
// and needs the host no more. Only a running one is alive for certain when this turn ends, and gets the host back; an
// idle one learns that the host has gone.
void Scheduler::takeHost() {
  Scheduler* last = std::exchange(host_->scheduler_, this);
  if (last == nullptr) return;
  if (last->state_ == State::Running) {
    outer_ = last;
  } else if (last->state_ == State::Idle) {
    last->state_ = State::Away;
  }
}

void Scheduler::giveHostBack() {
  host_->scheduler_ = std::exchange(outer_, nullptr);
  if (state_ == State::Idle) state_ = State::Away;
}

void Scheduler::adopt(std::shared_ptr<ScriptBase> script) { scripts_.push_back(std::move(script)); }

std::shared_ptr<ScriptBase> Scheduler::callingScript() const {
  return calling_ != nullptr ? share(calling_->owner()) : nullptr;
}

std::shared_ptr<ScriptBase> Scheduler::share(const ScriptBase& script) const {
  return *std::find_if(scripts_.begin(), scripts_.end(), [&script](const auto& each) { return each.get() == &script; });
}

void Scheduler::showDelivery(const ScriptBase& script, Cause cause, TableName name, const TableBase* table,
                             const EventInfo& event, const Argument* arguments) {
  const bool handled = table != nullptr && table->handler(event);
  observer_->delivering({now_, script.id(), cause, (table != nullptr ? table->name() : name).text, event.name,
                         std::span(arguments, event.signature.size()), handled});
}

void Scheduler::showTimer(const TableBase::Step& step) {
  observer_->delivering({now_, step.table->owner().id(), Cause::Timer, step.table->name().text, step.name,
                         std::span<const Argument>(), static_cast<bool>(step.handler)});
}

void Scheduler::enter(ScriptBase& script, Cause cause, TableName name) {
  TableBase* table = script.find(name);
  if (table != nullptr) script.current_ = table;
  deliver(script, cause, name, table, Enter, nullptr);
}

namespace {

// Copies a text into a buffer that is kept, and gives the copy.
Name keep(std::string& buffer, Name text) {
  buffer.assign(text);
  return buffer;
}

// Far above any name or shout: a buffer that has grown beyond it goes, rather than keep its size for the runtime's
// life.
constexpr std::size_t kKeptBufferSize = 4096;

// Far more events than wait at once in a battle. A list that a burst grew beyond them goes back to them.
constexpr std::size_t kKeptWaitingEntries = 32;

void letGoIfLarge(std::string& buffer) {
  if (buffer.capacity() > kKeptBufferSize) std::string().swap(buffer);
}

}  // namespace

void Scheduler::post(ScriptBase& script, Cause cause, TableName table, const EventInfo& event,
                     const Argument* arguments) {
  if (waitingEnd_ == waiting_.size()) waiting_.emplace_back();
  Waiting& entry = waiting_[waitingEnd_];
  entry.time = state_ == State::Running ? now_ : target_;
  entry.script = share(script);
  entry.cause = cause;
  entry.table = TableName{keep(entry.tableName, table.text)};
  entry.event = {keep(entry.eventName, event.name), keep(entry.signature, event.signature), event.slot};
  for (std::size_t i = 0; i < event.signature.size(); ++i) {
    const Argument& argument = arguments[i];
    entry.arguments[i] = argument.kind() == Argument::Kind::Text ? keep(entry.texts[i], argument.as<Name>()) : argument;
  }
  ++waitingEnd_;
  attention_ = true;
  run();
}

void Scheduler::close(ScriptBase& script) {
  script.closed_ = true;
  someScriptClosed_ = true;
  attention_ = true;
  workLeft_ = true;
  if (state_ != State::Running) retireClosedScripts();
}

// Retires the scripts that have closed, then runs what waits, or a timer before it if that falls due by the time that
// it was sent.
void Scheduler::attend() {
  if (someScriptClosed_) retireClosedScripts();
  if (waitingFront_ != waitingEnd_) {
    if (const TableBase::Step* step = timers_.popDueBy(std::max(now_, waiting_[waitingFront_].time))) {
      now_ = timers_.lastDue();
      deliver(*step);
    } else {
      deliverWaiting();
      if (waitingFront_ == waitingEnd_) drainWaiting();
    }
  } else if (waitingEnd_ != 0) {
    drainWaiting();  // the last event to wait threw as it ran, before its list could drain
  }
  attention_ = someScriptClosed_ || waitingFront_ != waitingEnd_;
}

// Nothing waits any more. The list only grows while something waits, at its end, and has at most the kept entries
// once it has drained; so it holds more than those only if more waited at once since. The entries that a burst added
// beyond them go, with their buffers, and so does the room for their places, which only a fresh list gives back. The
// kept entries' views into their buffers are stale, as in every entry whose event has run, and the next `post` writes
// them anew.
void Scheduler::drainWaiting() {
  constexpr std::size_t kBuffersOfAnEntry = kMaxEventArguments + 3;
  static_assert(kKeptWaitingEntries * (sizeof(Waiting) + kBuffersOfAnEntry * kKeptBufferSize) < (std::size_t{1} << 20U),
                "what the kept entries hold stays under 1 MiB");
  if (waitingEnd_ > kKeptWaitingEntries) [[unlikely]] {
    const auto kept = waiting_.begin() + kKeptWaitingEntries;
    std::deque<Waiting>(std::make_move_iterator(waiting_.begin()), std::make_move_iterator(kept)).swap(waiting_);
  }
  waitingFront_ = waitingEnd_ = 0;
}

// Out of line: most events arm nothing that falls due at once.
void Scheduler::catchUpAfterEvent() { catchUp(); }

// An entry keeps its buffers, so that the texts and names of the next event to wait need no allocation. A buffer that
// a huge text or name has grown, the table's, the event's and the types' included, is let go of once its event has
// run, or has been dropped because its script has closed, whether the handler returned or threw.
void Scheduler::deliverWaiting() {
  struct LetGoOfLargeBuffers {
    Waiting& entry;
    explicit LetGoOfLargeBuffers(Waiting& waiting) : entry(waiting) {}
    LetGoOfLargeBuffers(const LetGoOfLargeBuffers&) = delete;
    LetGoOfLargeBuffers& operator=(const LetGoOfLargeBuffers&) = delete;
    ~LetGoOfLargeBuffers() {
      for (std::string& text : entry.texts) letGoIfLarge(text);
      for (std::string* name : {&entry.tableName, &entry.eventName, &entry.signature}) letGoIfLarge(*name);
    }
  };
  Waiting& entry = waiting_[waitingFront_++];
  const std::shared_ptr<ScriptBase> script = std::move(entry.script);
  const LetGoOfLargeBuffers afterwards(entry);
  now_ = std::max(now_, entry.time);
  if (script->closed_) return;
  if (entry.cause == Cause::Phase) {
    enter(*script, entry.cause, entry.table);
  } else {
    TableBase* table = entry.cause == Cause::Event ? script->current_ : script->find(entry.table);
    deliver(*script, entry.cause, entry.table, table, entry.event, entry.arguments.data());
  }
}

// One at a time, so that the host may start or close scripts when it hears of a close. A script leaves the list, and
// its timers go, before the host hears of it, so that it is told once. Should the host throw, the scripts that are left
// to tell wait for the next call into the runtime, which takes the long way and tells them before anything else runs.
//
// The observer is shown each close just before the host hears of it. Should the observer throw, the host is told of
// that close all the same, and then the observer's exception passes on, as the first failure; should the host then
// throw too, its exception gives way to the observer's. Either way the close has reached the host once, and the
// scripts left to tell are told at the next call.
void Scheduler::retireClosedScripts() {
  calling_ = nullptr;
  const auto isClosed = [](const auto& script) { return script->closed_; };
  for (;;) {
    const auto closed = std::find_if(scripts_.begin(), scripts_.end(), isClosed);
    if (closed == scripts_.end()) break;
    const std::shared_ptr<ScriptBase> script = std::move(*closed);
    scripts_.erase(closed);
    timers_.removeAllOf(*script);
    if (observer_ != nullptr) showClose(script->id());
    tell(script->id());
  }
  someScriptClosed_ = false;
}

// Built without exceptions, the library meets none, and only shows the close.
void Scheduler::showClose(Name scriptId) {
#if defined(__cpp_exceptions)
  try {
    observer_->closed(now_, scriptId);
  } catch (...) {
    const std::exception_ptr observerFailure = std::current_exception();
    try {
      tell(scriptId);
    } catch (...) {
      // The observer's failure came first, and is the one that passes on.
    }
    std::rethrow_exception(observerFailure);
  }
#else
  observer_->closed(now_, scriptId);
#endif
}

// The count of closes being told stays true when the host throws, so that the runtime may then be destroyed.
void Scheduler::tell(Name scriptId) {
  class Telling {
   public:
    explicit Telling(int& count) : count_(count) { ++count_; }
    Telling(const Telling&) = delete;
    Telling& operator=(const Telling&) = delete;
    ~Telling() { --count_; }

   private:
    int& count_;
  };
  const Telling telling(tellingOfCloses_);
  host_->onScriptClosed(scriptId);
}

// The operations that the runtime answers. Outside a handler there is no script to act for, and they do nothing.

void Host::RegEventDelayCustom(double seconds, StepName handlerName) {
  if (scheduler_ == nullptr || scheduler_->calling_ == nullptr) return;
  const TableBase::Step& step = scheduler_->calling_->step(handlerName);
  const BattleTime delay = fromSeconds(seconds);
  if (delay >= kNever - scheduler_->now_) return;  // a timer that never falls due
  scheduler_->timers_.add(scheduler_->now_ + delay, step);
  scheduler_->workLeft_ = true;
}

void Host::armSeries(double interval, int count, double firstDelay, TableName table, StepName handlerName) {
  if (scheduler_ == nullptr || scheduler_->calling_ == nullptr) return;
  if (TableBase* target = scheduler_->calling_->owner().find(table)) {
    scheduler_->timers_.addSeries(later(scheduler_->now_, fromSeconds(firstDelay)), fromSeconds(interval), count,
                                  target->step(handlerName));
    scheduler_->workLeft_ = true;
  }
}

void Host::ChangeState(TableName stateName) {
  TableBase* caller = scheduler_ != nullptr ? scheduler_->calling_ : nullptr;
  if (caller == nullptr || caller->owner().closed()) return;
  scheduler_->enter(caller->owner(), Delivery::Cause::StateChange, stateName);
  scheduler_->calling_ = caller;
}

bool Host::closeCaller() {
  TableBase* caller = scheduler_ != nullptr ? scheduler_->calling_ : nullptr;
  if (caller == nullptr || caller->owner().closed()) return false;
  scheduler_->close(caller->owner());
  return true;
}

}  // namespace battlescript
