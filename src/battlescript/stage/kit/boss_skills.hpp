#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The two skills of a buffing boss. Skill A comes every few seconds: he stands for a second and hands out a buff.
// Skill B comes once, at his Y line: he stands for 7 s and casts.

/// What a stage remembers of its boss. The steps below keep it up to date, and skill A reads it.
struct BusyFlags {
  bool skillBDoing = false;  ///< skill A is skipped meanwhile, and not made up for
  bool canwalk = false;      ///< a held boss has been released, so skill A may let him walk on
};

/// Defines skill A, "skillStart" and "delay_rwalk1", for a boss who walks from the start of the fight.
void defineWalkingSkillA(StageTable& fight, Name boss, const BusyFlags& flags);

/// Defines skill A, "skillStart" and "delay_addbuff", for a boss who is held until "come_on".
void defineHeldSkillA(StageTable& fight, Name boss, const BusyFlags& flags);

/// The step that releases a held boss, for a stage to arm.
inline constexpr StepName kComeOn{"come_on"};

/// Defines `kComeOn`, which releases that held boss, and "rewalk" a second later.
void defineLateRelease(StageTable& fight, Name boss, int path, BusyFlags& flags);

/// Arms skill A for 5 s from now, and every `interval` seconds after that for as long as the stage lasts.
void armSkillA(Pve& pve, double interval);

/// Defines skill B as the answer to `onEnemyYEvent`, whichever enemy and height that names.
void defineSkillB(StageTable& fight, Name boss, BusyFlags& flags);

}  // namespace battlescript::stage
