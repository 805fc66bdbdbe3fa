/*
 * Moves the enemies, deals them damage and reports what follows to the script. Each tick revives
 * those who are due, renews how much a boss can be hurt, heals, walks, and at last drops unnamed
 * enemies who no longer live. Damage passes through `hurt`, which settles the thresholds and
 * leaves a fatal blow to `kill`; a direct `kill` skips both checks and thresholds. An enemy who
 * reaches the lord strikes him from within `walk`.
 */
#include "battlescript/headless/battle/field.hpp"

#include <algorithm>
#include <tuple>

namespace battlescript::headless {
namespace {

// Takes out the marks that `reached` holds for, and returns them, the highest first. Most calls take none.
template <class Reached>
std::vector<int> takeReached(std::vector<int>& marks, Reached reached) {
  if (std::none_of(marks.begin(), marks.end(), reached)) return {};
  // The marks not yet reached move to the front and stay armed; the rest are erased, so each mark
  // is reported once.
  const auto first = std::partition(marks.begin(), marks.end(), [&reached](int mark) { return !reached(mark); });
  std::vector<int> taken(first, marks.end());
  marks.erase(first, marks.end());
  // Descending order is the order in which falling health or a falling y passes the marks. At 40
  // percent health, marks 30, 70 and 50 give 70 and then 50, and 30 remains.
  std::sort(taken.rbegin(), taken.rend());
  return taken;
}

// An enemy beside his path makes for a point of it further down, and so closes in on it as he walks.
Point nextAim(Point point, double path) {
  constexpr double kLookAhead = 150;
  return point.y > kPathsMeetAtY ? Point{columnOf(path), point.y - kLookAhead} : kLordPoint;
}

}  // namespace

Enemy& Field::add(int npcId, Name name, Point point, EnemyType type) {
  // The raised health goes into the enemy's own type, so percentages and a later rebirth reckon
  // with it as well.
  if (context_.enemyOverwhelms()) type.health *= kOverwhelmingHealth;
  return enemies_.emplace_back(
      Enemy{.name = std::string(name), .npcId = npcId, .type = type, .health = type.health, .place = point});
}

Enemy& Field::addScripted(int npcId, Name name, Point point) {
  Enemy& enemy = add(npcId, name, point, scriptedEnemyType(npcId));
  enemy.invulnerable = true;
  return enemy;
}

Enemy& Field::addSoldier(int npcId, Name name, Point point, double path) {
  Enemy& soldier = add(npcId, name, point, kSoldier);
  soldier.path = path;
  return soldier;
}

Enemy* Field::find(Name name) {
  // Enemies may be unnamed, and an empty name would otherwise match one of them.
  if (name.empty()) return nullptr;
  // Fallen named enemies stay in the list, so the search runs from the back: when a name is used
  // again, the newest bearer answers.
  const auto found =
      std::find_if(enemies_.rbegin(), enemies_.rend(), [name](const Enemy& e) { return e.name == name; });
  return found != enemies_.rend() ? &*found : nullptr;
}

Enemy* Field::living(Name name) {
  Enemy* enemy = find(name);
  return enemy != nullptr && enemy->alive() ? enemy : nullptr;
}

Enemy* Field::targetFrom(Point point, double range) {
  const BattleTime now = context_.now();
  // Tuples compare from the left and false sorts before true, so a soldier at y 900 comes before a
  // boss at y 200. Among soldiers at 900 and 400, the one at 400 wins. On a tie the earlier in the
  // list stays.
  const auto rank = [now](const Enemy& enemy) { return std::tuple(!enemy.type.isSoldier(), enemy.place.at(now).y); };
  Enemy* target = nullptr;
  for (Enemy& enemy : enemies_) {
    if (!enemy.exposedAt(now) || distance(point, enemy.place.at(now)) > range) continue;
    if (target == nullptr || rank(enemy) < rank(*target)) target = &enemy;
  }
  return target;
}

bool Field::hurt(Enemy& enemy, double damage) {
  if (!enemy.exposedAt(context_.now()) || context_.now() < enemy.shieldedUntil) return false;
  if (!enemy.type.isSoldier()) {
    // A boss loses no more than its present exposure, however hard or often it is struck within a
    // tick.
    damage = std::min(damage, enemy.exposure);
    enemy.exposure -= damage;
  }
  enemy.health -= damage;
  const auto healthAt = [&enemy](int percent) { return enemy.type.health * percent / 100; };
  const std::vector<int> passed = takeReached(enemy.thresholds, [&](int hp) { return enemy.health <= healthAt(hp); });
  for (const int hp : passed) context_.send(stage::onHpEvent, enemy.name, hp);
  // A blow that passes a threshold does not kill but stops at the lowest one passed, so the script
  // can react. With full health 200, health 150 and marks 50 and 20, a blow of 160 leaves 40. A
  // mark of 0 gives no such respite.
  if (enemy.health <= 0 && !passed.empty()) enemy.health = healthAt(passed.back());
  if (enemy.health > 0) return false;
  kill(enemy);
  return true;
}

void Field::hurtAround(Point point, double radius, double damage) {
  for (Enemy& enemy : enemies_) {
    if (distance(point, enemy.place.at(context_.now())) <= radius) hurt(enemy, damage);
  }
}

void Field::kill(Enemy& enemy) {
  enemy.health = 0;
  // Assigning a plain point ends any motion, so the body stays where it fell.
  enemy.place = enemy.place.at(context_.now());
  enemy.life = Enemy::Life::Dead;
  // The delay is used up by the first death, so the second is final unless the script calls
  // WaitReborn.
  if (const auto delay = std::exchange(enemy.type.revivesAfter, std::nullopt)) {
    enemy.life = Enemy::Life::AwaitingRebirth;
    enemy.rebirthAt = context_.agenda.in(*delay);
  }
  if (std::exchange(enemy.reportsDeath, false)) context_.send(stage::EnemyDie, enemy.name);
}

void Field::revive(Enemy& enemy) {
  enemy.life = Enemy::Life::Alive;
  // Path and invulnerability carry over, so an enemy with a path walks on from where it fell.
  enemy.health = enemy.type.health;
  enemy.held = false;
  if (std::exchange(enemy.reportsRebirth, false)) context_.send(stage::EnemyReborn);
}

void Field::grantBoon(Enemy& enemy, int skillOrBuffId) {
  enemy.boonsUntil[skillOrBuffId] = context_.agenda.in(kBoonTime);
}

bool Field::hasBoon(const Enemy& enemy, Boon boon) const {
  // Expired boons stay in the map, hence the check of the time.
  return std::any_of(enemy.boonsUntil.begin(), enemy.boonsUntil.end(),
                     [&](const auto& entry) { return context_.now() < entry.second && boonOf(entry.first) == boon; });
}

bool Field::isToBeFought(const Enemy& enemy) const {
  // An enemy beyond the map's edge cannot be struck yet, but counts while it walks, because it is
  // on its way into reach.
  return enemy.life == Enemy::Life::AwaitingRebirth || enemy.exposedAt(context_.now()) ||
         (enemy.walking() && !enemy.invulnerable);
}

bool Field::anyToFight() const {
  // Soldiers announced but not yet added count as well; without them a gap between two arrivals
  // would look like a clear field.
  return expected_ > 0 ||
         std::any_of(enemies_.begin(), enemies_.end(), [this](const Enemy& e) { return isToBeFought(e); });
}

bool Field::anySoldierToFight() const {
  return std::any_of(enemies_.begin(), enemies_.end(),
                     [this](const Enemy& enemy) { return enemy.type.isSoldier() && isToBeFought(enemy); });
}

bool Field::anyInvulnerable() const {
  return std::any_of(enemies_.begin(), enemies_.end(), [](const Enemy& e) { return e.alive() && e.invulnerable; });
}

bool Field::anyExposed() const {
  const BattleTime now = context_.now();
  return std::any_of(enemies_.begin(), enemies_.end(), [now](const Enemy& e) { return e.exposedAt(now); });
}

void Field::tick() {
  for (Enemy& enemy : enemies_) {
    if (enemy.life == Enemy::Life::AwaitingRebirth && context_.now() >= enemy.rebirthAt) {
      revive(enemy);
    } else if (enemy.alive()) {
      if (!enemy.type.isSoldier()) {
        // Endurance is roughly the number of seconds a boss lasts under constant fire: health 600
        // and endurance 30 allow 20 a second. The cap below keeps a quiet spell from saving up
        // more than one second's worth.
        const double perSecond = enemy.type.health / enemy.type.endurance;
        enemy.exposure = std::min(enemy.exposure + perSecond * kTick, perSecond);
      } else if (hasBoon(enemy, Boon::Healing)) {
        // Each tick restores its share of the boon's time, so a whole boon is worth the full
        // health.
        enemy.health = std::min(enemy.health + enemy.type.health * kTick / kBoonTime, enemy.type.health);
      }
      walk(enemy);
    }
  }
  // Named enemies are kept, since the script may still ask for their place or have them reborn.
  std::erase_if(enemies_, [](const Enemy& enemy) { return enemy.name.empty() && !enemy.alive(); });
}

void Field::walk(Enemy& enemy) {
  const BattleTime now = context_.now();
  // A leap or a glide ordered by the script runs to its end first; a step would overwrite it.
  if (!enemy.path || !enemy.walking() || now < enemy.standsUntil || enemy.place.movingAt(now)) return;
  const double speed = enemy.type.speed * enemy.speedFactor * (hasBoon(enemy, Boon::Haste) ? kHasteFactor : 1);
  const Point from = enemy.place.at(now);
  const Point to = towards(from, nextAim(from, *enemy.path), speed * kTick);
  enemy.place = to;
  // y falls along the way. A step from 410 to 404 reports a line at 408 and then one at 405; a
  // line already behind the enemy is not reported.
  for (const int y : takeReached(enemy.yLines, [from, to](int line) { return to.y <= line && line <= from.y; })) {
    context_.send(stage::onEnemyYEvent, enemy.name, y);
  }
  // This may kill the soldier, which is why the next line asks whether he still lives.
  if (enemy.type.isSoldier() && crossesDieLine(from, to)) hurt(enemy, kDieLineDamage);
  if (to == kLordPoint && enemy.alive()) strikeLord(enemy);
}

bool Field::crossesDieLine(Point from, Point to) const {
  if (!dieLine_) return false;
  const auto [a, b] = *dieLine_;
  // The sign of the cross product tells the side. For a line from (0, 100) to (200, 100) it comes
  // down to y > 100, so a step from 103 to 99 changes sides and counts if it ends at an x between
  // 0 and 200.
  const auto side = [a = a, b = b](Point p) { return (b.x - a.x) * (p.y - a.y) > (b.y - a.y) * (p.x - a.x); };
  return side(from) != side(to) && to.x >= std::min(a.x, b.x) && to.x <= std::max(a.x, b.x);
}

// A soldier strikes once and is gone, without a death. A boss stays and strikes until he falls.
void Field::strikeLord(Enemy& enemy) {
  // A boss strikes on every tick at the lord, so his blow is a rate per second scaled to the tick.
  const double blow = enemy.type.isSoldier() ? kSoldierBlowToLord : kBossBlowsToLordPerSecond * kTick;
  lordHealth_ = std::max(0.0, lordHealth_ - blow * (context_.enemyOverwhelms() ? kOverwhelmingBlows : 1));
  if (enemy.type.isSoldier()) enemy.life = Enemy::Life::Gone;
}

}  // namespace battlescript::headless
