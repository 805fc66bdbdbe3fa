#pragma once

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"
#include "battlescript/core/point.hpp"
#include "battlescript/duel/host/field.hpp"

namespace battlescript::duel {

/// A cast or a transformation on show. The killer is the hero who casts and the victim the hero whom he strikes; the
/// host chooses both. When the show is over, the host undoes the pause, the hiding, the execution line, the layers and
/// the killer's moves, and returns both to "idle".
class CastOps : public Interface {
 public:
  /// Holds the fight for the whole cast. The killer, the cinematic's own calls and all timers go on.
  virtual void PauseWithOutKiller() = 0;
  /// Hides every hero but killer and victim.
  virtual void hideNoUseHero() = 0;
  /// Shows the execution line for this cast.
  virtual void showHpKill() = 0;
  /// Draws the killer on that layer.
  virtual void setKillZorder(int zOrder) = 0;
  /// Draws the victim on that layer.
  virtual void setVictimZorder(int zOrder) = 0;
  /// Whether the killer is of the player's side.
  virtual bool isMySkill() = 0;

  /// Plays an animation on the killer in the place of his last, whose frame events still to come it drops. As it
  /// reaches each of its own, those that `frameEventsOf` lists for the calling cinematic, the host fires the event of
  /// this name into that cinematic.
  virtual void killerSetAnimationWithEvent(Name animName, bool loop) = 0;
  /// The same without frame events.
  virtual void killerSetAnimation(Name animName, bool loop) = 0;
  /// Queues an animation to follow the killer's current one.
  virtual void killerAddAnimation(Name animName, bool loop) = 0;
  /// Plays a constellation figure in the killer's stead. Its frame events arrive as `killerSetAnimationWithEvent`.
  virtual void ConstellationSetAnimationWithEvent(int spineId, Name animName, bool loop, int zOrder) = 0;
  /// Scales the killer up, keeps him so, and returns him to his size by itself.
  virtual void killerHeroSacle(double scale, double growTime, double holdTime) = 0;
  /// Where the killer is now.
  virtual Point getKillerPoint() = 0;
  /// Moves the killer to (x, y) within `seconds`, while his animation plays on.
  virtual void killerMoveTo(double seconds, double x, double y) = 0;
  /// Moves the killer by an offset within `seconds`. It is not mirrored for an enemy.
  virtual void killerMoveBy(double seconds, Point offset) = 0;
  /// Adds anger to the killer.
  virtual void AddMyHeroAnger(int amount) = 0;

  /// Plays an effect animation at the centre of the screen, as `playSpine` does.
  virtual void killerPlaySpine(int spineId, int zOrder, Name name, Name animName, bool loop, bool removeWhenDone) = 0;
  /// Plays an effect animation where the killer is.
  virtual void killerPlaySpineOnSelfPos(int spineId, int zOrder, Name name, Name animName, bool loop,
                                        bool removeWhenDone) = 0;
  /// Plays an effect animation where the victim is.
  virtual void victimPlaySpineOnSelfPos(int spineId, int zOrder, Name name, Name animName, bool loop,
                                        bool removeWhenDone) = 0;
  /// Plays an effect animation at (x, y).
  virtual void killerPlaySpineByPos(int spineId, int zOrder, Name name, Name animName, double x, double y, bool loop,
                                    bool removeWhenDone) = 0;

  /// Deals the victim that share of the skill's damage, as it is: the shares of a cast need not add up to 1.
  /// What `hitCode` means is the game's business: the scripts only pass it on.
  virtual void victimDecHpInSence(double share, int hitCode) = 0;
  /// Plays a hit effect on the victim. Kind 0 is a frame sequence, 1 a skeletal effect.
  virtual void victimAddEffect(int effectKind, int effectId) = 0;
  /// Plays an animation on the victim at once.
  virtual void victimSetAnimation(Name animName, bool loop) = 0;
  /// Queues an animation to follow the victim's current one.
  virtual void victimAddAnimation(Name animName, bool loop) = 0;

  /// As `victimDecHpInSence`, for the hero of the victim's side on that lane. An empty lane takes nothing.
  virtual void victimDecHpByPlace(Lane lane, double share) = 0;
  /// As `victimAddEffect`, for the hero of the victim's side on that lane.
  virtual void victimAddEffectByPlace(Lane lane, int effectKind, int effectId) = 0;
  /// As `victimSetAnimation`, for the hero of the victim's side on that lane.
  virtual void victimPlaceSetAnimation(Lane lane, Name animName, bool loop) = 0;
  /// As `victimAddAnimation`, for the hero of the victim's side on that lane.
  virtual void victimPlaceAddAnimation(Lane lane, Name animName, bool loop) = 0;

  /// Draws the transforming hero on that layer.
  virtual void setTransformZorder(int zOrder) = 0;
  /// As `killerHeroSacle`, for the transforming hero.
  virtual void transformHeroScale(double scale, double growTime, double holdTime) = 0;
  /// Plays an animation on the transforming hero, and fires the event of the same name, which carries none, for each
  /// of its frame events.
  virtual void transformSetAnimationWithEvent(Name animName, bool loop) = 0;
  /// Queues an animation to follow the transforming hero's current one.
  virtual void transformAddAnimation(Name animName, bool loop) = 0;
};

}  // namespace battlescript::duel
