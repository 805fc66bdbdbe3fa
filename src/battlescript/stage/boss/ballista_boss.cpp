#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/kit/steps.hpp"

namespace battlescript::stage {
namespace {

// A boss who faces a heavy ballista and can be hurt from the start. He stands until the 25th batch of the first round,
// then walks, and stops once to cast.

constexpr Name kBoss = "boss1";

constexpr StepName kStories{"Delay_talk"};
constexpr StepName kWalk{"Bosswalk8"};

void define(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    addBallista(pve, heavyBallistaAt({575, 802}), 300000);
    pve.AddIndestructibleEnemy(100012522, kBoss, 320, 930);
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventDelayCustom(0, kStories);
    pve.PauseWalk(kBoss);
    pve.MakeDestructible(kBoss);
    pve.EnemySetAnimation(kBoss, "idle_4", true);
  });
  fight.on(kStories, [](Pve& pve) { showStories(pve, {1000000001}); });

  fight.on(onRoundBatchStart, [](Pve& pve, int round, int batch) {
    if (round == 1 && batch == 25) pve.RegEventDelayCustom(2, kWalk);
  });
  // Unguarded, as it is meant to be: a path and a timer for a dead boss do nothing more.
  fight.on(kWalk, [](Pve& pve) {
    pve.MoveEnemyByPath(kBoss, 28);
    pve.RegEventDelayCustom(5, kStandingCast);
  });
  defineStandingCast(fight, kBoss);
  whileAlive(fight, kBoss, kAfterStandingCast, [](Pve& pve) { pve.ResumeWalk(kBoss); });
}

}  // namespace

void addBallistaBoss(StageRegistry& registry) { registry.add("ballista-boss", "b96d55a2", define); }

}  // namespace battlescript::stage
