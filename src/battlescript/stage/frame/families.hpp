#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The prologue, the tutorials, the story stages, and the stages that only decorate their map.

void addSceneryStages(StageRegistry& registry);

}  // namespace battlescript::stage
