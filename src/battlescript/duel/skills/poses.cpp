/*
 * Describes and registers the skills that are only show. None of them sets `hitEvents`, so
 * `defineSkill` gives them neither a hit handler nor an answer to frame events, and a cast
 * consists of the animation, the camera and whatever timers the description lists. Three small
 * builders, `plainChant`, `rite` and `blessing`, fill in what a group of skills has in common, and
 * the rest are written out in the table.
 */
#include "battlescript/duel/skills/families.hpp"
#include "battlescript/duel/skills/skill.hpp"

namespace battlescript::duel {
namespace {

// Skills that deal no damage: the killer strikes a pose, to effects and sounds.

constexpr Animation kWithoutFrameEvents{.frameEvents = FrameEvents::Dropped};

// Shared by three of the four rites; "fbf8f96b" spells out its own with another spine. A change
// here therefore reaches three skills at once.
constexpr Effect kGathering{.at = 0.4, .name = "xuli", .spine = 317, .place = kAtKiller};
constexpr Effect kHealing{.at = 1.4, .name = "jiaxue", .spine = 315, .place = kAtKiller};
constexpr Effect kPeachGarden{.at = 0, .name = "taoyuanshangceng", .spine = 297};
// Meant: on the player's half whichever side casts.
constexpr Place kLeftOfCentre = atPoint(240, 500);

// All else stays at the defaults of `Skill`: the animation ahead of the camera, the quick camera
// and the start sound. The builders are `constexpr` because the table that calls them is.
constexpr Skill plainChant(Name id) { return {.id = id, .sounds = {kCastingChant}}; }

constexpr Effect onGround(int spine, Place place) {
  return {.at = 0, .name = "dimian", .spine = spine, .place = place, .layer = kGroundLayer};
}

// Two effects on the killer and one on the ground.
constexpr Skill rite(Name id, const Effect& gathering, const Effect& release, const Effect& ground) {
  // The list is in arming order, not in time order: the ground effect, due at 0 s, shows first,
  // then the gathering at 0.4 s and the release at 1.4 s. The chant is due at 0 s too, but comes
  // after the ground effect, as `EffectsFirst` is left in place and arms effects before sounds.
  return {.id = id,
          .preamble = Preamble::AnimationLast,
          .camera = kHeldCamera,
          .effects = {gathering, release, ground},
          .sounds = {kCastingChant}};
}

// An effect at the centre, to the sounds of healing.
constexpr Skill blessing(Name id, Preamble preamble, Name action, const Effect& effect) {
  // The sounds come at 0.2, 1.5 and 4 s whatever the effect, so a new effect has to suit those
  // times. With `Dropped`, `frameEventsOf` returns an empty list for these skills.
  return {.id = id,
          .preamble = preamble,
          .animation = {.action = action, .frameEvents = FrameEvents::Dropped},
          .camera = kLingeringCamera,
          .effects = {effect},
          .sounds = {kBlessingCast, kHeal, kFinalHeal}};
}

// Both preambles used with `blessing` start the animation before an effect that is due at 0 s.
// `AnimationLast` starts it within `Enter`; `AnimationByTimer` arms its timer in `runPreamble`,
// before `armTimers` reaches the effects.
constexpr Skill kSkills[] = {
    rite("050b3dc6", kGathering, kHealing, onGround(314, kAtKiller)),
    rite("5b1c91c3", kGathering, kHealing, onGround(314, kLeftOfCentre)),
    rite("06252012", kGathering, {.at = 1.4, .name = "jiaxue", .spine = 341, .place = kAtKiller},
         onGround(340, kLeftOfCentre)),
    rite("fbf8f96b", {.at = 0.4, .name = "xuli", .spine = 30104, .place = kAtKiller},
         {.at = 1.4, .name = "qusan", .spine = 30105, .place = kAtKiller}, onGround(30106, kLeftOfCentre)),

    blessing("43af2de1", Preamble::AnimationLast, "skill", {.at = 0, .name = "huatuoquanping", .spine = 320}),
    blessing("4ad52c64", Preamble::AnimationLast, "skill",
             {.at = 0, .name = "lusu", .spine = 350, .action = "skill", .layer = kTopmostLayer}),
    blessing("59b79169", Preamble::AnimationByTimer, "skill", kPeachGarden),
    blessing("7220f07e", Preamble::AnimationByTimer, "liubei_skill_01", kPeachGarden),

    // One effect and one sound.
    {.id = "139d1118",
     .preamble = Preamble::AnimationLast,
     .camera = kHeldCamera,
     .effects = {{.at = 0.1,
                  .name = "bulianshi_skil",
                  .spine = 355,
                  .place = atPoint(320, 500),
                  .layer = 5005,
                  .handler = StepName{"dazhao"}}},
     .sounds = {kCastingChant}},
    {.id = "37a8bc95", .effects = {{.at = 0, .name = "xiaoqiao", .spine = 331}}, .sounds = {kChant}},
    {.id = "75e815e5",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera.withScaleHeldFor(4.5),
     .effects = {{.at = 0, .name = "guancai", .spine = 335, .place = kAtVictim}},
     .shakes = {{.at = 3, .count = 16, .amplitude = 15, .interval = 0.1}},
     .sounds = {kChargeAtOnce}},

    // No effect.
    {.id = "5868f839"},
    plainChant("0b55b1ae"),
    plainChant("f2064f21"),
    {.id = "2ba77a2a", .preamble = Preamble::AnimationLast, .camera = kHeldCamera, .sounds = {kCastingChant}},
    {.id = "a02431df", .sounds = {{.at = 0, .id = kBackswingSound, .handler = kCastingStep}}},
    {.id = "1a4bd3e2",
     .preamble = Preamble::AnimationByTimer,
     .animation = kWithoutFrameEvents,
     .camera = kLingeringCamera,
     .sounds = {kBlessingCast}},
    {.id = "8b972da7",
     .preamble = Preamble::AnimationLast,
     .animation = kWithoutFrameEvents,
     .camera = kLingeringCamera,
     .sounds = {kBlessingCast}},
    {.id = "7b9d5ff7",
     .preamble = Preamble::AnimationLast,
     .animation = {.action = "skill1"},
     .camera = kLingeringCamera,
     .sounds = {kBlessingCast}},
    {.id = "d6c9cf7e",
     .preamble = Preamble::AnimationLast,
     .animation = {.action = "skill2"},
     .camera = kLingeringCamera.withScaleHeldFor(3),
     .sounds = {kBlessingCast}},
    {.id = "a47b2208",
     .preamble = Preamble::AnimationLast,
     .camera = kStillCamera,
     .shakes = {{.at = 1, .count = 5, .amplitude = 15, .interval = 0.1}},
     .sounds = {kCharge}},
};

}  // namespace

void addPoses(CinematicRegistry& registry) { registry.add("pose", kSkills, defineSkill); }

}  // namespace battlescript::duel
