/*
 * Turns a `Skill` description into the handlers of its `SkillStart` table, and holds what those
 * handlers run. The define functions only fill the table; during a cast, `Enter` starts the
 * animation and the camera and arms timers by step name, and `defineCast` has to have defined a
 * handler for each of those steps. Frame events then arm the hit through `answerHitEvent`.
 */
#include "battlescript/duel/skills/skill.hpp"

namespace battlescript::duel {
namespace {

constexpr StepName kAnimationStep{"skill"};

void playStartSound(Pvp& pvp, const Skill& skill) {
  if (skill.startSound != kNone) pvp.playSound(skill.startSound);
}

}  // namespace

std::vector<Name> frameEventsOf(const Skill& skill) {
  std::vector<Name> events;
  if (skill.animation.frameEvents == FrameEvents::Dropped) return events;
  if (!skill.moves.out.empty()) events.push_back(skill.moves.out);
  skill.hitEvents.appendNamesTo(events);
  if (!skill.moves.back.empty()) events.push_back(skill.moves.back);
  return events;
}

void defineSkill(DuelScript& script, const Skill& skill) {
  DuelTable& cast = defineCast(script, skill);
  // The handlers keep a reference to the description, not a copy, so it must outlive the script.
  // The skill tables do, being constants at namespace scope.
  cast.on(Enter, [&skill](Pvp& pvp) { beginCast(pvp, skill); });
  defineHitEvents(cast, skill);
}

DuelTable& defineCast(DuelScript& script, const Skill& skill) {
  DuelTable& cast = script.table(SkillStart);
  if (skill.preamble == Preamble::AnimationByTimer) {
    cast.on(kAnimationStep, [&skill](Pvp& pvp) { start(pvp, skill.animation); });
  }
  if (!skill.hitEvents.empty()) cast.on(skill.hitHandler, [&skill](Pvp& pvp) { deal(pvp, skill.hit); });
  defineTimers(cast, skill.camera);
  defineTimers(cast, skill.effects);
  defineTimers(cast, skill.shakes);
  defineTimers(cast, skill.sounds);
  return cast;
}

void defineHitEvents(DuelTable& cast, const Skill& skill) {
  if (skill.hitEvents.empty()) return;
  cast.on(killerSetAnimationWithEvent, [&skill](Pvp& pvp, Name event) { answerHitEvent(pvp, skill, event); });
}

void beginCast(Pvp& pvp, const Skill& skill) {
  pvp.PauseWithOutKiller();
  runPreamble(pvp, skill);
  armTimers(pvp, skill);
}

void runPreamble(Pvp& pvp, const Skill& skill) {
  if (skill.bystanders == Bystanders::Hidden) pvp.hideNoUseHero();
  pvp.setMengBanVisible(true);
  if (skill.arming == Arming::EffectsAtOnce) arm(pvp, skill.effects);
  if (skill.preamble == Preamble::AnimationFirst) start(pvp, skill.animation);
  raiseHeroes(pvp);
  if (skill.preamble == Preamble::AnimationBeforeCamera) start(pvp, skill.animation);
  start(pvp, skill.camera);
  if (skill.preamble == Preamble::AnimationLast) start(pvp, skill.animation);
  // Armed here and not in `armTimers`, so that the animation starts before a shake or a sound that
  // is also due at 0 s.
  if (skill.preamble == Preamble::AnimationByTimer) pvp.RegEventDelayCustom(0, kAnimationStep);
}

void armTimers(Pvp& pvp, const Skill& skill) {
  arm(pvp, skill.camera);
  switch (skill.arming) {
    case Arming::EffectsFirst: arm(pvp, skill.effects); [[fallthrough]];
    // `EffectsAtOnce` enters below the effects because `runPreamble` has armed them already;
    // arming them here again would show each one twice.
    case Arming::EffectsAtOnce:
      arm(pvp, skill.shakes);
      playStartSound(pvp, skill);
      arm(pvp, skill.sounds);
      break;
    case Arming::ShakesFirst:
      arm(pvp, skill.shakes);
      arm(pvp, skill.effects);
      playStartSound(pvp, skill);
      arm(pvp, skill.sounds);
      break;
    case Arming::SoundsFirst:
      arm(pvp, skill.sounds);
      arm(pvp, skill.effects);
      arm(pvp, skill.shakes);
      playStartSound(pvp, skill);
      break;
    case Arming::StartSoundLast:
      arm(pvp, skill.effects);
      arm(pvp, skill.shakes);
      arm(pvp, skill.sounds);
      playStartSound(pvp, skill);
      break;
  }
}

void answerHitEvent(Pvp& pvp, const Skill& skill, Name event) {
  if (!skill.hitEvents.contains(event)) return;
  for (const EventSound& sound : skill.eventSounds) {
    // The first match ends the search, so order matters where entries overlap. With `swingsOn({1,
    // 2})`, "hurt2" plays the swing only, although the second entry names 2 as well; "hurt3" falls
    // through to the backswing.
    if (!sound.on.contains(event)) continue;
    pvp.playSound(sound.id);
    break;
  }
  pvp.RegEventDelayCustom(0, skill.hitHandler);
}

}  // namespace battlescript::duel
