#pragma once

#include <span>

#include "battlescript/core/event.hpp"
#include "battlescript/core/host.hpp"
#include "battlescript/core/time.hpp"

namespace battlescript {

/// Something that reaches a script.
struct Delivery {
  enum class Cause {
    Phase,           ///< the host entered a table
    StateChange,     ///< the script entered a table
    Event,           ///< the host fired an event into the current table
    AddressedEvent,  ///< the host fired an event into a table that it named
    Timer,           ///< a timer fell due
  };

  BattleTime time;
  Name script;
  Cause cause;
  Name table;  ///< empty for an event that finds no table current
  Name handler;
  std::span<const Argument> arguments;
  bool handled;  ///< false when the script has no such table or handler, and nothing runs
};

/// Watches a runtime, for a trace or a debugger. It only looks: it sends nothing to the runtime.
class Observer : public Interface {
 public:
  /// Called before the handler runs.
  virtual void delivering(const Delivery& delivery) = 0;

  /// Called once for a script that closed itself or was closed, after its last handler has returned, just before the
  /// host's `onScriptClosed`. Should it throw, as a trace that has run out of memory or room does, the host hears of
  /// that close all the same, and the exception then passes to the caller of the operation; the other scripts that
  /// have closed are shown and told at the next call into the runtime. Since the drop of a handle may call it from a
  /// destructor, it should not throw there.
  virtual void closed(BattleTime time, Name script) = 0;
};

}  // namespace battlescript
