/*
 * Runs the towers on numbered slots: building, sealing, slowing, shooting and hero skills. Script
 * calls and the player's build end in build(), which replaces whatever stood on the slot. In
 * tick() each ready tower shoots at one target; hits for which Field::hurt() returns true fill its
 * anger, and a full tower is announced to the script and waits for CastHeroSkill(). Calls that
 * name an empty or unknown slot do nothing.
 */
#include "battlescript/headless/battle/towers.hpp"

#include <algorithm>
#include <cstddef>

namespace battlescript::headless {

Towers::Slot* Towers::slot(int towerSlot) {
  // Slots count from 1, so number n sits at index n and index 0 stays unused. Numbers from scripts
  // are checked here, before they can index the array.
  return towerSlot >= 1 && towerSlot <= kTowerSlots ? &slots_[static_cast<std::size_t>(towerSlot)] : nullptr;
}

Tower* Towers::on(int towerSlot) {
  Slot* found = slot(towerSlot);
  return found != nullptr && found->tower ? &*found->tower : nullptr;
}

// Visits the towers in the order of their slots.
template <class Visit>
void Towers::forEachTower(Visit visit) {
  for (int number = 1; number <= kTowerSlots; ++number) {
    Slot& each = slots_[static_cast<std::size_t>(number)];
    if (each.tower) visit(number, *each.tower, each);
  }
}

void Towers::build(int towerSlot, int heroId, int power, int typeId, int attackLevel, int rangeLevel, int speedLevel) {
  Slot* place = slot(towerSlot);
  if (place == nullptr) return;
  // Level 0 leaves the base value. With a gain of 0.1 per level, level 3 gives 1.3: damage and
  // range are multiplied by it, while the interval is divided, so a higher speed level shoots more
  // often.
  const auto gain = [](int level) { return 1 + kGainPerLevel * level; };
  // A fresh Tower drops the old one's anger, seal and slowdown. The ban on the hero skill belongs
  // to the slot and outlives the rebuild.
  place->tower = Tower{.heroId = heroId,
                       .power = power,
                       .typeId = typeId,
                       .damage = kTowerDamage * gain(attackLevel),
                       .range = kTowerRange * gain(rangeLevel),
                       .interval = kTowerInterval / gain(speedLevel)};
}

// The slot above the eight is left to the scripts' guests.
bool Towers::buildForPlayer() {
  // Builds at most one tower per call, which lets the caller pace the work; false tells it that
  // the slots are full.
  for (int slot = 1; slot <= kEightSlots; ++slot) {
    if (on(slot) != nullptr) continue;
    build(slot, kPlayersHero, 0, 0, 0, 0, 0);
    return true;
  }
  return false;
}

void Towers::BuildFakeTower(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel, int rangeLevel,
                            int speedLevel) {
  // This call and BuildFakeTowerWithoutEight() split the slots between them, each ignoring the
  // other's numbers. Numbers below 1 pass this test and are dropped in build().
  if (towerSlot <= kEightSlots) build(towerSlot, heroId, power, towerTypeId, attackLevel, rangeLevel, speedLevel);
}

void Towers::BuildFakeTowerNeedAni(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel,
                                   int rangeLevel, int speedLevel, bool /*playBuildAnim*/) {
  BuildFakeTower(towerSlot, heroId, power, towerTypeId, attackLevel, rangeLevel, speedLevel);
}

void Towers::BuildFakeTowerWithoutEight(int towerSlot, int heroId, int power, int towerTypeId, int attackLevel,
                                        int rangeLevel, int speedLevel, bool /*playBuildAnim*/) {
  if (towerSlot > kEightSlots) build(towerSlot, heroId, power, towerTypeId, attackLevel, rangeLevel, speedLevel);
}

void Towers::BuildFakeTowerWithoutEight(int towerSlot, int heroId, int /*extra*/, int power, int towerTypeId,
                                        int attackLevel, int rangeLevel, int speedLevel, bool playBuildAnim) {
  BuildFakeTowerWithoutEight(towerSlot, heroId, power, towerTypeId, attackLevel, rangeLevel, speedLevel, playBuildAnim);
}

void Towers::HideTowerSpaceWithoutEight() { extraSpacesShown = false; }

void Towers::ShowTowerSpaceWithoutEight() { extraSpacesShown = true; }

void Towers::DestroyTower(int towerSlot) {
  if (Slot* place = slot(towerSlot)) place->tower.reset();
}

void Towers::DestroyAllTower() {
  for (Slot& each : slots_) each.tower.reset();
}

Point Towers::getTowerPos(int towerSlot) { return slotPoint(towerSlot); }

void Towers::seal(int towerSlot, double seconds, std::optional<int> effect) {
  if (Tower* tower = on(towerSlot)) {
    // A seal can be lengthened but not cut short: with 5 seconds left, a new one of 2 changes
    // nothing here. The effect is replaced all the same.
    tower->sealedUntil = std::max(tower->sealedUntil, context_.agenda.in(seconds));
    tower->sealEffect = effect;
  }
}

void Towers::FreezeTower(int towerSlot, double seconds) { seal(towerSlot, seconds, 0); }

void Towers::FreezeTowerWihtEffect(int towerSlot, double seconds, int effectId) { seal(towerSlot, seconds, effectId); }

void Towers::FreezeTowerNoEffect(int towerSlot, double seconds) { seal(towerSlot, seconds, std::nullopt); }

std::optional<int> Towers::nearestUnsealed(Point point) const {
  std::optional<int> nearest;
  for (int number = 1; number <= kTowerSlots; ++number) {
    const std::optional<Tower>& tower = slots_[static_cast<std::size_t>(number)].tower;
    if (!tower || context_.now() < tower->sealedUntil) continue;
    // The strict comparison leaves a tie with the lower slot number. If all towers are sealed or
    // none stands, the result is empty.
    if (!nearest || distance(point, slotPoint(number)) < distance(point, slotPoint(*nearest))) nearest = number;
  }
  return nearest;
}

// The new interval counts from now for a tower that has not shot yet, so that a very long one silences it.
void Towers::setCommonAttackCD(int towerSlot, double seconds) {
  if (Tower* tower = on(towerSlot)) {
    tower->interval = seconds;
    tower->lastShot = tower->lastShot.value_or(context_.now());
  }
}

void Towers::addCommonAttackCD(int towerSlot, double addSeconds, double duration) {
  if (Tower* tower = on(towerSlot)) {
    // Slowdowns do not add up: a new one replaces both the amount and the end of the old, even if
    // it is weaker or shorter.
    tower->slowedBy = addSeconds;
    tower->slowedUntil = context_.agenda.in(duration);
  }
}

void Towers::CastTowerSkillA(int towerSlot) {
  const Tower* tower = on(towerSlot);
  if (tower == nullptr) return;
  // Leaves lastShot and anger alone, so the skill neither delays the next common shot nor feeds
  // the hero skill.
  if (Enemy* target = field_.targetFrom(slotPoint(towerSlot), tower->range)) field_.hurt(*target, kTowerSkillDamage);
}

void Towers::CastHeroSkill(int towerSlot) {
  // Asks for neither full anger nor an open seal nor a permitted skill, so scripts and guides can
  // force a cast. Those conditions are checked in castReadyHeroSkills().
  if (Tower* tower = on(towerSlot)) {
    tower->anger = 0;
    field_.hurtAround(slotPoint(towerSlot), tower->range, kHeroSkillDamage);
  }
}

void Towers::DisableHeroSkill(int towerSlot) {
  if (Slot* place = slot(towerSlot)) place->heroSkillDisabled = true;
}

void Towers::castReadyHeroSkills() {
  forEachTower([this](int number, const Tower& tower, const Slot& place) {
    if (tower.anger < kKillsToFullAnger) return;
    // A full tower that is sealed keeps its anger and casts on a later call, once the seal has run
    // out.
    if (context_.now() >= tower.sealedUntil && !place.heroSkillDisabled) CastHeroSkill(number);
  });
}

bool Towers::isReady(const Tower& tower) const {
  const BattleTime now = context_.now();
  // The slowdown is added on reading and leaves the base interval intact, so it ends by itself:
  // 1.0 slowed by 0.5 waits 1.5 seconds, then 1.0 again.
  const double interval = tower.interval + (now < tower.slowedUntil ? tower.slowedBy : 0);
  // A tower that has not shot yet has no interval to wait for, only its seal.
  return now >= tower.sealedUntil && (!tower.lastShot || now - *tower.lastShot >= fromSeconds(interval));
}

void Towers::tick() {
  if (!field_.anyExposed()) return;
  forEachTower([this](int number, Tower& tower, const Slot& /*place*/) {
    Enemy* target = isReady(tower) ? field_.targetFrom(slotPoint(number), tower.range) : nullptr;
    if (target == nullptr) return;
    // The interval starts only with a real shot, so a tower that found nobody in range stays ready
    // for the first enemy to come.
    tower.lastShot = context_.now();
    ++tower.shots;
    // Equality announces full anger once. Later kills push the count past the limit without
    // another message, until a cast sets it back to 0.
    if (field_.hurt(*target, tower.damage) && ++tower.anger == kKillsToFullAnger) {
      // The second number counts full angers over all towers, starting at 1.
      context_.send(stage::onTowerMaxAnger, number, ++fullAngers_);
    }
  });
}

}  // namespace battlescript::headless
