/*
 * Plays duel skills whose blows land at times listed in a table rather than on events of the
 * killer's animation. Each row goes to define, which fills one script table. The Enter handler
 * there sets the scene and arms a timer for each later step, and the handlers registered beside it
 * answer those timers. The animation and the hits find their handlers by step name alone, so a
 * step that is armed must also be defined.
 */
#include <cstddef>
#include <iterator>
#include <vector>

#include "battlescript/duel/skills/cinematic.hpp"
#include "battlescript/duel/skills/families.hpp"
#include "battlescript/duel/skills/sounds.hpp"

namespace battlescript::duel {
namespace {

// Skills that strike at fixed times, however long the killer's animation is.

constexpr StepName kAnimationStep{"act00"};
constexpr StepName kHitSteps[] = {
    StepName{"hurt1"}, StepName{"hurt2"}, StepName{"hurt3"}, StepName{"hurt4"}, StepName{"hurt5"},
    StepName{"hurt6"}, StepName{"hurt7"}, StepName{"hurt8"}, StepName{"hurt9"}, StepName{"hurt10"},
};

struct TimedSkill {
  Name id;
  Name action;
  Camera camera;
  // Seconds after Enter, one per hit. The time at index i arms kHitSteps[i], so the ten names
  // there set the limit of ten hits.
  ShortList<double, std::size(kHitSteps)> hitTimes;
  // Dealt anew at each hit time, so the shares add up over the list: eight hits of 0.125 make 1,
  // and so do ten of 0.1.
  Hit hit;
  Effects effects;
  Shakes shakes;
  Sounds sounds;
};

constexpr TimedSkill kSkills[] = {
    {.id = "98ade9d1",
     .action = "guanyu_skill_01",
     .camera = {.scale = Scale{.growTime = 0.3, .holdTime = 2.8},
                .zoom = Zoom{.factor = 1.15, .holdTime = 2.8, .inTime = 0.3, .outTime = 0.2},
                .zoomAt = 0.8},
     .hitTimes = {2.86, 3, 3.2, 3.4, 3.6, 3.8, 4, 4.2},
     .hit = {.share = 0.125, .sound = kDragonHitSound},
     .effects = {{.at = 2, .name = "qinglong", .spine = 275}},
     .shakes = {{.at = 2.86, .count = 20, .amplitude = 40, .interval = 0.2}},
     .sounds = {kGreatCharge}},
    {.id = "fe54438e",
     .action = "zhangfei_skill_01",
     .camera = kTigerCamera,
     .hitTimes = {1.16, 1.36, 1.49, 1.56, 1.88, 2.06, 2.16, 2.28, 2.43, 2.63},
     .hit = {.share = 0.1, .sound = kTigerHitSound},
     .effects = {{.at = 1.16, .name = "shanguang", .spine = 274}},
     .shakes = {{.at = 1.16, .count = 20, .amplitude = 40, .interval = 0.2}},
     .sounds = {kBladeDrawn, kTigerRoar}},
};

// The hits do not wait for the animation, whose frame events are dropped.
std::vector<Name> frameEventsOf(const TimedSkill& /*skill*/) { return {}; }

// The handlers hold the skill by reference and run after this returns, which works because the
// rows of kSkills have static storage.
void define(DuelScript& script, const TimedSkill& skill) {
  DuelTable& cast = script.table(SkillStart);
  // Meant: armed in this order, not in time order. Of the timers due together, the first armed runs first.
  cast.on(Enter, [&skill](Pvp& pvp) {
    pvp.PauseWithOutKiller();
    pvp.setMengBanVisible(true);
    raiseHeroes(pvp);
    start(pvp, skill.camera);
    arm(pvp, skill.camera);
    arm(pvp, skill.shakes);
    pvp.RegEventDelayCustom(0, kAnimationStep);
    arm(pvp, skill.effects);
    for (std::size_t i = 0; i < skill.hitTimes.size(); ++i) pvp.RegEventDelayCustom(skill.hitTimes[i], kHitSteps[i]);
    pvp.playSound(kStartSound);
    arm(pvp, skill.sounds);
  });
  cast.on(kAnimationStep, [&skill](Pvp& pvp) { start(pvp, Animation{skill.action, FrameEvents::Dropped}); });
  // A skill with eight times answers hurt1 to hurt8; hurt9 and hurt10 are then neither armed nor
  // defined.
  for (std::size_t i = 0; i < skill.hitTimes.size(); ++i) {
    cast.on(kHitSteps[i], [&skill](Pvp& pvp) { deal(pvp, skill.hit); });
  }
  defineTimers(cast, skill.camera);
  defineTimers(cast, skill.effects);
  defineTimers(cast, skill.shakes);
  defineTimers(cast, skill.sounds);
}

}  // namespace

void addTimedHits(CinematicRegistry& registry) { registry.add("timed-hits", kSkills, define); }

}  // namespace battlescript::duel
