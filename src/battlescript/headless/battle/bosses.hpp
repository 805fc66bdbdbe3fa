/*
 * Answers the stage script's orders to its enemies and remembers those that go on working after
 * the call. Attraction, drain and feeding become entries in two vectors, which tick works through.
 * The enemies come from field_, and towers_ is asked for a tower to seal and told when the ball
 * lands.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battlescript/headless/battle/field.hpp"
#include "battlescript/headless/battle/towers.hpp"

namespace battlescript::headless {

/// What scripted enemies do: actions and shouts, skills and buffs, auras, summons and fly balls.
class Bosses final : public stage::BossOps {
 public:
  Bosses(BattleContext& context, Field& field, Towers& towers) : context_(context), field_(field), towers_(towers) {}

  // Without a repeatCount the action runs once; 0 loops it for ever, and callbackEvent is then
  // never fired.
  void PlayCustomAction(Name enemyName, Name animName, std::optional<int> repeatCount,
                        std::optional<stage::ActionCallback> callbackEvent) override;
  void PlaySkillAction(Name enemyName) override;
  void PlaySkillActionSpeedUp(Name enemyName) override;
  void EnemySetAnimation(Name enemyName, Name animName, bool loop) override;
  void EnemyAddAnimation(Name enemyName, Name animName, bool loop) override;
  void ResumeEnemyAvatar(Name enemyName) override;
  void Shout(Name enemyName, Name text, double dx, double dy) override;
  void HideShout(Name enemyName) override;
  void CastSkillWithPos(int skillId, double x, double y) override;
  void CastSkillWithNpc(int skillId, int extra, Name enemyName) override;
  void addBuffOnEnemy(Name enemyName, int buffId, bool flag) override;
  void addBuffWithoutEnemy(Name enemyName, int buffId, bool flag) override;
  void Shield(Name enemyName, double seconds) override;
  // Calls add up: a second aura for the same enemy runs beside the first, with an end of its own.
  void insertXiXingEnemy(Name enemyName, double radius, double seconds) override;
  void insertDieCircleEnemy(Name enemyName, double radius, double seconds) override;
  void insertFreezeSkillEnemy(Name enemyName, int eatenNpcId, double sealSeconds, double eatCooldown, double ballSpeed,
                              double duration) override;
  void AddEnemyToPath(Name enemyName, int firstId, int pathNo, double y, double timeValue, int lastId) override;
  void AddEnemyInPathWithOffset(Name enemyName, int npcId, int pathNo, Point base, Point offset, int extraA, int extraB,
                                int extraC) override;
  void FlyBallAddEnemyToPath(Name ballAnimPath, Point from, Point to, double speed, Name enemyName, int npcId,
                             double pathNo, int effectId) override;
  void FlyBallFreezeTower(Name ballAnimPath, Point from, double speed, int towerSlot, double seconds,
                          int effectId) override;

  // Meant to run once per kTick, as an attraction moves soldiers by one kTick's worth of way on
  // each call. More frequent calls would pull them faster.
  void tick();

 private:
  struct Aura {
    // Attraction drags soldiers towards the owner; Drain kills them and adds to his health.
    enum class Kind { Attraction, Drain };
    Kind kind;
    std::string owner;
    double radius;
    BattleTime until;
  };

  // Lets its owner eat enemies of type npcId one at a time, each meal sending a ball to the
  // nearest unsealed tower if there is one.
  struct Appetite {
    std::string owner;
    int npcId;
    // Handed over when the ball lands, so the flight does not shorten the seal.
    double sealSeconds;
    double cooldown;
    double ballSpeed;
    BattleTime hungryAt;
    BattleTime until;
  };

  void addAura(Aura::Kind kind, Name owner, double radius, double seconds);
  void apply(const Aura& aura, Enemy& owner);
  void feed(Appetite& appetite, const Enemy& owner);
  void throwSeal(Point from, double speed, int towerSlot, double seconds, int effectId);

  BattleContext& context_;
  Field& field_;
  Towers& towers_;
  std::vector<Aura> auras_;
  std::vector<Appetite> appetites_;
};

}  // namespace battlescript::headless
