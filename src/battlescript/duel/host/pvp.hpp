#pragma once

#include <span>

#include "battlescript/core/host.hpp"
#include "battlescript/core/registry.hpp"
#include "battlescript/core/script.hpp"
#include "battlescript/duel/host/casts.hpp"
#include "battlescript/duel/host/events.hpp"
#include "battlescript/duel/host/field.hpp"
#include "battlescript/duel/host/flow.hpp"
#include "battlescript/duel/host/heroes.hpp"
#include "battlescript/duel/host/scene.hpp"

namespace battlescript::duel {

/// The duel host: all that a duel script can do and ask. A game implements it in its duel scene.
///
/// Several scripts run on it at once. An event that an operation causes is owed to the script that called it, which
/// `Runtime::caller` names during the call. No operation reports a failure.
class Pvp : public Host, public FlowOps, public HeroOps, public SceneOps, public CastOps {
 public:
  /// The events that a duel host sends, by slot from 1.
  static constexpr std::span<const EventInfo> events() { return kEvents; }

  /// Shows the result and closes the calling script. A second close does nothing.
  void doResult() {
    if (closeCaller()) onResult();
  }
};

using DuelScript = Script<Pvp>;
using DuelTable = Table<Pvp>;
using DuelSource = ScriptSource<Pvp>;
using DuelRegistry = Registry<Pvp>;

}  // namespace battlescript::duel
