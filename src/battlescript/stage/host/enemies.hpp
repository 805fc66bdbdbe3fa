#pragma once

#include <optional>

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"
#include "battlescript/core/point.hpp"
#include "battlescript/stage/host/events.hpp"

namespace battlescript::stage {

/// The lives of scripted enemies: creation, walking, death and rebirth. An enemy keeps its name through a rebirth.
/// A command for a dead enemy does nothing, but for its removal, its rebirth and the arming of its next death.
class EnemyOps : public Interface {
 public:
  /// Lists `count` enemies of a type in the intel that the player sees before the fight.
  virtual void AddEnemyPreview(int npcId, int count) = 0;
  /// Creates an invulnerable enemy that stands at (x, y) and answers to its name at once. When its figure has loaded,
  /// the host fires the callback with that name: into `stateName`, or without one into the current table.
  virtual void AddIndestructibleEnemy(int npcId, Name enemyName, double x, double y,
                                      std::optional<LoadCallback> callbackEvent = std::nullopt,
                                      std::optional<TableName> stateName = std::nullopt) = 0;
  /// As `AddIndestructibleEnemy`, for the boss of the Tarvo mode.
  virtual void AddIndestructibleEnemyTarvo(int npcId, Name enemyName, double x, double y,
                                           LoadCallback callbackEvent) = 0;
  /// Ends the invulnerability for good, rebirths included.
  virtual void MakeDestructible(Name enemyName) = 0;

  /// Puts the enemy on a path and sets it walking, also out of a hold. It joins the path from where it is.
  virtual void MoveEnemyByPath(Name enemyName, int pathNo) = 0;
  /// As `MoveEnemyByPath`, for the boss of the Tarvo mode.
  virtual void MoveEnemyTarvoByPath(Name enemyName, int pathNo) = 0;
  /// Holds the enemy where it is. Holds are not counted.
  virtual void PauseWalk(Name enemyName) = 0;
  /// Ends the hold. An enemy without a path goes on standing.
  virtual void ResumeWalk(Name enemyName) = 0;
  /// Multiplies the speed of the enemy's type by a factor, until the next call.
  virtual void setEnemyWalkSpeed(Name enemyName, double speedFactor) = 0;
  /// The enemy leaps to (x, y) and stands there, held.
  virtual void JumpEnemyTo(Name enemyName, double x, double y) = 0;

  /// Where the enemy is; for a dead one, where it died; (0, 0) for a name never created.
  virtual Point getEnemyPos(Name enemyName) = 0;
  /// True from its creation to its death, and again after a rebirth; false for a name never created.
  virtual bool isEnemyAlive(Name enemyName) = 0;

  /// Arms one `EnemyDie`, for the enemy's next death.
  virtual void RegEventEnemyDie(Name enemyName) = 0;
  /// Arms one `EnemyReborn`, for the enemy's return, whether its type or the script brings it back.
  virtual void RegEventEnemyReborn(Name enemyName) = 0;
  /// Arms one `EnemyAllDie`. Invulnerable enemies do not count.
  virtual void RegEventEnemyAllDie() = 0;
  /// Arms one `onEnemyYEvent`, for when the enemy walks down across that height. The highest line fires first; a line
  /// that he already stands below, or that is armed for a dead enemy, never fires.
  virtual void insertYEvent(Name enemyName, int y) = 0;
  /// Arms one `onHpEvent`, for when the enemy's health has fallen to `hp` percent. The enemy survives that blow.
  virtual void insertHpEvent(Name enemyName, int hp) = 0;

  /// Every enemy on the map dies at once, invulnerable ones too.
  virtual void KillAllEnemy() = 0;
  /// Every enemy of a type on the map dies at once. Nothing depends on `extra`.
  virtual void KillEnemyByNpcId(int npcId, int extra) = 0;
  /// Takes the enemy away without a death: no event, no rebirth.
  virtual void RemoveEnemy(Name enemyName) = 0;
  /// Called on an enemy's death: it comes back after `seconds` where it fell, and walks on along its path.
  virtual void WaitReborn(Name enemyName, double seconds) = 0;
  /// Ends that wait at once and changes the map's image. No script relies on `rebornValue`.
  virtual void RebornEnemy(Name enemyName, int rebornValue, Name backgroundPath) = 0;
};

}  // namespace battlescript::stage
