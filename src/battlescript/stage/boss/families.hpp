/*
 * Lets the boss sources keep their constants, step names and handlers in unnamed namespaces and
 * share only functions that fill a `StageRegistry`. One call may add several families, as
 * `addBuffingWalkers` does with three.
 */
#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The scripted boss stages.

void addShoutingWalkers(StageRegistry& registry);
void addWatersideWalkers(StageRegistry& registry);
void addStationaryCasters(StageRegistry& registry);
void addTowerSealers(StageRegistry& registry);
void addInvulnerableCasters(StageRegistry& registry);
void addBallistaBoss(StageRegistry& registry);
void addHeightSealers(StageRegistry& registry);
void addTwoFormBosses(StageRegistry& registry);
void addTwoGenerals(StageRegistry& registry);
void addAuraBossesWithArchers(StageRegistry& registry);
void addAuraBossWithDrops(StageRegistry& registry);
void addBuffingWalkers(StageRegistry& registry);

}  // namespace battlescript::stage
