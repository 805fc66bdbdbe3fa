#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The set pieces of the bosses who come back from their first death, in the order in which a fight shows them.

inline constexpr int kSummonsSound = 10505;
inline constexpr int kRebirthSound = 10506;  ///< of the bosses who come back without `showRebirth`

/// The stage's own step that comes 0.4 s after a leap has landed.
inline constexpr StepName kChargeStep{"charge"};

/// Defines the entrance from `kBossComeOn` on: the banner, then a leap to `landing`. 0.4 s after he has landed comes
/// the stage's own `kChargeStep`, and 1.5 s after the landing `firstStep`.
void defineLeapingEntrance(StageTable& fight, Name boss, Point landing, StepName firstStep);

/// The enemy types of eight summoned soldiers.
struct Summons {
  int soldier;
  int rightFlank;  ///< the two on the rightmost path
};

/// Reads the boss's point, and summons eight soldiers in front of him.
void summon(Pve& pve, Name boss, Summons summons);

/// Arms the threshold that `defineLastHealthSlowDown` answers.
void armLastHealth(Pve& pve, Name boss);

/// Whether the slow-down's sound starts before the boss's action or after it.
enum class Roar { BeforeAction, AfterAction };

/// Defines the answer to that threshold: the boss stands for 3 s and slows every tower's normal attacks for 8 s.
void defineLastHealthSlowDown(StageTable& fight, Name boss, Roar roar);

/// Defines the first death to shake the screen and change to `State_Begin_01`, and returns that table. Entering it arms
/// the boss's rebirth and next death, and `firstStep` 0.1 s later. It is his enemy type that brings him back.
StageTable& defineFirstDeath(StageScript& script, Name boss, int shake, StepName firstStep);

/// The full-screen flash of a rebirth, which the last-health slow-down plays too, after its own effect.
inline constexpr int kRebirthEffect = 11058;

inline constexpr double kRippleSeconds = 28;

/// Runs the ripple of a rebirth over the screen.
void ripple(Pve& pve);

/// The flash, the roar and the ripple.
void showRebirth(Pve& pve);

}  // namespace battlescript::stage
