#pragma once

#include <optional>
#include <vector>

#include "battlescript/headless/duel/context.hpp"
#include "battlescript/headless/duel/duelist.hpp"

namespace battlescript::headless {

/// The rosters of the two sides, and the heroes that are made from them.
class Heroes final : public duel::HeroOps {
 public:
  struct Side {
    std::vector<int> roster;
    std::vector<int> listed;  ///< for preloading
    std::vector<int> preloaded;
    std::optional<int> portrait;  ///< the id of the hero whom it shows
  };

  explicit Heroes(DuelContext& context)
      : context_(context), own_{context.plan.own.roster}, enemy_{context.plan.enemy.roster} {}

  void clearHeroBeforFight(bool mine) override;
  void addHeroBeforFight(bool mine, int heroId, int extra) override;
  void addPreloadHero(bool mine, int heroId) override;
  void initPreloadHero() override;
  void PreloadHeroToUseHero() override;
  void resetInfo() override;
  bool isHaveHeroOnPlace(duel::Lane lane, bool mine) override;
  void setHeroPoint(duel::Lane lane, bool mine, Point position) override;
  void heroMoveTo(duel::Lane lane, bool mine, double seconds, Point position) override;
  void heroSetAnimation(duel::Lane lane, bool mine, Name animName, bool loop) override;
  void heroYanSetAnimation(duel::Lane lane, bool mine, Name animName, bool loop) override;
  void heroSetFight(duel::Lane lane, bool mine, bool fighting) override;
  void setHeroPointByNum(int heroNum, Point position) override;
  void heroMoveToByNum(int heroNum, double seconds, Point position) override;
  void setHeroVisibleByNum(int heroNum, bool visible) override;
  void decHpBeforPkOnAllEnemyHero(double share) override;
  void AddBuffInBeforPkOnAllEnemyHero(int buffId) override;
  void AddBuffInBeforPkOnAllMyHero(int buffId) override;
  void AddHeroAnger(bool mine, int amount) override;

  /// Puts fresh heroes from the rosters in the place of those on the field. A side has room for three.
  void makeFromRosters();

  /// Sends every hero to the point where he fights.
  void runToPosts();

  /// Stops every hero where he is.
  void halt();

  // Each returns null if there is no such hero. A hero who has fallen keeps his number and gives up his lane.
  Duelist* byNumber(int heroNum);
  Duelist* onLane(duel::Lane lane, bool mine);
  Duelist* firstStanding(bool mine);

  [[nodiscard]] std::vector<Duelist>& all() { return heroes_; }
  [[nodiscard]] Side& side(bool mine) { return mine ? own_ : enemy_; }

 private:
  void make(bool mine);
  void addBuff(bool mine, int buffId);

  DuelContext& context_;
  Side own_;
  Side enemy_;
  std::vector<Duelist> heroes_;
};

}  // namespace battlescript::headless
