#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The scripted boss stages.

void addHeightSealers(StageRegistry& registry);
void addTwoFormBosses(StageRegistry& registry);
void addTwoGenerals(StageRegistry& registry);
void addAuraBossesWithArchers(StageRegistry& registry);
void addAuraBossWithDrops(StageRegistry& registry);
void addBuffingWalkers(StageRegistry& registry);

}  // namespace battlescript::stage
