/*
 * Carries out what a stage script orders its enemies to do. Most orders look the enemy up by name
 * and do nothing if he is not living. What takes time goes one of two ways: a reply or a flying
 * ball is put down on the agenda for its exact moment, while auras and appetites stay in lists
 * that tick works through until they run out. Neither way keeps a pointer to the enemy; he is
 * found again by name, as he may have died meanwhile.
 */
#include "battlescript/headless/battle/bosses.hpp"

#include <algorithm>

namespace battlescript::headless {
namespace {

// A speed of zero or less means no flight, so the ball is due at once and nothing is divided by
// zero.
double flightTime(Point from, Point to, double speed) { return speed > 0 ? distance(from, to) / speed : 0; }

}  // namespace

void Bosses::PlayCustomAction(Name enemyName, Name animName, std::optional<int> repeatCount,
                              std::optional<stage::ActionCallback> callbackEvent) {
  Enemy* enemy = field_.living(enemyName);
  if (enemy == nullptr) return;
  const bool forEver = repeatCount == 0;
  // All repeats count as one clip: three of them last three times kAnimationTime. A missing count
  // is one run, and an endless action gets the length of a single cycle.
  const double seconds = kAnimationTime * std::max(repeatCount.value_or(1), 1);
  enemy->figure.play(animName, forEver, seconds, context_.now());
  if (!callbackEvent || forEver) return;
  context_.agenda.after(seconds, [this, callback = *callbackEvent, name = enemy->name, action = std::string(animName),
                                  take = enemy->figure.take()] {
    // No reply if the enemy has died or a later play or stop has raised the take, since this
    // action then did not reach its end.
    const Enemy* actor = field_.living(name);
    if (actor != nullptr && actor->figure.take() == take) context_.script.fire(callback, name, action);
  });
}

void Bosses::PlaySkillAction(Name enemyName) { EnemySetAnimation(enemyName, "skill_call", false); }

void Bosses::PlaySkillActionSpeedUp(Name enemyName) { EnemySetAnimation(enemyName, "skill_speedup", false); }

void Bosses::EnemySetAnimation(Name enemyName, Name animName, bool loop) {
  if (Enemy* enemy = field_.living(enemyName)) enemy->figure.play(animName, loop, kAnimationTime, context_.now());
}

void Bosses::EnemyAddAnimation(Name enemyName, Name animName, bool loop) {
  if (Enemy* enemy = field_.living(enemyName)) enemy->figure.queue(animName, loop, kAnimationTime, context_.now());
}

void Bosses::ResumeEnemyAvatar(Name enemyName) {
  // Stopping also raises the take, which cancels a reply that PlayCustomAction still has waiting.
  if (Enemy* enemy = field_.living(enemyName)) enemy->figure.stop();
}

void Bosses::Shout(Name enemyName, Name text, double /*dx*/, double /*dy*/) {
  if (Enemy* enemy = field_.living(enemyName)) {
    enemy->shout = text;
    enemy->shoutUntil = context_.agenda.in(kShoutTime);
  }
}

void Bosses::HideShout(Name enemyName) {
  if (Enemy* enemy = field_.find(enemyName)) enemy->shoutUntil = context_.now();
}

void Bosses::CastSkillWithPos(int skillId, double x, double y) {
  for (Enemy& enemy : field_.all()) {
    const bool inReach = distance({x, y}, enemy.place.at(context_.now())) <= kSkillRadius;
    if (enemy.alive() && enemy.type.isSoldier() && inReach) field_.grantBoon(enemy, skillId);
  }
}

void Bosses::CastSkillWithNpc(int skillId, int /*extra*/, Name enemyName) {
  if (const Enemy* enemy = field_.living(enemyName)) {
    const Point point = enemy->place.at(context_.now());
    // The circle is drawn around the enemy himself, so he gets the boon too if he is a soldier.
    CastSkillWithPos(skillId, point.x, point.y);
  }
}

void Bosses::addBuffOnEnemy(Name enemyName, int buffId, bool /*flag*/) {
  if (Enemy* enemy = field_.living(enemyName)) field_.grantBoon(*enemy, buffId);
}

// A handed-out buff reaches every living enemy but its giver.
void Bosses::addBuffWithoutEnemy(Name enemyName, int buffId, bool /*flag*/) {
  const Enemy* giver = field_.living(enemyName);
  if (giver == nullptr) return;
  for (Enemy& enemy : field_.all()) {
    if (enemy.alive() && &enemy != giver) field_.grantBoon(enemy, buffId);
  }
}

void Bosses::Shield(Name enemyName, double seconds) {
  if (Enemy* enemy = field_.living(enemyName)) enemy->shieldedUntil = context_.agenda.in(seconds);
}

void Bosses::insertXiXingEnemy(Name enemyName, double radius, double seconds) {
  addAura(Aura::Kind::Attraction, enemyName, radius, seconds);
}

void Bosses::insertDieCircleEnemy(Name enemyName, double radius, double seconds) {
  addAura(Aura::Kind::Drain, enemyName, radius, seconds);
}

// An aura acts at once, so that one shorter than a tick is not lost.
void Bosses::addAura(Aura::Kind kind, Name owner, double radius, double seconds) {
  if (Enemy* enemy = field_.living(owner)) {
    apply(auras_.emplace_back(Aura{kind, enemy->name, radius, context_.agenda.in(seconds)}), *enemy);
  }
}

void Bosses::apply(const Aura& aura, Enemy& owner) {
  const BattleTime now = context_.now();
  const Point centre = owner.place.at(now);
  for (Enemy& soldier : field_.all()) {
    const Point point = soldier.place.at(now);
    // Soldiers with a name are spared, whichever kind of aura it is.
    if (!soldier.name.empty() || !soldier.type.isSoldier() || !soldier.alive() || distance(point, centre) > aura.radius)
      continue;
    if (aura.kind == Aura::Kind::Attraction) {
      soldier.place = towards(point, centre, kAttractionSpeed * kTick);
    } else {
      field_.kill(soldier);
      // Capped at the full health of his type: an owner who lacks less than kHealthFromSoldier
      // gains just what he lacks.
      owner.health = std::min(owner.health + kHealthFromSoldier, owner.type.health);
    }
  }
}

void Bosses::insertFreezeSkillEnemy(Name enemyName, int eatenNpcId, double sealSeconds, double eatCooldown,
                                    double ballSpeed, double duration) {
  if (field_.living(enemyName) == nullptr) return;
  // The first meal also waits for the cooldown. With a cooldown of 5 seconds and a duration of 12
  // he can eat at about 5 and 10 seconds if there is prey, and the entry is dropped at 12.
  appetites_.push_back({std::string(enemyName), eatenNpcId, sealSeconds, eatCooldown, ballSpeed,
                        context_.agenda.in(eatCooldown), context_.agenda.in(duration)});
}

void Bosses::feed(Appetite& appetite, const Enemy& owner) {
  if (context_.now() < appetite.hungryAt) return;
  const auto meal = std::find_if(field_.all().begin(), field_.all().end(), [&](const Enemy& enemy) {
    return enemy.npcId == appetite.npcId && enemy.exposedAt(context_.now());
  });
  // Without prey hungryAt stays as it is, so he looks again on the next tick.
  if (meal == field_.all().end()) return;
  field_.kill(*meal);
  appetite.hungryAt = context_.agenda.in(appetite.cooldown);
  const Point from = owner.place.at(context_.now());
  // The meal and its cooldown are spent even when there is no unsealed tower to throw at.
  if (const auto slot = towers_.nearestUnsealed(from))
    throwSeal(from, appetite.ballSpeed, *slot, appetite.sealSeconds, 0);
}

// `lastId` is the soldier's type, and he stands for `timeValue` seconds before he walks.
void Bosses::AddEnemyToPath(Name enemyName, int /*firstId*/, int pathNo, double y, double timeValue, int lastId) {
  // The path number serves twice: as the path he is put on and, through columnOf, as the x at
  // which he stands.
  field_.addSoldier(lastId, enemyName, {columnOf(pathNo), y}, pathNo).standsUntil = context_.agenda.in(timeValue);
}

void Bosses::AddEnemyInPathWithOffset(Name enemyName, int npcId, int pathNo, Point base, Point offset, int /*extraA*/,
                                      int /*extraB*/, int /*extraC*/) {
  field_.addSoldier(npcId, enemyName, base + offset, pathNo);
}

void Bosses::FlyBallAddEnemyToPath(Name /*ballAnimPath*/, Point from, Point to, double speed, Name enemyName, int npcId,
                                   double pathNo, int /*effectId*/) {
  // Each announcement here is matched by one soldierArrived on landing, just before he is added.
  // Dropping either call would upset the field's account of soldiers still in the air.
  field_.expectSoldier();
  context_.agenda.after(flightTime(from, to, speed), [this, name = std::string(enemyName), npcId, to, pathNo] {
    field_.soldierArrived();
    field_.addSoldier(npcId, name, to, pathNo);
  });
}

void Bosses::FlyBallFreezeTower(Name /*ballAnimPath*/, Point from, double speed, int towerSlot, double seconds,
                                int effectId) {
  throwSeal(from, speed, towerSlot, seconds, effectId);
}

void Bosses::throwSeal(Point from, double speed, int towerSlot, double seconds, int effectId) {
  context_.agenda.after(flightTime(from, slotPoint(towerSlot), speed), [this, towerSlot, seconds, effectId] {
    towers_.FreezeTowerWihtEffect(towerSlot, seconds, effectId);
  });
}

void Bosses::tick() {
  const auto isOver = [this](const auto& entry) { return context_.now() >= entry.until; };
  // Ended entries go first, so that neither kind acts on a tick at or after its end.
  std::erase_if(auras_, isOver);
  std::erase_if(appetites_, isOver);
  for (const Aura& aura : auras_) {
    // An aura whose owner is dead stays in the list without effect until its time is up.
    if (Enemy* owner = field_.living(aura.owner)) apply(aura, *owner);
  }
  for (Appetite& appetite : appetites_) {
    if (const Enemy* owner = field_.living(appetite.owner)) feed(appetite, *owner);
  }
}

}  // namespace battlescript::headless
