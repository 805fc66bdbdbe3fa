#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The scripted boss stages.

void addHeightSealers(StageRegistry& registry);
void addTwoFormBosses(StageRegistry& registry);
void addTwoGenerals(StageRegistry& registry);

}  // namespace battlescript::stage
