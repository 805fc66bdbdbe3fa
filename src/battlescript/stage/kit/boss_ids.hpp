#pragma once

#include "battlescript/core/name.hpp"

namespace battlescript::stage {

// The ids of the game's tables that boss stages share: skills, buffs, sounds and effects.

/// The haste that chapter bosses cast at their own point, after the haste-casting action or "skilla".
inline constexpr int kHaste3024 = 3024;
inline constexpr int kArmyBuff = 22;  ///< what a boss hands out after his action "skillb"

inline constexpr int kCastSound = 10502;
inline constexpr int kHasteSound = 10504;  ///< as a boss hastes or charges his army
inline constexpr int kSealSound = 10507;
inline constexpr int kGreatSkillSound = 21010;
inline constexpr int kGreatRoarSound = 21014;  ///< at a boss's last health, and at his rebirth

inline constexpr int kDeathShake = 18;
inline constexpr Name kFireBallLayout = "pve/ui_effect/Boss_FireBall";

}  // namespace battlescript::stage
