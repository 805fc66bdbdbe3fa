#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battlescript/headless/duel/bouts.hpp"
#include "battlescript/headless/duel/casts.hpp"
#include "battlescript/headless/duel/context.hpp"
#include "battlescript/headless/duel/heroes.hpp"
#include "battlescript/headless/duel/scene.hpp"

namespace battlescript::headless {

/// The course of a duel: it enters the flow scripts' tables, lets the bouts run, and judges when the duel is decided.
///
/// The rosters come first, then the start points, then `initEnd` and `XuZhanStart`. `startFight` sets off the charge:
/// a script's for the first fight if one has it, and otherwise a plain run of the host's own.
class DuelFlow final : public duel::FlowOps {
 public:
  enum class Stage { Opening, Fighting, BrokenOff, Decided, Closed };

  struct Silver {
    int small = 0;
    int medium = 0;
    int large = 0;
  };

  DuelFlow(DuelContext& context, Heroes& heroes, DuelScene& scene, Casts& casts, std::function<void()> whenOver);

  void onPlayTalk(int talkId) override;
  void startFight() override;
  void onResult() override;
  double getGameSpeed() override;
  void setGameSpeed(double factor) override;
  void setInitPkMove(bool flag) override;
  void setPKEnd(bool flag) override;
  void froceGetFightTimeLine() override;
  void setEnd(bool flag) override;
  void stopAllActionAndSelecter() override;
  void cleanSence() override;
  void setPvpType(int pvpType) override;
  void setPvpQVL2Type() override;
  void initPkMove() override;
  void addQxPt(int dx, int dy) override;
  void addQxHp(int hp) override;
  void setSSilver(int amount) override;
  void setMSilver(int amount) override;
  void setLSilver(int amount) override;

  /// Starts the flow scripts and opens the duel. Everything else follows on the agenda.
  void start();

  [[nodiscard]] Stage stage() const { return stage_; }
  [[nodiscard]] bool charging() const { return heroesRunIn_ || !lastLaneReached_; }

  /// Why the duel is still open, in words.
  [[nodiscard]] std::string waitingFor() const;

  int fightsStarted = 0;
  std::optional<bool> playerWon;
  std::string type;  ///< empty until a script switches it
  std::vector<int> talks;
  std::vector<Point> points;
  std::vector<int> healthMarks;
  Silver silver;

 private:
  void tick();
  void fight();
  void beginFight();
  void runIn();
  void decide();

  [[nodiscard]] std::vector<RunningDuelScript> scriptsWith(TableName table) const;

  /// Enters the table in every flow script that has it. False if none has.
  bool enter(const Phase<duel::Pvp>& phase);

  DuelContext& context_;
  Heroes& heroes_;
  DuelScene& scene_;
  Casts& casts_;
  Bouts bouts_;
  std::function<void()> whenOver_;
  std::vector<RunningDuelScript> scripts_;
  std::vector<RunningDuelScript> yetToStart_;  // those whose `startFight` the first fight waits for
  Stage stage_ = Stage::Opening;
  double gameSpeed_;
  BattleTime talksEnd_{};
  bool heroesRunIn_ = true;
  bool lastLaneReached_ = false;
};

}  // namespace battlescript::headless
