#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage::prologue {

// The acts of the prologue, in their order. Each ends by entering the first table of the next.

/// Lü Bu stands before the village. The lord rides out, and the first tower is built.
void defineVillage(StageScript& script);

/// His shield soldiers and his knights attack, and the player learns to use a skill and a tower.
void defineAssault(StageScript& script);

/// Lü Bu attacks in person, falls to Ma Chao, rises again and destroys every tower.
void defineCharge(StageScript& script);

/// Three heroes challenge him to a duel, and the story closes.
void defineChallenge(StageScript& script);

}  // namespace battlescript::stage::prologue
