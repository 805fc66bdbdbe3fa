#pragma once

#include "battlescript/core/step_name.hpp"
#include "battlescript/stage/kit/boss.hpp"

namespace battlescript::stage {

// The frame of the bosses who act on a timetable. It creates the boss, holds and previews him once he has loaded,
// starts the timetable with the fight, answers his death, and closes the stage as soon as the fight is over.

struct TimedBoss {
  Name name;
  int npcId;
  Spawn spawn = Spawn::OnEntry;
  Point point;
  bool idlesOnceLoaded = false;
  double firstStepAt;  ///< when `firstStep` runs, counted from the start of the fight
  StepName firstStep;  ///< the first step of the stage's own timetable
  WrapUp wrapUp = WrapUp::ClearField;
};

/// Defines the frame, and returns the fight's table for the steps of the timetable.
StageTable& defineTimedBoss(StageScript& script, const TimedBoss& boss);

/// The part of the frame that follows the boss's creation. `entry` is the table that is owed his load callback.
StageTable& defineTimedFight(StageScript& script, StageTable& entry, const TimedBoss& boss);

/// The frame of a stage that has `setScene` run right before its boss is created.
template <HandlerFor<Pve> Fn>
StageTable& defineTimedBoss(StageScript& script, const TimedBoss& boss, Fn setScene) {
  StageTable& entry = defineSpawn(script, boss.spawn, [boss, setScene](Pve& pve) {
    setScene(pve);
    createBoss(pve, boss.npcId, boss.name, boss.point, boss.spawn);
  });
  return defineTimedFight(script, entry, boss);
}

}  // namespace battlescript::stage
