#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/chapter/timed_boss.hpp"
#include "battlescript/stage/kit/casting.hpp"

namespace battlescript::stage {
namespace {

// A chapter boss who casts from where he stands, walks at 18.5 s and seals four towers if he lives to 37.5 s.

constexpr Name kBoss = "zj";

// The steps of his timetable, in the order in which they run. Each arms the next.
constexpr StepName kWindUp{"Delay_1"};
constexpr StepName kFirstHaste{"Delay_2"};
constexpr StepName kShelterCast{"Delay_3"};
constexpr StepName kWalk{"Delay_4"};
constexpr StepName kSecondHaste{"Delay_5"};
constexpr StepName kSealCast{"Delay_6"};

struct CasterStage {
  Name id;
  int chapter;
  Spawn spawn;
  Point point;
  int path;
  WrapUp wrapUp;
};

// clang-format off
constexpr CasterStage kStages[] = {
    // id        chapter  spawn           point       path  at his death
    {"ba0d7367",  6,      Spawn::OnEntry, {380, 960}, 1,    WrapUp::ClearField},
    {"bf752d60",  9,      Spawn::OnEntry, {320, 960}, 1,    WrapUp::ClearField},
    {"ddb0e1b2", 10,      Spawn::OnEntry, {380, 960}, 4,    WrapUp::ClearField},
    {"3b0e7c80", 14,      Spawn::OnEntry, {380, 960}, 1,    WrapUp::ClearField},
    {"86050fc3", 17,      Spawn::OnEntry, {350, 980}, 1,    WrapUp::ClearField},
    {"3584acf5", 19,      Spawn::OnEntry, {380, 960}, 4,    WrapUp::ClearField},
    {"b20e58d7", 20,      Spawn::OnEntry, {320, 960}, 1,    WrapUp::ClearField},
    {"5c4ca1e0", 25,      Spawn::OnEntry, {320, 960}, 1,    WrapUp::ClearField},
    {"26405a03", 30,      Spawn::OnEntry, {380, 960}, 4,    WrapUp::ClearField},
    {"eaeba027", 34,      Spawn::Round1,  {320, 960}, 1,    WrapUp::ClearField},
    {"7340b22c", 35,      Spawn::Round1,  {380, 960}, 1,    WrapUp::ClearField},
    {"56456302", 45,      Spawn::Round1,  {320, 960}, 1,    WrapUp::ClearField},
    {"a5679f05", 49,      Spawn::Round1,  {320, 960}, 1,    WrapUp::ClearField},
    {"fce450bf", 50,      Spawn::OnEntry, {350, 980}, 1,    WrapUp::ClearField},
    {"3c0c3230", 51,      Spawn::Round1,  {380, 960}, 1,    WrapUp::ClearField},
    {"51ca7f30", 57,      Spawn::Round1,  {320, 960}, 1,    WrapUp::ShakeOnly},
};
// clang-format on

void define(StageScript& script, const CasterStage& stage) {
  const TimedBoss boss{
      .name = kBoss,
      .npcId = chapterBoss(stage.chapter),
      .spawn = stage.spawn,
      .point = stage.point,
      .idlesOnceLoaded = stage.spawn == Spawn::Round1,
      .firstStepAt = 5,
      .firstStep = kWindUp,
      .wrapUp = stage.wrapUp,
  };
  StageTable& fight = defineTimedBoss(script, boss);
  fight.on(kWindUp, [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skilla");
    pve.RegEventDelayCustom(0.5, kFirstHaste);
  });
  fight.on(kFirstHaste, [](Pve& pve) {
    aimActAndCast(pve, kBoss, "skilla", kHaste3024);
    pve.RegEventDelayCustom(8, kShelterCast);
  });
  fight.on(kShelterCast, [](Pve& pve) {
    actAndCastFromBoss(pve, kBoss, "skilla", kShelter3016);
    pve.RegEventDelayCustom(5, kWalk);
  });
  fight.on(kWalk, [&stage](Pve& pve) {
    release(pve, kBoss, stage.path);
    pve.RegEventDelayCustom(10, kSecondHaste);
  });
  // Unguarded, as it is meant to be: if he has fallen, the haste lands where he died.
  fight.on(kSecondHaste, [](Pve& pve) {
    aimActAndCast(pve, kBoss, "skilla", kHaste3024);
    pve.RegEventDelayCustom(9, kSealCast);
  });
  whileAlive(fight, kBoss, kSealCast, [](Pve& pve) { castSeal(pve, kBoss, "skilla", kCastersSlots, 12); });
}

}  // namespace

void addCasterBosses(StageRegistry& registry) { registry.add("caster-boss", kStages, define); }

}  // namespace battlescript::stage
