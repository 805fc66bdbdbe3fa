/*
 * Puts the parts of the battle behind the host, starts the stage's script and the fight, and then
 * moves the parts on tick by tick.
 */
#include "battlescript/headless/battle/battle.hpp"

#include <utility>

namespace battlescript::headless {

Battle::Battle(Agenda& agenda, Trace& trace, const stage::StageSource& source, const StagePlan& plan,
               PlayOptions options, DuelStarter startDuel, RecordingPve& host)
    : context_{agenda, plan, options}, fight(*this, context_, std::move(startDuel)), host_(host), runtime_(host) {
  // Comes before the script starts, so that its first calls already reach the parts.
  host.recordTo({trace, fight, scenery, layout, effects, stories, controls, enemies, bosses, towers, sentries, cards});
  runtime_.observe(&trace);
  agenda.drive(runtime_);
  // Kept before the fight starts, because events are fired through context_.script.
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
