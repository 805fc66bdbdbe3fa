#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The last stages of the chapters, each with its boss.

void addCasterBosses(StageRegistry& registry);
void addBallistaCasters(StageRegistry& registry);
void addRainCasters(StageRegistry& registry);
void addBuffingBosses(StageRegistry& registry);
void addFirstChapterBoss(StageRegistry& registry);
void addSealCasters(StageRegistry& registry);
void addDancerBosses(StageRegistry& registry);
void addShieldBoss(StageRegistry& registry);
void addWalkingSkillBosses(StageRegistry& registry);

}  // namespace battlescript::stage
