#pragma once

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"
#include "battlescript/core/point.hpp"
#include "battlescript/duel/host/field.hpp"

namespace battlescript::duel {

/// The heroes of both sides, addressed by lane and side or by number. A call for a missing hero does nothing.
class HeroOps : public Interface {
 public:
  /// Empties a side's roster.
  virtual void clearHeroBeforFight(bool mine) = 0;
  /// Adds a hero to a side's roster; the same id may be added twice. `extra` is always 0. A side's heroes take the
  /// middle, the upper and the lower lane, in this order.
  virtual void addHeroBeforFight(bool mine, int heroId, int extra) = 0;
  /// Lists a hero to be loaded ahead for a later duel.
  virtual void addPreloadHero(bool mine, int heroId) = 0;
  /// Loads the listed heroes.
  virtual void initPreloadHero() = 0;
  /// Makes the preloaded heroes the heroes in use, numbered as the rosters list them now.
  virtual void PreloadHeroToUseHero() = 0;
  /// Resets the portraits after the heroes were replaced.
  virtual void resetInfo() = 0;

  /// Whether that side has a hero on the lane.
  virtual bool isHaveHeroOnPlace(Lane lane, bool mine) = 0;
  /// Puts the hero on a point at once.
  virtual void setHeroPoint(Lane lane, bool mine, Point position) = 0;
  /// Moves the hero to a point within `seconds`.
  virtual void heroMoveTo(Lane lane, bool mine, double seconds, Point position) = 0;
  /// Plays an action on the hero.
  virtual void heroSetAnimation(Lane lane, bool mine, Name animName, bool loop) = 0;
  /// Plays an action on the hero's smoke effect.
  virtual void heroYanSetAnimation(Lane lane, bool mine, Name animName, bool loop) = 0;
  /// Marks the hero as fighting.
  virtual void heroSetFight(Lane lane, bool mine, bool fighting) = 0;

  /// Puts the hero on a point at once.
  virtual void setHeroPointByNum(int heroNum, Point position) = 0;
  /// Moves the hero to a point within `seconds`.
  virtual void heroMoveToByNum(int heroNum, double seconds, Point position) = 0;
  /// Shows or hides the hero.
  virtual void setHeroVisibleByNum(int heroNum, bool visible) = 0;

  /// Before the fight, takes a share of his full health from every enemy hero.
  virtual void decHpBeforPkOnAllEnemyHero(double share) = 0;
  /// Before the fight, gives every enemy hero a buff.
  virtual void AddBuffInBeforPkOnAllEnemyHero(int buffId) = 0;
  /// Before the fight, gives every hero of the player's side a buff.
  virtual void AddBuffInBeforPkOnAllMyHero(int buffId) = 0;
  /// Adds anger to every hero of a side.
  virtual void AddHeroAnger(bool mine, int amount) = 0;
};

}  // namespace battlescript::duel
