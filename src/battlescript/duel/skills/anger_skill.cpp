#include "battlescript/duel/skills/families.hpp"
#include "battlescript/duel/skills/skill.hpp"

namespace battlescript::duel {
namespace {

// A skill whose killer steps aside, stuns the victim, and gains anger with each of his 25 hits.

void gainAnger(Pvp& pvp) { pvp.AddMyHeroAnger(2000); }

constexpr Skill kSkill{
    .id = "0932a7b4",
    .preamble = Preamble::AnimationLast,
    .animation = {.action = "behit2"},
    .camera = kHeldCamera,
    .hitEvents = upTo(25),
    .hit = {.share = 0.04, .sound = kHeavyHitSound, .then = gainAnger},
    .hitHandler = kNumberedHitStep,
    .eventSounds = {{.on = fromTo(16, 22), .id = kFlurrySound}},
    .effects = {{.at = 5.45, .name = "shanguang", .spine = 277, .layer = kGroundLayer, .handler = kBlastStep}},
    .shakes = {{.at = 5.45, .count = 20, .amplitude = 40, .interval = 0.2, .handler = kFirstShakeStep},
               {.at = 9.4, .count = 14, .amplitude = 40, .interval = 0.2, .handler = kSecondShakeStep}},
    .sounds = {{.at = 3.9, .id = kWeaponVanishSound, .handler = kWeaponVanishStep}},
};

constexpr int kStunSound = 11105;
constexpr StepName kStunStep{"myHeroYun"};

void define(DuelScript& script) {
  DuelTable& cast = defineCast(script, kSkill);
  cast.on(Enter, [](Pvp& pvp) {
    pvp.PauseWithOutKiller();
    runPreamble(pvp, kSkill);
    pvp.killerMoveBy(0.2, {50, 0});  // meant: to the right whichever side casts, and never back
    // Meant: armed in this order, not in time order. At 5.45 s the flash comes before the first shake.
    arm(pvp, kSkill.effects);
    pvp.RegEventDelayCustom(1.7, kStunStep);
    arm(pvp, kSkill.shakes);
    pvp.playSound(kSkill.startSound);
    arm(pvp, kSkill.sounds);
  });
  cast.on(kStunStep, [](Pvp& pvp) {
    pvp.victimSetAnimation("yun_behit", false);
    pvp.victimAddAnimation("yun", true);
    pvp.playSound(kStunSound);
  });
  defineHitEvents(cast, kSkill);
}

}  // namespace

void addAngerSkill(CinematicRegistry& registry) { registry.add("anger", kSkill, define); }

}  // namespace battlescript::duel
