#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The prologue, the tutorials, the story stages, and the stages that only decorate their map.

void addPrologue(StageRegistry& registry);
void addGuidedStages(StageRegistry& registry);
void addGuestParades(StageRegistry& registry);
void addFeatureTutorials(StageRegistry& registry);
void addStoryStages(StageRegistry& registry);
void addLingeringDefeats(StageRegistry& registry);
void addSceneryStages(StageRegistry& registry);

}  // namespace battlescript::stage
