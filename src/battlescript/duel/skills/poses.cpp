#include "battlescript/duel/skills/families.hpp"
#include "battlescript/duel/skills/skill.hpp"

namespace battlescript::duel {
namespace {

// Skills that deal no damage: the killer strikes a pose, to effects and sounds.

constexpr Animation kWithoutFrameEvents{.frameEvents = FrameEvents::Dropped};

constexpr Effect kGathering{.at = 0.4, .name = "xuli", .spine = 317, .place = kAtKiller};
constexpr Effect kHealing{.at = 1.4, .name = "jiaxue", .spine = 315, .place = kAtKiller};
constexpr Effect kPeachGarden{.at = 0, .name = "taoyuanshangceng", .spine = 297};
// Meant: on the player's half whichever side casts.
constexpr Place kLeftOfCentre = atPoint(240, 500);

constexpr Skill plainChant(Name id) { return {.id = id, .sounds = {kChant}}; }

constexpr Skill kSkills[] = {
    // An effect on the ground and two on the killer.
    {.id = "050b3dc6",
     .preamble = Preamble::AnimationLast,
     .camera = kHeldCamera,
     .effects = {kGathering,
                 kHealing,
                 {.at = 0, .name = "dimian", .spine = 314, .place = kAtKiller, .layer = kGroundLayer}},
     .sounds = {kChant}},
    {.id = "06252012",
     .preamble = Preamble::AnimationLast,
     .camera = kHeldCamera,
     .effects = {kGathering,
                 {.at = 1.4, .name = "jiaxue", .spine = 341, .place = kAtKiller},
                 {.at = 0, .name = "dimian", .spine = 340, .place = kLeftOfCentre, .layer = kGroundLayer}},
     .sounds = {kChant}},
    {.id = "5b1c91c3",
     .preamble = Preamble::AnimationLast,
     .camera = kHeldCamera,
     .effects = {kGathering,
                 kHealing,
                 {.at = 0, .name = "dimian", .spine = 314, .place = kLeftOfCentre, .layer = kGroundLayer}},
     .sounds = {kChant}},
    {.id = "fbf8f96b",
     .preamble = Preamble::AnimationLast,
     .camera = kHeldCamera,
     .effects = {{.at = 0.4, .name = "xuli", .spine = 30104, .place = kAtKiller},
                 {.at = 1.4, .name = "qusan", .spine = 30105, .place = kAtKiller},
                 {.at = 0, .name = "dimian", .spine = 30106, .place = kLeftOfCentre, .layer = kGroundLayer}},
     .sounds = {kChant}},

    // An effect at the centre, to the sounds of healing.
    {.id = "43af2de1",
     .preamble = Preamble::AnimationLast,
     .animation = kWithoutFrameEvents,
     .camera = kLingeringCamera,
     .effects = {{.at = 0, .name = "huatuoquanping", .spine = 320}},
     .sounds = {kBlessing, kHeal, kFinalHeal}},
    {.id = "4ad52c64",
     .preamble = Preamble::AnimationLast,
     .animation = kWithoutFrameEvents,
     .camera = kLingeringCamera,
     .effects = {{.at = 0, .name = "lusu", .spine = 350, .action = "skill", .layer = kTopmostLayer}},
     .sounds = {kBlessing, kHeal, kFinalHeal}},
    {.id = "59b79169",
     .preamble = Preamble::AnimationByTimer,
     .animation = kWithoutFrameEvents,
     .camera = kLingeringCamera,
     .effects = {kPeachGarden},
     .sounds = {kBlessing, kHeal, kFinalHeal}},
    {.id = "7220f07e",
     .preamble = Preamble::AnimationByTimer,
     .animation = {.action = "liubei_skill_01", .frameEvents = FrameEvents::Dropped},
     .camera = kLingeringCamera,
     .effects = {kPeachGarden},
     .sounds = {kBlessing, kHeal, kFinalHeal}},

    // One effect and one sound.
    {.id = "139d1118",
     .preamble = Preamble::AnimationLast,
     .camera = kHeldCamera,
     .effects = {{.at = 0.1,
                  .name = "bulianshi_skil",
                  .spine = 355,
                  .place = atPoint(320, 500),
                  .layer = 5005,
                  .handler = "dazhao"}},
     .sounds = {kChant}},
    {.id = "37a8bc95",
     .effects = {{.at = 0, .name = "xiaoqiao", .spine = 331}},
     .sounds = {{.at = 0, .id = kChantSound, .handler = "yinchangyinxiao"}}},
    {.id = "75e815e5",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera.withScaleHeldFor(4.5),
     .effects = {{.at = 0, .name = "guancai", .spine = 335, .place = kAtVictim}},
     .shakes = {{.at = 3, .count = 16, .amplitude = 15, .interval = 0.1}},
     .sounds = {{.at = 0, .id = kChargeSound, .handler = "xuliyinxiao"}}},

    // No effect.
    {.id = "5868f839"},
    plainChant("0b55b1ae"),
    plainChant("f2064f21"),
    {.id = "2ba77a2a", .preamble = Preamble::AnimationLast, .camera = kHeldCamera, .sounds = {kChant}},
    {.id = "a02431df", .sounds = {{.at = 0, .id = kBackswingSound, .handler = "shifayinxiao"}}},
    {.id = "1a4bd3e2",
     .preamble = Preamble::AnimationByTimer,
     .animation = kWithoutFrameEvents,
     .camera = kLingeringCamera,
     .sounds = {kBlessing}},
    {.id = "8b972da7",
     .preamble = Preamble::AnimationLast,
     .animation = kWithoutFrameEvents,
     .camera = kLingeringCamera,
     .sounds = {kBlessing}},
    {.id = "7b9d5ff7",
     .preamble = Preamble::AnimationLast,
     .animation = {.action = "skill1"},
     .camera = kLingeringCamera,
     .sounds = {kBlessing}},
    {.id = "d6c9cf7e",
     .preamble = Preamble::AnimationLast,
     .animation = {.action = "skill2"},
     .camera = kLingeringCamera.withScaleHeldFor(3),
     .sounds = {kBlessing}},
    {.id = "a47b2208",
     .preamble = Preamble::AnimationLast,
     .camera = kStillCamera,
     .shakes = {{.at = 1, .count = 5, .amplitude = 15, .interval = 0.1}},
     .sounds = {kCharge}},
};

}  // namespace

void addPoses(DuelRegistry& registry) { registry.add("pose", kSkills, defineSkill); }

}  // namespace battlescript::duel
