#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battlescript/headless/battle/context.hpp"

namespace battlescript::headless {

class Battle;

/// Runs a duel on the battle's agenda, and calls back when it is over.
using DuelStarter = std::function<void(std::function<void()> whenOver)>;

/// The course of a stage: it enters the phases, lets the battle run, and judges when the fight is over.
class Fight final : public stage::FightOps {
 public:
  enum class Stage { Loading, Construction, War, Fighting, Over };

  Fight(Battle& battle, BattleContext& context, DuelStarter startDuel)
      : battle_(battle), context_(context), startDuel_(std::move(startDuel)) {}

  void BeginFight() override;
  void onStartGame() override;
  void BackStartWar() override;
  void onFightEnd(std::optional<bool> settleNow) override;
  void onFightEndToGovernment(int treasureNo) override;
  bool isGateClear() override;
  bool isWin() override;
  double getMasterHP() override;
  int bFirstConsumeTaked() override;
  void setGameSpeed(double factor) override;
  void setAutoFight(bool enabled) override;
  void pauseAllChildrenSchedule() override;
  void resumeAllChildrenSchedule() override;
  void StopSkillC() override;
  void setDieLineInfo(double x1, double y1, double x2, double y2) override;
  void addReinforcements(int reinforcementId) override;
  void ShowBlood(double barIndex, double barOffsetY) override;
  void preloadPvp(int ownHeroId, int enemyHeroId, Name enemyDisplayName, int portraitId, int level,
                  Name duelScriptPath) override;
  void StartProloguePvp() override;
  void setShowStep(int showStep) override;
  void LogGuidePveStep(int logStepId) override;
  void PrintMsg(Name text) override;

  /// Enters the map. Everything else follows on the agenda.
  void start();

  [[nodiscard]] Stage stage() const { return stage_; }
  [[nodiscard]] bool frozen() const { return frozen_; }

  /// Why the stage is still open, in words.
  [[nodiscard]] std::string waitingFor() const;

  std::vector<int> tutorialLog;
  std::vector<std::string> debugLog;
  std::optional<int> gameShowStep;
  std::optional<int> treasureHandedOver;
  std::string preloadedDuel;

 private:
  void tick();
  void construct();
  void begin();
  void judge();
  void end();

  /// Whether a story, a guide, a load, a timeline or a duel is under way, whose end the script will hear of.
  [[nodiscard]] bool replyIsDue() const;
  [[nodiscard]] bool nothingToWaitFor() const { return !replyIsDue() && !context_.script.hasPendingTimers(); }

  Battle& battle_;
  BattleContext& context_;
  DuelStarter startDuel_;
  Stage stage_ = Stage::Loading;
  BattleTime busyUntil_{};  // when the current wait, for a title, a locked button or a quiet field, is over
  bool frozen_ = false;
  bool inDuel_ = false;
  bool keptOnScreen_ = false;
};

}  // namespace battlescript::headless
