#pragma once

#include <optional>
#include <span>

#include "battlescript/core/host.hpp"
#include "battlescript/core/registry.hpp"
#include "battlescript/core/script.hpp"
#include "battlescript/stage/host/bosses.hpp"
#include "battlescript/stage/host/cards.hpp"
#include "battlescript/stage/host/controls.hpp"
#include "battlescript/stage/host/effects.hpp"
#include "battlescript/stage/host/enemies.hpp"
#include "battlescript/stage/host/events.hpp"
#include "battlescript/stage/host/fight.hpp"
#include "battlescript/stage/host/layout.hpp"
#include "battlescript/stage/host/scenery.hpp"
#include "battlescript/stage/host/sentries.hpp"
#include "battlescript/stage/host/stories.hpp"
#include "battlescript/stage/host/towers.hpp"

namespace battlescript::stage {

/// The battle host: all that a stage script can do and ask. A game implements it in its stage scene.
///
/// Every operation takes effect at once and reports no failure; one on an unknown name does nothing. Durations are
/// battle seconds. Ids are rows of the game's data tables.
class Pve : public Host,
            public FightOps,
            public SceneryOps,
            public LayoutOps,
            public EffectOps,
            public StoryOps,
            public ControlOps,
            public EnemyOps,
            public BossOps,
            public TowerOps,
            public SentryOps,
            public CardOps {
 public:
  /// The events that a battle host sends, by slot from 1.
  static constexpr std::span<const EventInfo> events() { return kEvents; }

  /// As `RegEventDelayCustom`, for the step `Delay`.
  virtual void RegEventDelay(double seconds) { Host::RegEventDelayCustom(seconds, Delay); }

  /// Calls a handler of the named table `repeatCount` times, `interval` seconds apart, first after `firstDelay`.
  virtual void RegEventDelayGlobal(double interval, int repeatCount, double firstDelay, TableName stateName,
                                   StepName handlerName) {
    armSeries(interval, repeatCount, firstDelay, stateName, handlerName);
  }

  /// Ends the fight and closes the script. With false, the stage stays on screen and the script runs on.
  void FightEnd(std::optional<bool> settleNow = std::nullopt) {
    if (settleNow == false || closeCaller()) onFightEnd(settleNow);
  }

  /// Closes the script after the treasure reveal. A second close does nothing.
  void FightEndToGovernment(int treasureNo) {
    if (closeCaller()) onFightEndToGovernment(treasureNo);
  }
};

using StageScript = Script<Pve>;
using StageTable = Table<Pve>;
using StageSource = ScriptSource<Pve>;
using StageRegistry = Registry<Pve>;

}  // namespace battlescript::stage
