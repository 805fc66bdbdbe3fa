/*
 * Declares one function for each family of cinematics, which adds the family's scripts to the
 * registry that it is given.
 */
#pragma once

#include "battlescript/duel/skills/cinematic_registry.hpp"

namespace battlescript::duel {

// The cinematics: one for each hero skill and each transformation.

void addQuickHits(CinematicRegistry& registry);
void addCloseUpHits(CinematicRegistry& registry);
void addSoundingHits(CinematicRegistry& registry);
// Registers four tables, all under the one family name "dash".
void addDashes(CinematicRegistry& registry);
void addPortraitSkills(CinematicRegistry& registry);
// Adds a single script, not a table of them.
void addAngerSkill(CinematicRegistry& registry);
void addConstellations(CinematicRegistry& registry);
void addTimedHits(CinematicRegistry& registry);
void addLaneHits(CinematicRegistry& registry);
void addExecutionLines(CinematicRegistry& registry);
void addPoses(CinematicRegistry& registry);

void addTransformations(CinematicRegistry& registry);

}  // namespace battlescript::duel
