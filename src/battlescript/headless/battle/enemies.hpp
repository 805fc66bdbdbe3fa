/*
 * Gives the script control over enemies by name, while the enemies themselves live in the field it
 * refers to. Its own state is small: the loads under way, one armed event, the preview and the
 * last background. Agenda entries capture this object, so it has to outlive them, as the context
 * and the field have to outlive it.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battlescript/headless/battle/field.hpp"

namespace battlescript::headless {

/// The script's hold on the lives of its enemies.
class Enemies final : public stage::EnemyOps {
 public:
  Enemies(BattleContext& context, Field& field) : context_(context), field_(field) {}

  void AddEnemyPreview(int npcId, int count) override;
  void AddIndestructibleEnemy(int npcId, Name enemyName, double x, double y,
                              std::optional<stage::LoadCallback> callbackEvent,
                              std::optional<TableName> stateName) override;
  void AddIndestructibleEnemyTarvo(int npcId, Name enemyName, double x, double y,
                                   stage::LoadCallback callbackEvent) override;
  void MakeDestructible(Name enemyName) override;
  void MoveEnemyByPath(Name enemyName, int pathNo) override;
  void MoveEnemyTarvoByPath(Name enemyName, int pathNo) override;
  void PauseWalk(Name enemyName) override;
  void ResumeWalk(Name enemyName) override;
  void setEnemyWalkSpeed(Name enemyName, double speedFactor) override;
  void JumpEnemyTo(Name enemyName, double x, double y) override;
  Point getEnemyPos(Name enemyName) override;
  bool isEnemyAlive(Name enemyName) override;
  void RegEventEnemyDie(Name enemyName) override;
  void RegEventEnemyReborn(Name enemyName) override;
  void RegEventEnemyAllDie() override;
  void insertYEvent(Name enemyName, int y) override;
  void insertHpEvent(Name enemyName, int hp) override;
  void KillAllEnemy() override;
  void KillEnemyByNpcId(int npcId, int extra) override;
  void RemoveEnemy(Name enemyName) override;
  void WaitReborn(Name enemyName, double seconds) override;
  void RebornEnemy(Name enemyName, int rebornValue, Name backgroundPath) override;

  // Fight stays in its loading phase, and puts off the start and the end of a fight, while this
  // holds.
  [[nodiscard]] bool anyLoading() const { return loading_ > 0; }

  /// The waves are over and nothing is left to fight.
  void fieldIsClear();

  std::vector<std::pair<int, int>> preview;  ///< type and count
  // Set by a rebirth that RebornEnemy completes, not by one that the field's timer brings about.
  std::string mapImage;

 private:
  BattleContext& context_;
  Field& field_;
  // Counts the loads whose callback is still due. An enemy added without a callback never enters
  // the count.
  int loading_ = 0;
  // Armed by RegEventEnemyAllDie and spent by the next clear field.
  bool reportsAllDead_ = false;
};

}  // namespace battlescript::headless
