#pragma once

#include <battlescript/core/runtime.hpp>
#include <battlescript/duel/host/pvp.hpp>

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "later.hpp"

namespace game {

using namespace battlescript;

/// The duel scene of a small game. It draws nothing, and keeps only what it needs to send the scripts what they are
/// owed: the heroes and their lanes, the talks on show, and the cast on show with its caster's animation.
class DuelScene final : public duel::Pvp {
 public:
  struct Rosters {
    std::vector<int> own;
    std::vector<int> enemy;
  };

  /// The flow scripts that the duel runs, the heroes that the game puts on each side before they run, and the skill
  /// that the player's heroes cast.
  DuelScene(std::span<const Name> flowScripts, Rosters rosters, Name ownHeroesSkill = "5cf83b96");

  void open();
  /// One frame of the game loop.
  void update(double realSeconds);

  /// Whether the casters' animations carry their frame events. Without them no cinematic hears one, and no cast counts.
  bool animationsHaveFrameEvents = true;

  /// Whether every flow script of the duel has closed.
  [[nodiscard]] bool over() const { return closedFlowScripts_ == flowIds_.size(); }
  [[nodiscard]] double seconds() const { return toSeconds(now_); }
  /// The casts whose cinematic has heard every frame event of its caster's animation, and closed.
  [[nodiscard]] int casts() const { return casts_; }
  [[nodiscard]] int eventsSent() const { return eventsSent_; }

  /// Every close of a script of the duel comes here once, whoever closed it: a flow script or a cinematic.
  void onScriptClosed(Name scriptId) override;

  // What owes a reply, or is asked, or changes the course of the duel.

  void onPlayTalk(int talkId) override;
  void startFight() override;
  void onResult() override;
  double getGameSpeed() override { return gameSpeed_; }
  void setGameSpeed(double factor) override;
  void setPKEnd(bool flag) override { chargeIsOver_ = flag; }
  void setEnd(bool flag) override;
  void stopAllActionAndSelecter() override { endCast(); }
  void cleanSence() override { endCast(); }
  void initPkMove() override { chargeIsOver_ = false; }

  void clearHeroBeforFight(bool mine) override { rosterOf(mine).clear(); }
  void addHeroBeforFight(bool mine, int heroId, int /*extra*/) override { rosterOf(mine).push_back(heroId); }
  void PreloadHeroToUseHero() override { makeHeroes(); }
  bool isHaveHeroOnPlace(duel::Lane lane, bool mine) override;

  void PauseWithOutKiller() override { cast_.paused = true; }
  bool isMySkill() override { return cast_.killerIsMine; }
  void killerSetAnimationWithEvent(Name animName, bool loop) override;
  void killerSetAnimation(Name animName, bool loop) override;
  void ConstellationSetAnimationWithEvent(int spineId, Name animName, bool loop, int zOrder) override;
  void transformSetAnimationWithEvent(Name animName, bool loop) override;
  Point getKillerPoint() override { return cast_.killersPoint; }

  // What owes nothing, and what this game does not show.

  void froceGetFightTimeLine() override {}
  void setInitPkMove(bool /*flag*/) override {}
  void setPvpType(int /*pvpType*/) override {}
  void setPvpQVL2Type() override {}
  void addQxPt(int /*dx*/, int /*dy*/) override {}
  void addQxHp(int /*hp*/) override {}
  void setSSilver(int /*amount*/) override {}
  void setMSilver(int /*amount*/) override {}
  void setLSilver(int /*amount*/) override {}

  void addPreloadHero(bool /*mine*/, int /*heroId*/) override {}
  void initPreloadHero() override {}
  void resetInfo() override {}
  void setHeroPoint(duel::Lane /*lane*/, bool /*mine*/, Point /*position*/) override {}
  void heroMoveTo(duel::Lane /*lane*/, bool /*mine*/, double /*seconds*/, Point /*position*/) override {}
  void heroSetAnimation(duel::Lane /*lane*/, bool /*mine*/, Name /*animName*/, bool /*loop*/) override {}
  void heroYanSetAnimation(duel::Lane /*lane*/, bool /*mine*/, Name /*animName*/, bool /*loop*/) override {}
  void heroSetFight(duel::Lane /*lane*/, bool /*mine*/, bool /*fighting*/) override {}
  void setHeroPointByNum(int /*heroNum*/, Point /*position*/) override {}
  void heroMoveToByNum(int /*heroNum*/, double /*seconds*/, Point /*position*/) override {}
  void setHeroVisibleByNum(int /*heroNum*/, bool /*visible*/) override {}
  void decHpBeforPkOnAllEnemyHero(double /*share*/) override {}
  void AddBuffInBeforPkOnAllEnemyHero(int /*buffId*/) override {}
  void AddBuffInBeforPkOnAllMyHero(int /*buffId*/) override {}
  void AddHeroAnger(bool /*mine*/, int /*amount*/) override {}

  void playSound(int /*soundId*/) override {}
  void shake(int /*count*/, duel::Axis /*axis*/, double /*amplitude*/, double /*interval*/) override {}
  void zoomSence(double /*factor*/, double /*holdTime*/, double /*inTime*/, double /*outTime*/) override {}
  void pvpBgMoveBy(double /*seconds*/, Point /*offset*/) override {}
  void setMengBanVisible(bool /*visible*/) override {}
  void playSpine(int /*spineId*/, int /*zOrder*/, Name /*name*/, Name /*animName*/, bool /*loop*/,
                 bool /*removeWhenDone*/) override {}
  void removeNode(Name /*nodeName*/) override {}
  void addEffectOnMyRoleHead(int /*effectId*/, Name /*name*/, int /*zOrder*/) override {}
  void addEffectOnEnemyRoleHead(int /*effectId*/, Name /*name*/, int /*zOrder*/) override {}

  void hideNoUseHero() override {}
  void showHpKill() override {}
  void setKillZorder(int /*zOrder*/) override {}
  void setVictimZorder(int /*zOrder*/) override {}
  void killerAddAnimation(Name /*animName*/, bool /*loop*/) override {}
  void killerHeroSacle(double /*scale*/, double /*growTime*/, double /*holdTime*/) override {}
  void killerMoveTo(double /*seconds*/, double /*x*/, double /*y*/) override {}
  void killerMoveBy(double /*seconds*/, Point /*offset*/) override {}
  void AddMyHeroAnger(int /*amount*/) override {}
  void killerPlaySpine(int /*spineId*/, int /*zOrder*/, Name /*name*/, Name /*animName*/, bool /*loop*/,
                       bool /*removeWhenDone*/) override {}
  void killerPlaySpineOnSelfPos(int /*spineId*/, int /*zOrder*/, Name /*name*/, Name /*animName*/, bool /*loop*/,
                                bool /*removeWhenDone*/) override {}
  void victimPlaySpineOnSelfPos(int /*spineId*/, int /*zOrder*/, Name /*name*/, Name /*animName*/, bool /*loop*/,
                                bool /*removeWhenDone*/) override {}
  void killerPlaySpineByPos(int /*spineId*/, int /*zOrder*/, Name /*name*/, Name /*animName*/, double /*x*/,
                            double /*y*/, bool /*loop*/, bool /*removeWhenDone*/) override {}
  void victimDecHpInSence(double /*share*/, int /*hitCode*/) override {}
  void victimAddEffect(int /*effectKind*/, int /*effectId*/) override {}
  void victimSetAnimation(Name /*animName*/, bool /*loop*/) override {}
  void victimAddAnimation(Name /*animName*/, bool /*loop*/) override {}
  void victimDecHpByPlace(duel::Lane /*lane*/, double /*share*/) override {}
  void victimAddEffectByPlace(duel::Lane /*lane*/, int /*effectKind*/, int /*effectId*/) override {}
  void victimPlaceSetAnimation(duel::Lane /*lane*/, Name /*animName*/, bool /*loop*/) override {}
  void victimPlaceAddAnimation(duel::Lane /*lane*/, Name /*animName*/, bool /*loop*/) override {}
  void setTransformZorder(int /*zOrder*/) override {}
  void transformHeroScale(double /*scale*/, double /*growTime*/, double /*holdTime*/) override {}
  void transformAddAnimation(Name /*animName*/, bool /*loop*/) override {}

 private:
  enum class Course { Opening, Fighting, BrokenOff, Decided, Over };

  struct Hero {
    int id = 0;
    bool mine = true;
    duel::Lane lane = duel::PVP_HERO_PLACE_MID;
    bool standing = true;
  };

  struct Cast {
    RunningScript<duel::Pvp> script;
    bool killerIsMine = true;
    Point killersPoint;
    bool paused = false;
    BattleTime animationEnds{};
    bool everyFrameEventSent = false;
  };

  using FlowScript = RunningScript<duel::Pvp>;

  std::vector<int>& rosterOf(bool mine) { return mine ? rosters_.own : rosters_.enemy; }
  void makeHeroes();
  Hero* firstStanding(bool mine);
  bool enter(const Phase<duel::Pvp>& phase);
  void fightEvent(bool mine, int type);

  void beginFight();
  void clash();
  void decide();
  void close();
  void cast(const Hero& killer);
  void animate(bool withEvents, bool transformation);
  void endCast();

  std::vector<Name> flowIds_;
  Rosters rosters_;
  Name ownHeroesSkill_;
  std::vector<FlowScript> flow_;
  std::vector<FlowScript> yetToStart_;  // those whose `startFight` the first fight waits for
  Later later_;
  BattleTime now_{};
  BattleTime talksEnd_{};
  double gameSpeed_ = 1;
  Course course_ = Course::Opening;
  int fights_ = 0;
  std::size_t closedFlowScripts_ = 0;
  bool chargeIsOver_ = false;
  bool castInThisFight_ = false;
  std::array<std::array<int, 2>, 2> counts_{};  // in this fight, by side and by type
  std::vector<Hero> heroes_;
  Cast cast_;
  int animationTake_ = 0;  // each animation's frame events replace those of the last
  int casts_ = 0;
  int eventsSent_ = 0;

  // Last, so that it goes first: a runtime closes its scripts as it goes, without a word to a scene half gone.
  Runtime<duel::Pvp> runtime_{*this};
};

}  // namespace game
