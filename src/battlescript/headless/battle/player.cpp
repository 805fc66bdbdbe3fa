/*
 * Plays the player's part tick by tick: build() puts up one tower at a time until no slot is free,
 * and fight() casts hero skills and starts skill C a single time.
 */
#include "battlescript/headless/battle/player.hpp"

namespace battlescript::headless {

bool Player::build() {
  if (context_.plan.scriptRunsFight) return true;
  if (!built_ && controls_.touchEnabled && context_.now() >= nextBuild_) {
    built_ = !towers_.buildForPlayer();
    // Scaled by the game speed to keep the pause constant in real seconds: at speed 2 it spans
    // twice kBuildTime of battle time.
    nextBuild_ = context_.agenda.in(kBuildTime * context_.gameSpeed);
  }
  return built_;
}

void Player::fight() {
  if (autoFight || controls_.touchEnabled) towers_.castReadyHeroSkills();
  if (!usedSkillC_ && waves_.lastBatchIsOut() && controls_.canTapSkill(Controls::kSkillC)) {
    usedSkillC_ = true;
    skillCUntil_ = context_.agenda.in(kSkillCTime);
  }
  if (skillCRuns()) field_.hurtAround(kLordPoint, kMapHeight, kSkillCDamagePerSecond * kTick);
}

}  // namespace battlescript::headless
