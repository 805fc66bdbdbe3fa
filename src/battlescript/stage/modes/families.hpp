#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The stages with a mechanism or a mode of their own.

void addFlyBallBosses(StageRegistry& registry);
void addCarrierStages(StageRegistry& registry);
void addSquadStages(StageRegistry& registry);
void addCardHandStages(StageRegistry& registry);
void addBarricadeStages(StageRegistry& registry);
void addTarvoBosses(StageRegistry& registry);

}  // namespace battlescript::stage
