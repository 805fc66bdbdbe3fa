#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/chapter/timed_boss.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/scenery.hpp"

namespace battlescript::stage {
namespace {

// A chapter boss, as a rule in the rain, who casts two skills in turn, walks at 20.5 s and seals four towers if he
// lives to 39.5 s. His death does not end the timetable.

constexpr Name kBoss = "zj";

// The steps of his timetable, in the order in which they run. Each arms the next.
constexpr StepName kWindUp{"Delay_1"};
constexpr StepName kFirstBlessing{"Delay_2"};
constexpr StepName kFirstShelter{"Delay_3"};
constexpr StepName kWalk{"Delay_4"};
constexpr StepName kSecondBlessing{"Delay_5"};
constexpr StepName kSealCast{"Delay_6"};
constexpr StepName kSecondShelter{"Delay_7"};

/// What the boss's figure calls the actions with which he opens, casts each skill and seals.
struct Actions {
  Name opening;
  Name blessing;
  Name shelter;
  Name seal;
};

// clang-format off
//                          opening    blessing   shelter    seal
constexpr Actions kNumbered{"skill_2", "skill_2", "skill_1", "skill_1"};
constexpr Actions kLettered{"skillc",  "skillb",  "skilla",  "skillb"};
// clang-format on

struct RainStage {
  Name id;
  int chapter;
  Spawn spawn;
  Point point;
  int path;
  ShortList<Overlay, 2> weather;
  Actions actions;
  WrapUp wrapUp;
};

// The weather is added in the order of its row, which differs from stage to stage as it is meant to be.
// clang-format off
constexpr RainStage kStages[] = {
    // id        chapter  spawn           point        path  weather           actions    at his death
    {"e408bfb3",  7,      Spawn::OnEntry, {340, 1040}, 1,    {kRain, kClouds}, kNumbered, WrapUp::ClearField},
    {"cde97d9b",  8,      Spawn::OnEntry, {320, 1020}, 5,    {},               kLettered, WrapUp::ClearField},
    {"3faeb250", 16,      Spawn::OnEntry, {340, 1040}, 1,    {kRain, kClouds}, kNumbered, WrapUp::ClearField},
    {"8e45c63c", 23,      Spawn::OnEntry, {340, 1040}, 1,    {kRain, kClouds}, kNumbered, WrapUp::ClearField},
    {"6fa06965", 28,      Spawn::OnEntry, {340, 1040}, 1,    {kRain, kClouds}, kNumbered, WrapUp::ClearField},
    {"e16a497a", 40,      Spawn::Round1,  {340, 1040}, 1,    {kClouds, kRain}, kNumbered, WrapUp::ClearField},
    {"1f7f84b4", 47,      Spawn::Round1,  {340, 1040}, 1,    {kClouds, kRain}, kNumbered, WrapUp::ClearField},
    {"c5ed0a93", 55,      Spawn::Round1,  {340, 1040}, 1,    {kClouds, kRain}, kNumbered, WrapUp::Nothing},
};
// clang-format on

void define(StageScript& script, const RainStage& stage) {
  const TimedBoss boss{
      .name = kBoss,
      .npcId = chapterBoss(stage.chapter),
      .spawn = stage.spawn,
      .point = stage.point,
      .firstStepAt = 5,
      .firstStep = kWindUp,
      .wrapUp = stage.wrapUp,
  };
  StageTable& fight = defineTimedBoss(script, boss, [&stage](Pve& pve) {
    for (const Overlay& overlay : stage.weather) addOverlay(pve, overlay);
  });
  fight.on(kWindUp, [&stage](Pve& pve) {
    pve.PlayCustomAction(kBoss, stage.actions.opening);
    pve.RegEventDelayCustom(0.5, kFirstBlessing);
  });
  fight.on(kFirstBlessing, [](Pve& pve) {
    castAtBoss(pve, kBoss, kBlessing3032);
    pve.RegEventDelayCustom(10, kFirstShelter);
  });
  fight.on(kFirstShelter, [&stage](Pve& pve) {
    actAndCastFromBoss(pve, kBoss, stage.actions.shelter, kShelter3016);
    pve.RegEventDelayCustom(5, kWalk);
  });
  fight.on(kWalk, [&stage](Pve& pve) {
    release(pve, kBoss, stage.path);
    pve.RegEventDelayCustom(10, kSecondBlessing);
  });
  // Unguarded, as it is meant to be: if he has fallen, the blessing lands where he died.
  fight.on(kSecondBlessing, [&stage](Pve& pve) {
    aimActAndCast(pve, kBoss, stage.actions.blessing, kBlessing3032);
    pve.RegEventDelayCustom(9, kSealCast);
  });
  fight.on(kSealCast, [&stage](Pve& pve) {
    if (pve.isEnemyAlive(kBoss)) castSeal(pve, kBoss, stage.actions.seal, kCastersSlots, 12);
    pve.RegEventDelayCustom(10, kSecondShelter);
  });
  fight.on(kSecondShelter, [&stage](Pve& pve) { actAndCastFromBoss(pve, kBoss, stage.actions.shelter, kShelter3016); });
}

}  // namespace

void addRainCasters(StageRegistry& registry) { registry.add("rain-caster", kStages, define); }

}  // namespace battlescript::stage
