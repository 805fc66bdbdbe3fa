#pragma once

#include "battlescript/headless/battle/bosses.hpp"
#include "battlescript/headless/battle/cards.hpp"
#include "battlescript/headless/battle/context.hpp"
#include "battlescript/headless/battle/controls.hpp"
#include "battlescript/headless/battle/effects.hpp"
#include "battlescript/headless/battle/enemies.hpp"
#include "battlescript/headless/battle/field.hpp"
#include "battlescript/headless/battle/fight.hpp"
#include "battlescript/headless/battle/layout.hpp"
#include "battlescript/headless/battle/player.hpp"
#include "battlescript/headless/battle/scenery.hpp"
#include "battlescript/headless/battle/sentries.hpp"
#include "battlescript/headless/battle/stories.hpp"
#include "battlescript/headless/battle/towers.hpp"
#include "battlescript/headless/battle/waves.hpp"
#include "battlescript/headless/recording/recording_pve.hpp"
#include "battlescript/headless/recording/trace.hpp"

namespace battlescript::headless {

/// A stage scene that draws nothing. Each part gives one group of the host's operations its effect, and is open for a
/// test to read. The script's calls reach them through a recording host, which may be a game's own.
class Battle {
  BattleContext context_;

 public:
  /// Enters the stage's map, with its parts behind the host for as long as the battle lives. Running the agenda plays
  /// it.
  Battle(Agenda& agenda, Trace& trace, const stage::StageSource& source, const StagePlan& plan, PlayOptions options,
         DuelStarter startDuel, RecordingPve& host);
  Battle(const Battle&) = delete;
  Battle& operator=(const Battle&) = delete;
  ~Battle() { host_.recordTo(PveRecorder(kPveQueries)); }

  [[nodiscard]] bool closed() const { return context_.script.closed(); }

  /// Lets the fight run for a tick.
  void step();

  Field field{context_};
  Enemies enemies{context_, field};
  Towers towers{context_, field};
  Bosses bosses{context_, field, towers};
  Sentries sentries{context_, field};
  Cards cards{context_, field};
  Scenery scenery{context_, field};
  Layout layout{context_, field, scenery};
  Effects effects{context_};
  Controls controls;
  Stories stories{context_, controls, scenery, towers, cards};
  Waves waves{context_, field, sentries};
  Player player{context_, controls, field, towers, waves};
  Fight fight;

 private:
  RecordingPve& host_;
  Runtime<stage::Pve> runtime_;
};

}  // namespace battlescript::headless
