/*
 * Moves the stage along its own timeline: each tick advances the clock by one step, then lets the
 * rounds and the barricades act on it. The two keep separate counts and due times, so batches go
 * on coming while a barricade stands. Soldiers and barricades are put into the field, and the
 * script is told of the steps as they happen.
 */
#include "battlescript/headless/battle/waves.hpp"

namespace battlescript::headless {
namespace {

constexpr Name kBarricadeName = "(barricade)";

}  // namespace

bool Waves::over() const { return lastBatchIsOut() && barricadesDown_ == context_.plan.barricades; }

void Waves::tick() {
  clock_ += fromSeconds(kTick);
  tickRounds();
  tickBarricades();
}

// The next round loads when the soldiers of the last are dead, and starts when its title has shown.
void Waves::tickRounds() {
  if (clock_ < nextStep_) return;
  if (roundLoaded_) {
    roundLoaded_ = false;
    batch_ = 0;
    nextStep_ = clock_ + fromSeconds(kFirstBatchDelay);
    context_.send(stage::onRoundStart, ++round_);
  } else if (batch_ < context_.plan.batchesIn(round_)) {
    // A refusal leaves nextStep_ where it is, so the question is put again on the next tick.
    if (batchMayStart && !batchMayStart(round_, batch_ + 1)) return;
    nextStep_ = clock_ + fromSeconds(context_.plan.batchInterval);
    startBatch();
  } else if (round_ < context_.plan.rounds && !field_.anySoldierToFight()) {
    roundLoaded_ = true;
    nextStep_ = clock_ + fromSeconds(kTitleTime);
    context_.script.fire(stage::State_Common, stage::loudRoundRes, round_ + 1);
  }
}

void Waves::startBatch() {
  for (int i = 0; i < kSoldiersInBatch; ++i) {
    // The four soldiers take paths 1 to 4, at x 230, 290, 350 and 410, with y 1136, 1196, 1256 and
    // 1316.
    const int path = 1 + i % kWavePaths;
    field_.addSoldier(kFootSoldier, "", {columnOf(path), kMapHeight + i * kSoldierSpacing}, path);
  }
  if (!reinforcements.empty()) {
    sentries_.reinforce(reinforcements.front());
    reinforcements.pop_front();
  }
  context_.send(stage::onRoundBatchStart, round_, ++batch_);
}

// A barricade is an enemy that stands until the towers have broken it.
void Waves::tickBarricades() {
  if (barricadeStands_) {
    if (field_.living(kBarricadeName) != nullptr) return;
    barricadeStands_ = false;
    barricadeBar.reset();
    nextBarricade_ = clock_ + fromSeconds(kBarricadeGap);
    // Sends the index from 0 that its arrival was sent with, and then counts it as down.
    context_.send(stage::PhaseEnd, barricadesDown_++);
  } else if (barricadesDown_ < context_.plan.barricades && clock_ >= nextBarricade_) {
    barricadeStands_ = true;
    field_.addScripted(kBarricade, kBarricadeName, kBarricadePoint).invulnerable = false;
    context_.send(stage::MasetArrived, barricadesDown_);
  }
}

}  // namespace battlescript::headless
