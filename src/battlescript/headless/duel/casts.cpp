/*
 * Plays a cinematic script over the duel's heroes and cleans up after it. Casts and
 * transformations both go through start, which ends the show before, fills show_ and enters the
 * script's phase. The script then calls back into the operations here, which find their heroes by
 * the numbers in show_ and do nothing to a hero who is not there. Meanwhile endOnceOver looks
 * again after each wait, until neither animation nor timer is left and end puts the heroes back.
 */
#include "battlescript/headless/duel/casts.hpp"

#include <utility>

namespace battlescript::headless {
namespace {

using duel::Lane;

void toSkill(const RunningDuelScript& script, Name frameEvent) {
  script.fire(duel::killerSetAnimationWithEvent, frameEvent);
}

// The transformation event carries no frame name, so the name is dropped here.
void toTransformation(const RunningDuelScript& script, Name /*frameEvent*/) {
  script.fire(duel::transformSetAnimationWithEvent);
}

// The share is of kCastDamage, not of the hero's health: 0.5 is a hit of 200, whoever takes it.
void hit(Duelist* hero, double share) {
  if (hero != nullptr) hero->hurt(share * kCastDamage);
}

void addHitEffect(Duelist* hero, int effectId) {
  if (hero != nullptr) hero->hitEffects.push_back(effectId);
}

}  // namespace

// The life of a show

void Casts::cast(const duel::DuelSource& skill, const Duelist& caster, const Duelist& target) {
  start(skill, duel::SkillStart, caster, target.number);
}

void Casts::transform(const duel::DuelSource& transformation, const Duelist& hero) {
  start(transformation, duel::TransformStart, hero, 0);
}

void Casts::start(const duel::DuelSource& cinematic, const Phase<duel::Pvp>& phase, const Duelist& hero,
                  int victimNumber) {
  // The old show has to end before show_ is overwritten, because end finds the heroes to restore
  // through it.
  end();
  const RunningDuelScript script = context_.runtime->start(cinematic);
  // Filled before the phase is entered, since the script's calls read killer, victim and animation
  // from it. The place kept is the one the hero is bound for, so a hero caught on the move is
  // later put at the end of his way and not halfway.
  show_ = {.script = script,
           .killer = hero.number,
           .victim = victimNumber,
           .killersPlace = hero.place.destination(),
           .animation = animationOf(cinematic.id())};
  script.enter(phase);
  endOnceOver();
}

// A timer may start another animation and a frame event may arm another timer, so each wait ends with a new look.
void Casts::endOnceOver() {
  const bool animationPlays = context_.now() < show_.animationEnds;
  if (!animationPlays && !show_.script.hasPendingTimers()) return end();
  context_.agenda.at(animationPlays ? show_.animationEnds : context_.runtime->nextDue(), [this, script = show_.script] {
    // Another show may have begun during the wait. It has waits of its own, so one left over from
    // an earlier script must not end it.
    if (script == show_.script) endOnceOver();
  });
}

void Casts::end() {
  // The heroes are looked up by the numbers in show_, so they are restored before it is emptied.
  if (Duelist* hero = killer()) hero->place = show_.killersPlace;
  for (Duelist* hero : {killer(), victim()}) {
    if (hero != nullptr) hero->zOrder = duel::PVP_Z_ORDER_HERO;
    play(hero, "idle", true);
  }
  for (Duelist& hero : heroes_.all()) hero.sidelined = false;
  scene_.maskShows = false;
  // Emptying show_ also drops the pause and the execution line. It comes before the closing, so
  // onShow already looks at an empty show while the script closes.
  std::exchange(show_, {}).script.close();
}

void Casts::startAnimation() {
  // Frame events still waiting from the animation before hold the old number and will not be sent.
  ++take_;
  show_.animationEnds = context_.agenda.in(show_.animation.seconds);
}

void Casts::sendFrameEvents(FrameEventSink sink) {
  // Times count from this call: three events come after 1, 1.2 and 1.4 seconds, in an animation of
  // 2.6. The current take is copied into each, so startAnimation has to run first.
  for (const ShowAnimation::FrameEvent& event : show_.animation.events) {
    context_.agenda.after(event.time,
                          [this, sink, take = take_, name = event.name, script = context_.runtime->caller()] {
                            if (take == take_) sink(script, name);
                          });
  }
}

// With no show on, the flag stays false; otherwise the fight could be paused with no show whose
// end would lift it.
void Casts::PauseWithOutKiller() { show_.paused = onShow(); }

void Casts::hideNoUseHero() {
  // A transformation has no victim, so everyone but the transforming hero is sidelined. With no
  // show on, nobody is.
  for (Duelist& hero : heroes_.all()) hero.sidelined = onShow() && &hero != killer() && &hero != victim();
}

void Casts::showHpKill() { show_.executionLine = onShow(); }

// The killer

void Casts::setKillZorder(int zOrder) {
  if (Duelist* hero = killer()) hero->zOrder = zOrder;
}

bool Casts::isMySkill() {
  const Duelist* hero = killer();
  return hero != nullptr && hero->mine;
}

void Casts::killerSetAnimationWithEvent(Name animName, bool loop) {
  killerSetAnimation(animName, loop);
  sendFrameEvents(toSkill);
}

void Casts::killerSetAnimation(Name animName, bool loop) {
  // The animation's time runs even when no killer is found, so the show still lasts its full
  // length.
  startAnimation();
  if (Duelist* hero = killer()) hero->body.play(animName, loop, show_.animation.seconds, context_.now());
}

void Casts::killerAddAnimation(Name animName, bool loop) { queue(killer(), animName, loop); }

void Casts::ConstellationSetAnimationWithEvent(int spineId, Name animName, bool loop, int zOrder) {
  // This counts as the show's animation although the killer's own body is left alone: it sets the
  // end time and cuts off the frame events of the one before.
  startAnimation();
  scene_.playSpineAt(kDuelCentre, spineId, zOrder, "constellation", animName, loop, /*removeWhenDone=*/true,
                     show_.animation.seconds);
  sendFrameEvents(toSkill);
}

void Casts::killerHeroSacle(double scale, double growTime, double holdTime) {
  if (Duelist* hero = killer()) hero->scale = {context_.now(), scale, growTime, holdTime, kScaleReturnTime};
}

Point Casts::getKillerPoint() {
  const Duelist* hero = killer();
  return hero != nullptr ? hero->place.at(context_.now()) : Point{};
}

void Casts::killerMoveTo(double seconds, double x, double y) { heroes_.heroMoveToByNum(show_.killer, seconds, {x, y}); }

void Casts::killerMoveBy(double seconds, Point offset) {
  // The offset is added to where the hero is at this moment, even if an earlier move has not yet
  // brought him to its end.
  heroes_.heroMoveToByNum(show_.killer, seconds, getKillerPoint() + offset);
}

void Casts::AddMyHeroAnger(int amount) {
  if (Duelist* hero = killer()) hero->anger += amount;
}

// Effect animations

void Casts::killerPlaySpine(int spineId, int zOrder, Name name, Name animName, bool loop, bool removeWhenDone) {
  scene_.playSpine(spineId, zOrder, name, animName, loop, removeWhenDone);
}

void Casts::killerPlaySpineOnSelfPos(int spineId, int zOrder, Name name, Name animName, bool loop,
                                     bool removeWhenDone) {
  if (const Duelist* hero = killer()) {
    scene_.playSpineAt(hero->place.at(context_.now()), spineId, zOrder, name, animName, loop, removeWhenDone);
  }
}

void Casts::victimPlaySpineOnSelfPos(int spineId, int zOrder, Name name, Name animName, bool loop,
                                     bool removeWhenDone) {
  if (const Duelist* hero = victim()) {
    scene_.playSpineAt(hero->place.at(context_.now()), spineId, zOrder, name, animName, loop, removeWhenDone);
  }
}

void Casts::killerPlaySpineByPos(int spineId, int zOrder, Name name, Name animName, double x, double y, bool loop,
                                 bool removeWhenDone) {
  scene_.playSpineAt({x, y}, spineId, zOrder, name, animName, loop, removeWhenDone);
}

// The victim and his side

void Casts::setVictimZorder(int zOrder) {
  if (Duelist* hero = victim()) hero->zOrder = zOrder;
}

void Casts::victimDecHpInSence(double share, int /*hitCode*/) { hit(victim(), share); }

void Casts::victimAddEffect(int /*effectKind*/, int effectId) { addHitEffect(victim(), effectId); }

void Casts::victimSetAnimation(Name animName, bool loop) { play(victim(), animName, loop); }

void Casts::victimAddAnimation(Name animName, bool loop) { queue(victim(), animName, loop); }

void Casts::victimDecHpByPlace(Lane lane, double share) { hit(victimOn(lane), share); }

void Casts::victimAddEffectByPlace(Lane lane, int /*effectKind*/, int effectId) {
  addHitEffect(victimOn(lane), effectId);
}

void Casts::victimPlaceSetAnimation(Lane lane, Name animName, bool loop) { play(victimOn(lane), animName, loop); }

void Casts::victimPlaceAddAnimation(Lane lane, Name animName, bool loop) { queue(victimOn(lane), animName, loop); }

Duelist* Casts::victimOn(Lane lane) {
  const Duelist* hero = victim();
  // The lane is taken on the victim's side. Without a victim, as in a transformation, the calls by
  // lane have no effect.
  return hero != nullptr ? heroes_.onLane(lane, hero->mine) : nullptr;
}

void Casts::play(Duelist* hero, Name animName, bool loop) {
  if (hero != nullptr) hero->body.play(animName, loop, kHeroActionTime, context_.now());
}

void Casts::queue(Duelist* hero, Name animName, bool loop) {
  if (hero != nullptr) hero->body.queue(animName, loop, kHeroActionTime, context_.now());
}

// The transforming hero

void Casts::setTransformZorder(int zOrder) { setKillZorder(zOrder); }

void Casts::transformHeroScale(double scale, double growTime, double holdTime) {
  killerHeroSacle(scale, growTime, holdTime);
}

void Casts::transformSetAnimationWithEvent(Name animName, bool loop) {
  // Starts the new take, so it must come before the events are sent. Only the sink differs from a
  // killer's animation.
  killerSetAnimation(animName, loop);
  sendFrameEvents(toTransformation);
}

void Casts::transformAddAnimation(Name animName, bool loop) { killerAddAnimation(animName, loop); }

}  // namespace battlescript::headless
