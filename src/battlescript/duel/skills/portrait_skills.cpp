/*
 * Registers three cinematics whose hits each carry `markPortraits` in `then`, so that a hit also
 * puts an effect on both portraits. Two are nothing but their descriptions and go through
 * `defineSkill`. The third takes its table from `defineCast` and fills in `Enter` and the frame
 * events itself, because its first hit differs from the other ten.
 */
#include "battlescript/duel/skills/families.hpp"
#include "battlescript/duel/skills/skill.hpp"

namespace battlescript::duel {
namespace {

// Skills that mark both portraits with every hit.

// Meant: the two effects keep their sides whoever casts.
void markPortraits(Pvp& pvp) {
  constexpr Name kMark = "jiagongeffect";
  pvp.addEffectOnMyRoleHead(20015, kMark, 1);
  pvp.addEffectOnEnemyRoleHead(20027, kMark, 1);
}

constexpr int kFirstHitSound = 21019;

constexpr Skill kSkills[] = {
    {.id = "821859f1",
     .hitEvents = upTo(5),
     .hit = {.share = 0.2, .code = 15005, .then = markPortraits},
     .eventSounds = {{.on = {1}, .id = kFirstHitSound}},
     .effects = {{.at = 0.6, .name = "qibingchongfeng", .spine = 294}},
     .shakes = {{.at = 1, .count = 20, .amplitude = 15, .interval = 0.1}}},
    {.id = "8d414439",
     .hitEvents = upTo(7),
     .hit = {.share = 0.143, .then = markPortraits},
     .eventSounds = {{.on = {1}, .id = kFirstHitSound}},
     .effects = {{.at = 0, .name = "liuxing", .spine = 311}},
     .shakes = {{.at = 4, .count = 10, .amplitude = 15, .interval = 0.1}}},
};

// The first hit of this one has an effect, and so a handler, of its own: "hurt1" does not reach `answerHitEvent`.

constexpr Skill kFirstHitApart{.id = "bc602efd",
                               .hitEvents = upTo(11),
                               .hit = {.share = 0.091, .then = markPortraits},
                               .shakes = {{.at = 1, .count = 10, .amplitude = 15, .interval = 0.2}}};
constexpr StepName kFirstHitStep{"hurtt"};
// The same share as in `kFirstHitApart`, so change the two together: 0.091 from here and ten times
// 0.091 from there make 1.001 if each event comes once.
constexpr Hit kFirstHit{.share = 0.091, .effect = 338, .then = markPortraits};

void defineFirstHitApart(DuelScript& script) {
  DuelTable& cast = defineCast(script, kFirstHitApart);
  cast.on(Enter, [](Pvp& pvp) { beginCast(pvp, kFirstHitApart); });
  cast.on(killerSetAnimationWithEvent, [](Pvp& pvp, Name event) {
    // Number 1 is still in the skill's `hitEvents`, which keeps "hurt1" in `frameEventsOf`. So
    // this branch must not call `answerHitEvent` as well, or "hurt1" would arm the usual hit on
    // top of "hurtt".
    if (event == HitEvents::nameOf(1)) {
      pvp.playSound(kFirstHitSound);
      pvp.RegEventDelayCustom(0, kFirstHitStep);
    } else {
      answerHitEvent(pvp, kFirstHitApart, event);
    }
  });
  cast.on(kFirstHitStep, [](Pvp& pvp) { deal(pvp, kFirstHit); });
}

}  // namespace

void addPortraitSkills(CinematicRegistry& registry) {
  constexpr Name kFamily = "portrait";
  registry.add(kFamily, kSkills, defineSkill);
  registry.add(kFamily, kFirstHitApart, defineFirstHitApart);
}

}  // namespace battlescript::duel
