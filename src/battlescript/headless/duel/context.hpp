/*
 * Gives the parts of a duel one clock, one plan and one script runtime, which they share by
 * holding a reference to the same context.
 */
#pragma once

#include "battlescript/core/runtime.hpp"
#include "battlescript/duel/host/pvp.hpp"
#include "battlescript/headless/agenda.hpp"
#include "battlescript/headless/data/duel_data.hpp"
#include "battlescript/headless/play_options.hpp"

namespace battlescript::headless {

using RunningDuelScript = RunningScript<duel::Pvp>;

/// What every part of the headless duel shares.
struct DuelContext {
  Agenda& agenda;
  DuelPlan plan;
  PlayOptions options;
  // Null until the constructor of `Duel` sets it, just before the flow starts its scripts.
  Runtime<duel::Pvp>* runtime = nullptr;

  [[nodiscard]] BattleTime now() const { return agenda.now(); }
  [[nodiscard]] const SidePlan& planOf(bool mine) const { return mine ? plan.own : plan.enemy; }
};

}  // namespace battlescript::headless
