/*
 * Declares the operations that a cinematic script calls during a duel, together with the calls by
 * which the fight starts a show, ends it and asks about it. What belongs to one show sits in a
 * single Show, which is replaced as a whole when the show ends. Heroes are kept there by number
 * and looked up anew on each use, so callers have to expect null.
 */
#pragma once

#include "battlescript/headless/duel/context.hpp"
#include "battlescript/headless/duel/heroes.hpp"
#include "battlescript/headless/duel/scene.hpp"

namespace battlescript::headless {

/// Shows casts and transformations, one at a time: it runs the cinematic, fires its frame events, ends it, and puts
/// the scene back. A transforming hero counts as a killer without a victim.
class Casts final : public duel::CastOps {
 public:
  Casts(DuelContext& context, Heroes& heroes, DuelScene& scene) : context_(context), heroes_(heroes), scene_(scene) {}

  void PauseWithOutKiller() override;
  void hideNoUseHero() override;
  void showHpKill() override;
  void setKillZorder(int zOrder) override;
  void setVictimZorder(int zOrder) override;
  bool isMySkill() override;
  // Plays the same animation as killerSetAnimation, and also schedules the frame events that the
  // script waits for.
  void killerSetAnimationWithEvent(Name animName, bool loop) override;
  void killerSetAnimation(Name animName, bool loop) override;
  void killerAddAnimation(Name animName, bool loop) override;
  void ConstellationSetAnimationWithEvent(int spineId, Name animName, bool loop, int zOrder) override;
  void killerHeroSacle(double scale, double growTime, double holdTime) override;
  // Gives a default Point when there is no killer.
  Point getKillerPoint() override;
  void killerMoveTo(double seconds, double x, double y) override;
  void killerMoveBy(double seconds, Point offset) override;
  void AddMyHeroAnger(int amount) override;
  void killerPlaySpine(int spineId, int zOrder, Name name, Name animName, bool loop, bool removeWhenDone) override;
  void killerPlaySpineOnSelfPos(int spineId, int zOrder, Name name, Name animName, bool loop,
                                bool removeWhenDone) override;
  void victimPlaySpineOnSelfPos(int spineId, int zOrder, Name name, Name animName, bool loop,
                                bool removeWhenDone) override;
  void killerPlaySpineByPos(int spineId, int zOrder, Name name, Name animName, double x, double y, bool loop,
                            bool removeWhenDone) override;
  void victimDecHpInSence(double share, int hitCode) override;
  void victimAddEffect(int effectKind, int effectId) override;
  void victimSetAnimation(Name animName, bool loop) override;
  void victimAddAnimation(Name animName, bool loop) override;
  void victimDecHpByPlace(duel::Lane lane, double share) override;
  void victimAddEffectByPlace(duel::Lane lane, int effectKind, int effectId) override;
  void victimPlaceSetAnimation(duel::Lane lane, Name animName, bool loop) override;
  void victimPlaceAddAnimation(duel::Lane lane, Name animName, bool loop) override;
  void setTransformZorder(int zOrder) override;
  void transformHeroScale(double scale, double growTime, double holdTime) override;
  void transformSetAnimationWithEvent(Name animName, bool loop) override;
  void transformAddAnimation(Name animName, bool loop) override;

  // Both heroes are remembered by number only. A show that is still on is cut short, so ask onShow
  // first if it should play out.
  void cast(const duel::DuelSource& skill, const Duelist& caster, const Duelist& target);
  void transform(const duel::DuelSource& transformation, const Duelist& hero);

  /// Closes the cinematic on show, if there is one, and undoes what it did to the scene.
  void end();

  // Relies on the script of an empty Show counting as closed; Bouts starts no show while this is
  // true.
  [[nodiscard]] bool onShow() const { return !show_.script.closed(); }
  // Only a flag: nothing in this class stops the fight, so whoever runs the bouts has to ask.
  [[nodiscard]] bool pausesFight() const { return show_.paused; }
  [[nodiscard]] bool executionLineShows() const { return show_.executionLine; }

  // Each returns null when no hero has that role.
  Duelist* killer() { return heroes_.byNumber(show_.killer); }
  Duelist* victim() { return heroes_.byNumber(show_.victim); }

 private:
  // State that must not outlast a show belongs here, since end resets it by putting an empty Show
  // in its place.
  struct Show {
    RunningDuelScript script;
    int killer = 0;
    int victim = 0;
    // Where end puts the killer back, whatever moves the script made him do.
    Point killersPlace;
    ShowAnimation animation;
    // Zero until the script starts an animation; a show without one lasts only as long as the
    // script has timers pending.
    BattleTime animationEnds{};
    bool paused = false;
    bool executionLine = false;
  };

  using FrameEventSink = void (*)(const RunningDuelScript& script, Name frameEvent);

  void start(const duel::DuelSource& cinematic, const Phase<duel::Pvp>& phase, const Duelist& hero, int victimNumber);
  // Ends the show if nothing is left to wait for, or else arranges to look again when the
  // animation ends or the next timer is due.
  void endOnceOver();
  void startAnimation();
  // Sends the events of the animation started last, so it has to follow startAnimation. The sink
  // is a plain function and gets the script handed to it, as it can capture nothing.
  void sendFrameEvents(FrameEventSink sink);

  Duelist* victimOn(duel::Lane lane);
  // Both this and queue accept null and then do nothing, so the result of a lookup can be passed
  // straight in.
  void play(Duelist* hero, Name animName, bool loop);
  void queue(Duelist* hero, Name animName, bool loop);

  DuelContext& context_;
  Heroes& heroes_;
  DuelScene& scene_;
  Show show_;
  int take_ = 0;  // goes up with each animation, whose frame events replace those of the last
};

}  // namespace battlescript::headless
