#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// A boss who feeds on his own soldiers: his auras draw them in and drain them, and he eats them to seal towers.

/// The height at which he stops for his auras.
inline constexpr int kAuraLine = 408;

/// Plays the auras' sound, and raises an attraction aura and, inside it, a drain aura.
void raiseAuras(Pve& pve, Name boss, double drainRadius, double seconds);

/// Drains at once every soldier whom the attraction reaches.
void burstAura(Pve& pve, Name boss);

/// From now on he eats a soldier every `cooldown` seconds, and seals a tower with each.
void startEatingSoldiers(Pve& pve, Name boss, double sealSeconds, double cooldown);

/// A stand inside auras of 10 s, which ends in a burst.
struct AuraPause {
  double drainRadius;
  double standSeconds;
  bool onlyIfAlive;  ///< whether its two steps ask first
};

// The steps of his stand inside the auras: when it begins, and when it ends.
inline constexpr StepName kAuraStand{"bossXiXing"};
inline constexpr StepName kAuraStandEnd{"bossXiXingEnd"};

/// Defines the pause, `kAuraStand` and `kAuraStandEnd`, as the answer to `kAuraLine`.
void defineAuraPause(StageTable& fight, Name boss, AuraPause pause);

}  // namespace battlescript::stage
