/*
 * Wires a boss's load callback, the start of his fight, his wrap-up and the stage's end into the
 * script's tables, then hands back the fight's table for further steps.
 */
#include "battlescript/stage/chapter/timed_boss.hpp"

#include "battlescript/stage/kit/phases.hpp"

namespace battlescript::stage {

StageTable& defineTimedBoss(StageScript& script, const TimedBoss& boss) {
  return defineTimedBoss(script, boss, [](Pve&) {});
}

StageTable& defineTimedFight(StageScript& script, StageTable& entry, const TimedBoss& boss) {
  // The handlers copy `boss`, because they run after the caller's own may be gone.
  onLoaded(entry, boss.name, [boss](Pve& pve) {
    holdAndPreview(pve, boss.name, boss.npcId);
    if (boss.idlesOnceLoaded) pve.PlayCustomAction(boss.name, "idle");
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [boss](Pve& pve) {
    armWrapUp(pve, boss.name, boss.wrapUp);
    pve.RegEventDelayCustom(boss.firstStepAt, boss.firstStep);
  });
  defineWrapUp(fight, boss.wrapUp);

  defineEndAtOnce(script);
  return fight;
}

}  // namespace battlescript::stage
