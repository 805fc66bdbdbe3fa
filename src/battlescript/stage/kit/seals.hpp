#pragma once

#include "battlescript/core/short_list.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// Seals of the player's towers.

inline constexpr int kSealEffect = 10005;
inline constexpr int kOtherSealEffect = 30001;

using Slots = ShortList<int>;
inline constexpr Slots kFirstFiveSlots{1, 2, 3, 4, 5};
inline constexpr Slots kAllEightSlots{1, 2, 3, 4, 5, 6, 7, 8};

/// Seals the towers on these slots, in this order, with the default look.
void seal(Pve& pve, const Slots& slots, double seconds);

/// Seals them with an effect on each.
void sealWithEffect(Pve& pve, const Slots& slots, double seconds, int effectId = kSealEffect);

}  // namespace battlescript::stage
