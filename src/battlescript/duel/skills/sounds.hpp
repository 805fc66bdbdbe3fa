#pragma once

#include "battlescript/duel/skills/cinematic.hpp"

namespace battlescript::duel {

// The sounds that several skills play.

// As the killer gets ready.
inline constexpr int kStartSound = 10145;
inline constexpr int kChantSound = 11119;
inline constexpr int kChargeSound = 10141;
inline constexpr int kGreatChargeSound = 21022;
inline constexpr int kWeaponVanishSound = 11106;
inline constexpr int kTigerRoarSound = 11112;

// As he heals.
inline constexpr int kBlessingSound = 11109;
inline constexpr int kHealSound = 11110;
inline constexpr int kFinalHealSound = 11111;

// As he strikes.
inline constexpr int kSwingSound = 11124;
inline constexpr int kBackswingSound = 11123;
inline constexpr int kOpeningBlowSound = 10117;
inline constexpr int kHardBlowSound = 11131;
inline constexpr int kFlurrySound = 11108;

// As the hit lands.
inline constexpr int kPlainHitSound = 10124;
inline constexpr int kSpellHitSound = 10125;
inline constexpr int kHeavyHitSound = 11107;
inline constexpr int kImpactSound = 11000;
inline constexpr int kDragonHitSound = 21020;
inline constexpr int kTigerHitSound = 11113;
inline constexpr int kBlackHoleHitSound = 11118;

// The steps of timed sounds, by the names that the scripts give them.
inline constexpr StepName kChargeStep{"xuliyinxiao"};
inline constexpr StepName kCastingStep{"shifayinxiao"};
inline constexpr StepName kWeaponVanishStep{"wuqixiaoshiyinxiao"};
inline constexpr StepName kChantStep{"yinchangyinxiao"};

// Those that several skills play at the same time and from the same handler.
// clang-format off
inline constexpr Sound kCastingChant {.at = 0,   .id = kChantSound,       .handler = kCastingStep};
inline constexpr Sound kChant        {.at = 0,   .id = kChantSound,       .handler = kChantStep};
inline constexpr Sound kLateChant    {.at = 0.2, .id = kChantSound,       .handler = kChargeStep};
inline constexpr Sound kChargeAtOnce {.at = 0,   .id = kChargeSound,      .handler = kChargeStep};
inline constexpr Sound kCharge       {.at = 0.1, .id = kChargeSound,      .handler = kChargeStep};
inline constexpr Sound kGreatCharge  {.at = 0.5, .id = kGreatChargeSound, .handler = kChargeStep};
inline constexpr Sound kBladeDrawn   {.at = 0,   .id = kSwingSound,       .handler = StepName{"huidaoyinxiao"}};
inline constexpr Sound kTigerRoar    {.at = 0,   .id = kTigerRoarSound,   .handler = StepName{"huxiaoyinxiao"}};
inline constexpr Sound kBlessingCast {.at = 0.2, .id = kBlessingSound,    .handler = kCastingStep};
inline constexpr Sound kHeal         {.at = 1.5, .id = kHealSound,        .handler = StepName{"huixueyinxiao"}};
inline constexpr Sound kFinalHeal    {.at = 4,   .id = kFinalHealSound,   .handler = StepName{"zuizhonghuixueyinxiao"}};
// clang-format on

}  // namespace battlescript::duel
