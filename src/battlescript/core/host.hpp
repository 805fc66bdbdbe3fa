#pragma once

#include "battlescript/core/event.hpp"
#include "battlescript/core/name.hpp"
#include "battlescript/core/step_name.hpp"

namespace battlescript {

class Scheduler;

/// The base of a group of operations that a game implements.
class Interface {
 public:
  Interface() = default;
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;
  virtual ~Interface() = default;
};

/// What every host object offers: the operations that the runtime itself answers, for the script whose handler runs.
/// A game leaves them as they are. They are virtual so that a recorder can see them pass.
class Host : public Interface {
 public:
  /// Calls the named handler of the calling handler's table once, `seconds` from now. No timer replaces another.
  virtual void RegEventDelayCustom(double seconds, StepName handlerName);

  /// Makes the table current and runs its `Enter` inside this call. A table that the script lacks changes nothing.
  virtual void ChangeState(TableName stateName);

  /// Tells the game that one of its scripts has closed, once, whichever way it closed: by itself (`FightEnd()`,
  /// `FightEndToGovernment`, `doResult`), by `RunningScript::close()`, or by the drop of its last handle. It comes
  /// after the script's last handler has returned; nothing of the script runs after it, and its handles count as
  /// closed. A runtime that is destroyed closes its scripts without telling. Does nothing unless the game overrides it;
  /// since the drop of a handle may call it from a destructor, it does not throw. Should it throw all the same, the
  /// scripts stay closed and those not yet told are told at the next call into the runtime. An observer that throws as
  /// it is shown a close does not keep it from this call. The runtime that calls it goes on with its own work when it
  /// returns, so it must not be destroyed inside it: a game that ends the battle on this call drops the runtime after
  /// it returns.
  virtual void onScriptClosed(Name scriptId) { static_cast<void>(scriptId); }

 protected:
  /// Calls a handler of the named table `count` times, `interval` seconds apart, the first time after `firstDelay`.
  void armSeries(double interval, int count, double firstDelay, TableName table, StepName handlerName);

  /// Closes the calling script. False if it was closed already.
  bool closeCaller();

 private:
  friend class Scheduler;
  // The scheduler whose handler runs, or else the one that ran last, or null. Which of them it is, its `calling_` says.
  Scheduler* scheduler_ = nullptr;
};

}  // namespace battlescript
