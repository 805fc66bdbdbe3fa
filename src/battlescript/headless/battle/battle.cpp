#include "battlescript/headless/battle/battle.hpp"

#include <utility>

#include "battlescript/headless/recording/recording_pve.hpp"

namespace battlescript::headless {

Battle::Battle(Agenda& agenda, Trace& trace, const stage::StageSource& source, const StagePlan& plan,
               PlayOptions options, DuelStarter startDuel)
    : context_{agenda, plan, options},
      fight(*this, context_, std::move(startDuel)),
      pve_(recordingPve(
          {trace, fight, scenery, layout, effects, stories, controls, enemies, bosses, towers, sentries, cards})),
      runtime_(*pve_) {
  runtime_.observe(&trace);
  agenda.drive(runtime_);
  context_.script = runtime_.start(source);
  fight.start();
}

void Battle::step() {
  player.fight();
  waves.tick();
  field.tick();
  bosses.tick();
  towers.tick();
  sentries.tick();
  cards.tick();
}

}  // namespace battlescript::headless
