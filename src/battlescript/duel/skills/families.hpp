#pragma once

#include "battlescript/duel/host/pvp.hpp"

namespace battlescript::duel {

// The cinematics: one for each hero skill and each transformation.

void addQuickHits(DuelRegistry& registry);
void addCloseUpHits(DuelRegistry& registry);
void addSoundingHits(DuelRegistry& registry);
void addDashes(DuelRegistry& registry);
void addPortraitSkills(DuelRegistry& registry);
void addAngerSkill(DuelRegistry& registry);
void addConstellations(DuelRegistry& registry);
void addTimedHits(DuelRegistry& registry);
void addLaneHits(DuelRegistry& registry);
void addExecutionLines(DuelRegistry& registry);
void addPoses(DuelRegistry& registry);

void addTransformations(DuelRegistry& registry);

}  // namespace battlescript::duel
