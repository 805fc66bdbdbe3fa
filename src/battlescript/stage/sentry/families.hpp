#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The stages whose own work is their sentries.

void addVolleyStages(StageRegistry& registry);
void addBallistaStages(StageRegistry& registry);
void addMachineStages(StageRegistry& registry);
void addLogDemonstrations(StageRegistry& registry);
void addLongParade(StageRegistry& registry);

}  // namespace battlescript::stage
