#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "battlescript/headless/battle/context.hpp"
#include "battlescript/headless/battle/enemy.hpp"

namespace battlescript::headless {

/// The enemies and the lord whom they walk to: movement, damage, death and rebirth, and the events that follow.
class Field {
 public:
  explicit Field(BattleContext& context) : context_(context) {}

  // A reference or pointer to an enemy holds until the next one is added or the next tick.

  /// Adds an invulnerable enemy that stands.
  Enemy& addScripted(int npcId, Name name, Point point);
  /// Adds a soldier who walks.
  Enemy& addSoldier(int npcId, Name name, Point point, double path);

  /// The enemy of that name, dead or alive, or null.
  Enemy* find(Name name);
  /// The living enemy of that name, or null.
  Enemy* living(Name name);
  std::vector<Enemy>& all() { return enemies_; }

  /// The enemy in range that a tower aims at: a soldier before a boss, and the one nearest to the lord.
  Enemy* targetFrom(Point point, double range);

  /// Returns whether the blow killed.
  bool hurt(Enemy& enemy, double damage);
  void hurtAround(Point point, double radius, double damage);
  void kill(Enemy& enemy);
  void revive(Enemy& enemy);
  void grantBoon(Enemy& enemy, int skillOrBuffId);

  /// A soldier is on his way, or has arrived: the fight is not over between the two.
  void expectSoldier() { ++expected_; }
  void soldierArrived() { --expected_; }

  void setDieLine(Point from, Point to) { dieLine_ = {from, to}; }

  /// Whether an enemy that can be damaged is there, coming, or coming back.
  [[nodiscard]] bool anyToFight() const;
  [[nodiscard]] bool anySoldierToFight() const;
  [[nodiscard]] bool anyInvulnerable() const;
  /// Whether any enemy can be struck just now.
  [[nodiscard]] bool anyExposed() const;
  [[nodiscard]] double lordHealth() const { return lordHealth_; }

  void tick();

 private:
  Enemy& add(int npcId, Name name, Point point, EnemyType type);
  [[nodiscard]] bool isToBeFought(const Enemy& enemy) const;
  [[nodiscard]] bool hasBoon(const Enemy& enemy, Boon boon) const;
  [[nodiscard]] bool crossesDieLine(Point from, Point to) const;
  void walk(Enemy& enemy);
  void strikeLord(Enemy& enemy);

  BattleContext& context_;
  std::vector<Enemy> enemies_;
  int expected_ = 0;
  double lordHealth_ = kLordHealth;
  std::optional<std::pair<Point, Point>> dieLine_;
};

}  // namespace battlescript::headless
