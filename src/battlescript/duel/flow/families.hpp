#pragma once

#include "battlescript/duel/host/pvp.hpp"

namespace battlescript::duel {

// The scripts that frame a duel.

void addHooks(DuelRegistry& registry);
void addOpeningCharge(DuelRegistry& registry);
void addTacticOpeners(DuelRegistry& registry);
void addSecondDuels(DuelRegistry& registry);

}  // namespace battlescript::duel
