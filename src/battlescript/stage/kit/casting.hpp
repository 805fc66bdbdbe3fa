#pragma once

#include "battlescript/stage/kit/boss.hpp"

namespace battlescript::stage {

// How bosses cast and shout, beyond `castAtBoss` and the bare seals.

// The skills that casters share besides `kHaste`. Either may be cast at a point or from the boss himself.
inline constexpr int kShelter = 3016;
inline constexpr int kBlessing = 3032;

/// Reads the boss's point, plays his action, and casts a skill at the point read.
void aimAndCast(Pve& pve, Name boss, Name action, int skillId);

/// Plays the boss's action and has him cast a skill from himself, which a dead boss does not.
void castFromBoss(Pve& pve, Name boss, Name action, int skillId);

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
inline constexpr Spell kHasteSpell  {"skill_speedup", "太平要术，疾风神行！", 10501, 0.9, 3005};
inline constexpr Spell kHealingSpell{"skill_call",    "太清丹经，疗伤续命！", 10502, 0.1, 3004};
// clang-format on

/// Holds the boss, has him begin the spell, and arms the step that is to cast it.
void windUp(Pve& pve, Name boss, const Spell& spell, Name castStep);

/// Defines "Delay_jineng1", in which a walking boss stops and acts, and "Delay_301", which casts 1.5 s later and arms
/// the stage's own "Delay_3" for him to walk on. Each asks first whether he lives.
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

/// Reads the boss's point, holds him, and shouts there.
void stopAndShout(Pve& pve, Name boss, const MapShout& shout);

}  // namespace battlescript::stage
