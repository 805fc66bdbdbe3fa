#pragma once

#include <optional>

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"
#include "battlescript/core/point.hpp"
#include "battlescript/stage/host/events.hpp"

namespace battlescript::stage {

/// What a scripted enemy does while it lives: actions, shouts, skills, auras and summons. None of it changes whether
/// the enemy walks or stands, and a new action or shout replaces the last.
class BossOps : public Interface {
 public:
  /// Plays an action once, or with `repeatCount` 0 until another replaces it. If it plays to its end, the figure goes
  /// back to its standing or walking look, and the host fires the callback with the enemy's and the action's name. No
  /// callback comes for an action cut off by the enemy's death or by another action or animation.
  virtual void PlayCustomAction(Name enemyName, Name animName, std::optional<int> repeatCount = std::nullopt,
                                std::optional<ActionCallback> callbackEvent = std::nullopt) = 0;
  /// Plays the enemy's casting action, and casts nothing.
  virtual void PlaySkillAction(Name enemyName) = 0;
  /// Plays the enemy's haste-casting action, and casts nothing.
  virtual void PlaySkillActionSpeedUp(Name enemyName) = 0;
  /// Replaces the figure's animation at once.
  virtual void EnemySetAnimation(Name enemyName, Name animName, bool loop) = 0;
  /// Queues an animation to follow the current one.
  virtual void EnemyAddAnimation(Name enemyName, Name animName, bool loop) = 0;
  /// Gives the enemy its normal figure and animation back.
  virtual void ResumeEnemyAvatar(Name enemyName) = 0;
  /// Shows a speech bubble that follows the enemy, shifted by (dx, dy).
  virtual void Shout(Name enemyName, Name text, double dx, double dy) = 0;
  /// Removes the enemy's speech bubble.
  virtual void HideShout(Name enemyName) = 0;

  /// The enemy side casts a skill at a point. It needs no living caster.
  virtual void CastSkillWithPos(int skillId, double x, double y) = 0;
  /// The enemy casts a skill from where it is. `extra` is always 0.
  virtual void CastSkillWithNpc(int skillId, int extra, Name enemyName) = 0;
  /// Puts a buff on the enemy. A second one renews the first.
  virtual void addBuffOnEnemy(Name enemyName, int buffId, bool flag) = 0;
  /// The enemy hands out a buff; whom it reaches is the game's. A dead giver hands out nothing.
  virtual void addBuffWithoutEnemy(Name enemyName, int buffId, bool flag) = 0;
  /// Turns all damage away from the enemy for `seconds`.
  virtual void Shield(Name enemyName, double seconds) = 0;

  /// For `seconds`, draws the soldiers within `radius` towards the enemy. Auras run side by side.
  virtual void insertXiXingEnemy(Name enemyName, double radius, double seconds) = 0;
  /// For `seconds`, the soldiers within `radius` die and the enemy gains health from them.
  virtual void insertDieCircleEnemy(Name enemyName, double radius, double seconds) = 0;
  /// For `duration`, the enemy eats a soldier of that type every `eatCooldown` seconds, if there is one, and throws a
  /// ball that seals the nearest free tower for `sealSeconds`.
  virtual void insertFreezeSkillEnemy(Name enemyName, int eatenNpcId, double sealSeconds, double eatCooldown,
                                      double ballSpeed, double duration) = 0;

  /// Summons an unnamed soldier onto a path at height `y`, who fights as any soldier of the waves. One of the two ids
  /// is his type and `timeValue` a time in seconds, as the game's data have it. Nothing comes back.
  virtual void AddEnemyToPath(Name enemyName, int firstId, int pathNo, double y, double timeValue, int lastId) = 0;
  /// Creates a soldier at `base + offset`, who walks the path on from there. Nothing depends on the extras.
  virtual void AddEnemyInPathWithOffset(Name enemyName, int npcId, int pathNo, Point base, Point offset, int extraA,
                                        int extraB, int extraC) = 0;
  /// A ball flies at `speed` units a second, and becomes a soldier on that path where it lands. A path number with a
  /// fraction is a branch of the whole one.
  virtual void FlyBallAddEnemyToPath(Name ballAnimPath, Point from, Point to, double speed, Name enemyName, int npcId,
                                     double pathNo, int effectId) = 0;
  /// A ball flies to a tower slot and, when it arrives, seals the tower there as `FreezeTowerWihtEffect` does.
  virtual void FlyBallFreezeTower(Name ballAnimPath, Point from, double speed, int towerSlot, double seconds,
                                  int effectId) = 0;
};

}  // namespace battlescript::stage
