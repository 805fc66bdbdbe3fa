#pragma once

#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/steps.hpp"

namespace battlescript::stage {

// How bosses cast and shout.

// The skills that casters share besides `kHaste3024`; each name carries its number in the game's skill table. Either
// may be cast at a point or from the boss himself.
inline constexpr int kShelter3016 = 3016;
inline constexpr int kBlessing3032 = 3032;

// The three ways of casting at the boss's point differ only in their order, and their names say it.

/// Reads the boss's point and casts a skill there.
void castAtBoss(Pve& pve, Name boss, int skillId);

/// Reads the boss's point, then plays his action, then casts at the point read: a boss who moves meanwhile casts
/// where he was.
void aimActAndCast(Pve& pve, Name boss, Name action, int skillId);

/// Plays the boss's action, then reads his point and casts there.
void actAimAndCast(Pve& pve, Name boss, Name action, int skillId);

/// Plays the boss's action and has him cast a skill from himself, which a dead boss does not.
void actAndCastFromBoss(Pve& pve, Name boss, Name action, int skillId);

/// A skill for which a walking boss stops: he plays its action and cries out, and casts it `leadTime` seconds later.
struct Spell {
  Name action;
  Name cry;
  int sound;
  double leadTime;
  int skill;
};

// clang-format off
//                                   action           cry                     sound  lead skill
inline constexpr Spell kSpeedUpSpell {"skill_speedup", "太平要术，疾风神行！", 10501, 0.9, 3005};
inline constexpr Spell kHealingSpell{"skill_call",    "太清丹经，疗伤续命！", 10502, 0.1, 3004};
// clang-format on

/// Holds the boss, has him begin the spell, and arms the step that is to cast it.
void windUp(Pve& pve, Name boss, const Spell& spell, StepName castStep);

// The standing cast's step, for a stage to arm, and the stage's own step that it arms for him to walk on.
inline constexpr StepName kStandingCast{"Delay_jineng1"};
inline constexpr StepName kAfterStandingCast{"Delay_3"};

/// Defines `kStandingCast`, in which a walking boss stops and acts, and "Delay_301", which casts skill 3031 1.5 s later
/// and arms `kAfterStandingCast` 0.5 s after that. Each asks first whether he lives.
void defineStandingCast(StageTable& fight, Name boss);

// The cries of the first chapter's boss, who appears in several stages.
inline constexpr Name kBattleCry = "苍天已死    黄天当立";
inline constexpr Name kHasteCry = "太平要术    疾风神行";
inline constexpr Name kSummonsCry = "太平要术    化影成形";

/// He announces a haste from where he stands: the cry, the sound and the action. The cast is the stage's.
void announceHaste(Pve& pve, Name boss);

/// The towers that the casters seal, in their order.
inline constexpr Slots kCastersSlots{8, 5, 1, 3};

/// Plays the boss's action and the sound of a seal, and seals these towers with the default look.
void castSeal(Pve& pve, Name boss, Name action, const Slots& slots, double seconds);

/// A speech bubble that stands on the map for 2 s, `offset` away from where the boss was.
struct MapShout {
  Name text;
  Point offset;
};

/// Reads the boss's point and shouts there.
void shoutAtBoss(Pve& pve, Name boss, const MapShout& shout);

/// Reads the boss's point, then holds him, then shouts at the point read.
void aimStopAndShout(Pve& pve, Name boss, const MapShout& shout);

}  // namespace battlescript::stage
