#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "battlescript/core/event.hpp"
#include "battlescript/core/registry.hpp"
#include "battlescript/core/scheduler.hpp"
#include "battlescript/core/script.hpp"

namespace battlescript {

template <class H>
class Runtime;

/// The host's handle on one start of a script. Copies refer to the same start, and dropping the last of them closes
/// it as `close()` does, so that a script that the game has let go of calls the host no more. Handles made by
/// `Runtime::caller()` count too.
///
/// From outside a handler, `enter` and the `fire`s run the handler before they return, with the timers that fall due
/// at once because of it. From inside an operation they only queue: the phase or event waits, with copies of its
/// arguments and of the names of its table and event, until the running handler has returned. A script that is closed
/// takes nothing more, and so a handle may safely outlive its runtime.
template <class H>
class RunningScript {
 public:
  /// A handle on no script, which counts as closed.
  RunningScript() = default;

  RunningScript(const RunningScript& other) : scheduler_(other.scheduler_), script_(other.script_) { hold(); }
  RunningScript(RunningScript&& other) noexcept
      : scheduler_(std::exchange(other.scheduler_, nullptr)), script_(std::move(other.script_)) {}
  RunningScript& operator=(RunningScript other) noexcept {
    std::swap(scheduler_, other.scheduler_);
    std::swap(script_, other.script_);
    return *this;
  }
  ~RunningScript() {
    if (script_ && --script_->handles_ == 0) close();
  }

  [[nodiscard]] Name id() const { return script_ ? script_->id() : Name(); }
  [[nodiscard]] bool closed() const { return !script_ || script_->closed(); }
  [[nodiscard]] bool defines(TableName table) const { return script_ && script_->find(table) != nullptr; }
  [[nodiscard]] bool hasPendingTimers() const { return !closed() && scheduler_->timers_.holdsAnyOf(*script_); }

  /// The table that gets the host's events: none until the first is entered.
  [[nodiscard]] std::optional<TableName> currentTable() const {
    if (!script_ || script_->current() == nullptr) return std::nullopt;
    return script_->current()->name();
  }

  /// Makes the phase's table current and runs its `Enter`. If the script lacks that table, nothing changes.
  void enter(const Phase<H>& phase) const {
    if (!closed()) scheduler_->post(*script_, Delivery::Cause::Phase, phase, Enter, nullptr);
  }

  /// Sends an event to the table that is current when its turn comes. Its texts must last until this call returns,
  /// whatever operations the handler calls. A copy of an event whose slot has been changed since, to one of other types
  /// or to none of the host's, or whose text of its types now says other types, in its letters or in its length, is not
  /// sent; one moved to another slot of the same types is sent, and runs that slot's handler.
  template <class... Params>
  void fire(const Event<H, Params...>& event, std::type_identity_t<Params>... arguments) const {
    const std::array<Argument, sizeof...(Params)> packed{Argument(arguments)...};
    if (closed() || !isOwnEvent(event)) [[unlikely]] {
      return;
    }
    scheduler_->fire(*script_, event, packed.data());
  }

  /// Sends an event to the named table, whichever is current.
  template <class... Params>
  void fire(TableName table, const Event<H, Params...>& event, std::type_identity_t<Params>... arguments) const {
    const std::array<Argument, sizeof...(Params)> packed{Argument(arguments)...};
    if (!closed() && isOwnEvent(event)) {
      scheduler_->post(*script_, Delivery::Cause::AddressedEvent, table, event, packed.data());
    }
  }

  /// Sends one of the host's events, chosen at run time: one of `H::events()` as it stands there, or an event with
  /// the slot `kUnhandledSlot`, which only an observer sees. False, with nothing sent, if the event is neither, if the
  /// arguments do not fit it, or if the script is closed.
  [[nodiscard]] bool tryFire(std::optional<TableName> table, const EventInfo& event,
                             std::span<const Argument> arguments) const {
    if (closed() || !isOwnEvent(event) || arguments.size() != event.signature.size() ||
        arguments.size() > kMaxEventArguments) {
      return false;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      if (!arguments[i].fits(event.signature[i])) return false;
    }
    const auto cause = table ? Delivery::Cause::AddressedEvent : Delivery::Cause::Event;
    scheduler_->post(*script_, cause, table.value_or(TableName()), event, arguments.data());
    return true;
  }

  /// Ends the script: a handler that is running finishes, its timers and waiting events are dropped, and then the host
  /// hears `onScriptClosed`.
  void close() const {
    if (!closed()) scheduler_->close(*script_);
  }

  friend bool operator==(const RunningScript& a, const RunningScript& b) { return a.script_ == b.script_; }

 private:
  friend class Runtime<H>;

  RunningScript(Scheduler& scheduler, std::shared_ptr<ScriptBase> script)
      : scheduler_(&scheduler), script_(std::move(script)) {
    hold();
  }

  void hold() const {
    if (script_) ++script_->handles_;
  }

  // A handler reads its arguments as its event's signature says, so the slot and the signature must be the host's.
  static bool isOwnEvent(const EventInfo& event) { return event.slot == kUnhandledSlot || lists(H::events(), event); }

  // Whether a typed event is still one of the host's with these types, as it was made: a copy whose slot the game
  // has changed since could hand a handler the wrong types, and one whose text of its types it has changed would have
  // its arguments read beyond their end. Which slots take these types is known when the program is built, as bits,
  // and the text is compared by what it says, so that an event made in another module, the game's own program or a
  // shared library with its own copy of that text, is sent alike. Each part of the check is worked out whole and the
  // parts are joined without a branch, so that an event picked at run time costs about what it did before the check.
  template <class... Params>
  static bool isOwnEvent(const Event<H, Params...>& event) {
    static constexpr std::array<std::uint64_t, kSlotWords> kTaking = slotsTaking<Params...>();
    const std::size_t slot = event.slot;
    bool taken = false;
    if constexpr (eventsOf(static_cast<const H*>(nullptr)).size() < kSlotsPerWord) {
      taken = (((kTaking[0] >> (slot % kSlotsPerWord)) & 1U) != 0) & (slot < kSlotsPerWord);
    } else {
      taken = ((kTaking[slot / kSlotsPerWord] >> (slot % kSlotsPerWord)) & 1U) != 0;
    }
    return taken & hasTypes<Params...>(event.signature);
  }

  // Whether a text of types says `Params`: its size, then its letters. A text of another size has its letters read
  // from these types' own, so that nothing is read beyond the end of the one given.
  template <class... Params>
  static bool hasTypes(Name signature) {
    const Name own = kSignature<Params...>;
    const bool sized = signature.size() == own.size();
    const char* letters = sized ? signature.data() : own.data();
    bool same = sized;
    for (std::size_t i = 0; i < own.size(); ++i) same &= letters[i] == own[i];
    return same;
  }

  static constexpr std::size_t kSlotsPerWord = 64;
  static constexpr std::size_t kSlotWords = 4;  // every slot that an event's byte can hold
  static_assert(kSlotsPerWord * kSlotWords > std::numeric_limits<decltype(EventInfo::slot)>::max());

  // From the list that typed events are made against. Slot 0, `Enter`'s, takes nothing; row `i` is slot `i + 1`.
  template <class... Params>
  static consteval std::array<std::uint64_t, kSlotWords> slotsTaking() {
    std::array<std::uint64_t, kSlotWords> slots{};
    std::size_t slot = 1;
    for (const EventInfo& row : eventsOf(static_cast<const H*>(nullptr))) {
      if (row.signature == kSignature<Params...>)
        slots.at(slot / kSlotsPerWord) |= std::uint64_t{1} << (slot % kSlotsPerWord);
      ++slot;
    }
    return slots;
  }

  Scheduler* scheduler_ = nullptr;
  std::shared_ptr<ScriptBase> script_;
};

/// Runs any number of scripts on one host and one clock, on one thread. Runtimes share nothing with each other.
template <class H>
class Runtime : public Scheduler {
 public:
  /// The host outlives the runtime, and the runtime is not destroyed from inside an operation, nor from inside
  /// `onScriptClosed`.
  explicit Runtime(H& host) : Scheduler(host) {}

  /// Starts a script with fresh values and no current table. Nothing of it runs until the host enters a phase, and it
  /// lives as long as a handle on it: dropping the one returned here closes it at once.
  [[nodiscard]] RunningScript<H> start(const ScriptSource<H>& source) {
    auto script = std::make_shared<Script<H>>(source.id(), source.idLasts());
    source.define(*script);
    adopt(script);
    return {*this, std::move(script)};
  }

  /// Inside an operation, the script that called it: the one that is owed any event that the operation causes.
  /// Outside one, a handle on no script.
  [[nodiscard]] RunningScript<H> caller() { return {*this, callingScript()}; }
};

}  // namespace battlescript
