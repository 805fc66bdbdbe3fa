/*
 * Defines the scripts that call `showHpKill` as the cast is entered, one for each row of a table.
 * A row gives the camera, effects, shakes and sounds, and for some the hits; `define` passes it to
 * the shared skill functions and supplies its own Enter handler. The handlers hold references to
 * the rows, which is sound because the table lasts as long as the program.
 */
#include "battlescript/duel/skills/families.hpp"
#include "battlescript/duel/skills/skill.hpp"

namespace battlescript::duel {
namespace {

// Skills that show the execution line. Only the first three deal damage of their own.

// Both effects play from one timer.
constexpr StepName kLuBuStep{"lvbu"};
// Shared by the two effects of "2642b80d", which stand side by side at the same time and so play
// from one timer, in list order.
constexpr StepName kDeathStep{"siwang"};

// Has to stay next to `kSmoke` in a list, with the same time and handler; otherwise the two fall
// into separate runs that both claim the step "lvbu".
constexpr Effect kFury{.at = 0,
                       .name = "lvlingqi_kuangnulvbu",
                       .spine = 365,
                       .action = "skill",
                       .place = kAtKiller,
                       .layer = kBehindFieldLayer,
                       .handler = kLuBuStep};
constexpr Effect kSmoke{.at = 0, .name = "lvlingqi_smoke", .spine = 367, .layer = 5002, .handler = kLuBuStep};
// Even at 0 s the sound goes through a timer, so it needs a handler name like the later ones.
constexpr Sound kGreatChargeAtOnce{.at = 0, .id = kGreatChargeSound, .handler = kChargeStep};
constexpr Sound kLateBlessing{.at = 0.5, .id = kBlessingSound, .handler = kCastingStep};

// `kScaleOnlyCamera` has no zoom, so only the killer's scale plays. `withScaleHeldFor` replaces
// just the hold: with 6.6 the scale grows for 0.3 s and is held until 6.9 s, past the last effect
// of "d2d4dffb" at 6.66 s. The four effects of that row make three timers, at 0, 5.67 and 6.66 s.
// Shares are per hit: ten of 0.1 make 1, and six of 0.1667 make 1.0002. The last six rows leave
// the hit events and the hit at their defaults.
constexpr Skill kSkills[] = {
    {.id = "d2d4dffb",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera.withScaleHeldFor(6.6),
     .hitEvents = upTo(10),
     .hit = {.share = 0.1},
     .effects =
         {kFury,
          kSmoke,
          {.at = 5.67, .name = "lvlingqi_dici", .spine = 371, .layer = kBehindFieldLayer, .handler = StepName{"dici"}},
          {.at = 6.66,
           .name = "lvlingqi_dici",
           .spine = 371,
           .action = "skill",
           .layer = kVictimLayer,
           .handler = StepName{"dici2"}}},
     .shakes = {{.at = 5.17, .count = 4, .amplitude = 50, .interval = 0.1}},
     .sounds = {kGreatChargeAtOnce}},
    // Meant: "dici" is armed and plays nothing.
    {.id = "b4eaeeb6",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera.withScaleHeldFor(6.6),
     .hitEvents = upTo(10),
     .hit = {.share = 0.1},
     .effects = {kFury, kSmoke, {.at = 5.67, .name = "dici", .spine = kNone}},
     .shakes = {{.at = 5.17, .count = 4, .amplitude = 50, .interval = 0.1}},
     .sounds = {kGreatChargeAtOnce}},
    {.id = "2642b80d",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera.withScaleHeldFor(4.5),
     .hitEvents = upTo(6),
     .hit = {.share = 0.1667},
     .effects = {{.at = 0, .name = "baiqi_skillhit1", .spine = 362, .place = kAtVictim, .handler = kDeathStep},
                 {.at = 0,
                  .name = "baiqi_skillhit2",
                  .spine = 363,
                  .place = kAtVictim,
                  .layer = kVictimLayer,
                  .handler = kDeathStep}},
     .shakes = {{.at = 3, .count = 6, .amplitude = 20, .interval = 0.2}},
     .sounds = {kGreatChargeAtOnce}},
    {.id = "2d3a0f83",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera,
     .effects = {{.at = 0, .name = "mubiaotexiao", .spine = 219, .place = kAtVictim}},
     .sounds = {kLateBlessing}},
    {.id = "388e368d",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera,
     .effects = {{.at = 0, .name = "quanping", .spine = 379}},
     .sounds = {kLateBlessing}},
    {.id = "68382326",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera,
     .effects = {{.at = 0, .name = "mubiaotexiao", .spine = 383, .action = "skill", .place = kAtVictim}},
     .sounds = {kLateBlessing}},
    {.id = "8e780e30",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera,
     .effects = {{.at = 0, .name = "mubiaotexiao", .spine = 385}},
     .sounds = {{.at = 0.5, .id = kChantSound, .handler = kCastingStep}}},
    {.id = "aa8ec05d",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera,
     .startSound = kNone,
     .effects = {{.at = 0, .name = "mubiaotexiao", .spine = 390, .place = kAtKiller}}},
    // Meant: "shifayinxiao" is armed and plays nothing.
    {.id = "d059af78",
     .preamble = Preamble::AnimationLast,
     .camera = kScaleOnlyCamera,
     .sounds = {{.at = 0.5, .id = kNone, .handler = kCastingStep}}},
};

void define(DuelScript& script, const Skill& skill) {
  DuelTable& cast = defineCast(script, skill);
  cast.on(Enter, [&skill](Pvp& pvp) {
    pvp.PauseWithOutKiller();
    // Stands in this Enter handler, between the pause and the preamble, so each row shows the line
    // whether or not it has hits.
    pvp.showHpKill();
    runPreamble(pvp, skill);
    armTimers(pvp, skill);
  });
  defineHitEvents(cast, skill);
}

}  // namespace

void addExecutionLines(CinematicRegistry& registry) { registry.add("execution-line", kSkills, define); }

}  // namespace battlescript::duel
