#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/sentries.hpp"

namespace battlescript::stage {
namespace {

// A boss who faces a heavy ballista and can be hurt from the start. He stands until the 25th batch of the first round,
// then walks, and stops once to cast.

constexpr Name kBoss = "boss1";

void define(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    addBallista(pve, heavyBallistaAt({575, 802}), 300000);
    pve.AddIndestructibleEnemy(100012522, kBoss, 320, 930);
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventDelayCustom(0, "Delay_talk");
    pve.PauseWalk(kBoss);
    pve.MakeDestructible(kBoss);
    pve.EnemySetAnimation(kBoss, "idle_4", true);
  });
  fight.on("Delay_talk", [](Pve& pve) { showStories(pve, {1000000001}); });

  fight.on(onRoundBatchStart, [](Pve& pve, int round, int batch) {
    if (round == 1 && batch == 25) pve.RegEventDelayCustom(2, "Bosswalk8");
  });
  fight.on("Bosswalk8", [](Pve& pve) {
    pve.MoveEnemyByPath(kBoss, 28);
    pve.RegEventDelayCustom(5, "Delay_jineng1");
  });
  defineStandingCast(fight, kBoss);
  whileAlive(fight, kBoss, "Delay_3", [](Pve& pve) { pve.ResumeWalk(kBoss); });
}

}  // namespace

void addBallistaBoss(StageRegistry& registry) { registry.add("ballista-boss", "b96d55a2", define); }

}  // namespace battlescript::stage
