#pragma once

#include <optional>

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"

namespace battlescript::stage {

/// The course of the fight, and what the game knows of the player.
class FightOps : public Interface {
 public:
  /// Ends a scripted construction phase: the host starts the fight and enters `State_Begin`.
  virtual void BeginFight() = 0;
  /// Starts the fight as the start button would.
  virtual void onStartGame() = 0;
  /// Hands the stage back from `State_War`, for the host to start the fight.
  virtual void BackStartWar() = 0;

  /// The script called `FightEnd`. Without `settleNow` it is closed by now, and the host settles the fight. With false
  /// the host keeps the stage on screen and fires `Baowu_Delay` into `State_End`, once. The chapter's big treasure
  /// ("hetuluoshu", "taipingyaoshu") should lie on the map by `State_End` for the reveal to show it; the reveal goes
  /// on by its own timers and the ends of its stories and guides, with the node or without it, and the end of the
  /// treasure's rise only sets it hovering.
  virtual void onFightEnd(std::optional<bool> settleNow) = 0;
  /// The script called `FightEndToGovernment` and is closed: the host opens the government screen at that treasure.
  virtual void onFightEndToGovernment(int treasureNo) = 0;

  /// Whether the stage was won before this fight. Still false in `State_End` of the first win.
  virtual bool isGateClear() = 0;
  /// Whether the fight that has just ended was won.
  virtual bool isWin() = 0;
  /// The lord's health: 0 after a lost fight.
  virtual double getMasterHP() = 0;
  /// 0 until the player has taken the first-purchase reward.
  virtual int bFirstConsumeTaked() = 0;

  /// Sets how many battle seconds pass in a real one, for timers, walks and timelines alike.
  virtual void setGameSpeed(double factor) = 0;
  /// Switches the battle's automatic play on or off.
  virtual void setAutoFight(bool enabled) = 0;
  /// Freezes the field until `resumeAllChildrenSchedule`: walks, towers and waves. Stories, guides and the scripts'
  /// timers go on.
  virtual void pauseAllChildrenSchedule() = 0;
  /// Lets a frozen battle run on.
  virtual void resumeAllChildrenSchedule() = 0;
  /// Ends the player's skill C, if it is running.
  virtual void StopSkillC() = 0;
  /// Lays the stage's death line from (x1, y1) to (x2, y2). What the line does is the game's; nothing comes back.
  virtual void setDieLineInfo(double x1, double y1, double x2, double y2) = 0;
  /// Lists a reinforcement for the host to bring in during the fight.
  virtual void addReinforcements(int reinforcementId) = 0;
  /// Shows the health bar of the barricade phase that has just opened, until that phase closes.
  virtual void ShowBlood(double barIndex, double barOffsetY) = 0;

  /// Gets a duel ready, and starts nothing.
  virtual void preloadPvp(int ownHeroId, int enemyHeroId, Name enemyDisplayName, int portraitId, int level,
                          Name duelScriptPath) = 0;
  /// Runs the prologue's duel while the stage stays as it is, then fires `PvpEnd` once, whoever won.
  virtual void StartProloguePvp() = 0;

  /// Sets the game's show step. The stage relies on no effect of it.
  virtual void setShowStep(int showStep) = 0;
  /// Records that the tutorial has reached a step.
  virtual void LogGuidePveStep(int logStepId) = 0;
  /// Hands a text to the host's debug log.
  virtual void PrintMsg(Name text) = 0;
};

}  // namespace battlescript::stage
