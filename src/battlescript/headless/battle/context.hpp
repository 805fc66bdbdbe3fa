#pragma once

#include <string>
#include <utility>

#include "battlescript/core/runtime.hpp"
#include "battlescript/headless/agenda.hpp"
#include "battlescript/headless/data/battle_data.hpp"
#include "battlescript/headless/play_options.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript::headless {

/// The battle moves in steps of this many seconds. Timers and replies keep their exact times between them.
inline constexpr double kTick = 0.1;

/// What every part of the headless battle shares.
struct BattleContext {
  Agenda& agenda;
  StagePlan plan;
  PlayOptions options;
  RunningScript<stage::Pve> script;
  double gameSpeed = 1;

  [[nodiscard]] BattleTime now() const { return agenda.now(); }

  /// A fight that its script runs goes the same way whoever is to win; the loss is its duel's.
  [[nodiscard]] bool enemyOverwhelms() const { return options.lose && !plan.scriptRunsFight; }

  /// Fires an event at this instant, once the battle's own step is over: the handler may change what that walks over.
  template <class... Params, class... Values>
  void send(const Event<stage::Pve, Params...>& event, Values... values) {
    agenda.after(0, [this, event, values...] { script.fire(event, values...); });
  }
};

}  // namespace battlescript::headless
