#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battlescript/headless/animator.hpp"
#include "battlescript/headless/data/battle_data.hpp"
#include "battlescript/headless/motion.hpp"

namespace battlescript::headless {

/// A soldier of the waves, a summons, or an enemy that a script drives by its name.
struct Enemy {
  enum class Life { Alive, Dead, AwaitingRebirth, Gone };

  std::string name;
  int npcId = 0;
  EnemyType type;
  double health = 0;
  double exposure = 0;  ///< how much damage its endurance lets through just now
  Life life = Life::Alive;
  bool invulnerable = false;
  BattleTime shieldedUntil{};
  BattleTime rebirthAt = kNever;

  Motion place;
  std::string layoutNode;  ///< empty on the map; otherwise `place` is in the layout's coordinates
  std::optional<double> path;
  bool held = false;
  BattleTime standsUntil{};
  double speedFactor = 1;

  Animator figure;
  std::string shout;
  BattleTime shoutUntil{};
  std::map<int, BattleTime> boonsUntil;  ///< by the id of the skill or buff

  // What the script has armed.
  bool reportsDeath = false;
  bool reportsRebirth = false;
  std::vector<int> yLines;
  std::vector<int> thresholds;

  [[nodiscard]] bool alive() const { return life == Life::Alive; }
  [[nodiscard]] bool walking() const { return alive() && path && !held && layoutNode.empty(); }

  /// The animation on show: once its actions have ended, it is seen to walk or to stand.
  [[nodiscard]] Name lookAt(BattleTime now) const {
    if (!figure.endedAt(now)) return figure.current(now);
    return walking() ? "walk" : "idle";
  }

  /// Whether the player's side can strike it.
  [[nodiscard]] bool exposedAt(BattleTime now) const {
    return alive() && !invulnerable && layoutNode.empty() && place.at(now).y <= kMapHeight;
  }
};

}  // namespace battlescript::headless
