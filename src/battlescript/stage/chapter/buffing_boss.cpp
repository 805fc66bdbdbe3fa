#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/chapter/timed_boss.hpp"
#include "battlescript/stage/kit/scenery.hpp"

namespace battlescript::stage {
namespace {

// A chapter boss who gives his buff twice from where he stands, and walks at 30.2 s. Every step comes while he is still
// held where he stands, so none asks whether he lives.

constexpr Name kBoss = "cc";

// The steps of his timetable, in the order in which they run. Each arms the next.
constexpr StepName kFirstWindUp{"Delay_1"};
constexpr StepName kFirstBuff{"Delay_2"};
constexpr StepName kSecondWindUp{"Delay_3"};
constexpr StepName kSecondBuff{"Delay_4"};
constexpr StepName kWalk{"Delay_5"};

// Each time he winds up, hands out his buff 1.6 s later, and arms the next step after a pause.
struct BuffTurn {
  StepName windUp;
  StepName buff;
  double pause;
  StepName next;
};

// clang-format off
constexpr BuffTurn kBuffTurns[] = {
    // wind-up       buff         pause next
    {kFirstWindUp,   kFirstBuff,  11,   kSecondWindUp},
    {kSecondWindUp,  kSecondBuff,  5,   kWalk},
};
// clang-format on

enum class Weather { Fair, Rain };

struct BuffingStage {
  Name id;
  int chapter;
  Spawn spawn;
  Weather weather;
  WrapUp wrapUp;
};

// clang-format off
constexpr BuffingStage kStages[] = {
    // id        chapter  spawn           weather        at his death
    {"8f27a75d", 11,      Spawn::OnEntry, Weather::Rain, WrapUp::ClearField},
    {"1a100f02", 18,      Spawn::OnEntry, Weather::Rain, WrapUp::Unarmed},
    {"a145278a", 26,      Spawn::OnEntry, Weather::Rain, WrapUp::ClearField},
    {"c1a15f98", 31,      Spawn::Round1,  Weather::Rain, WrapUp::Unarmed},
    {"05e13011", 33,      Spawn::Round1,  Weather::Fair, WrapUp::Unarmed},
    {"7fd80577", 37,      Spawn::Round1,  Weather::Rain, WrapUp::Unarmed},
    {"f47c9962", 39,      Spawn::Round1,  Weather::Fair, WrapUp::Unarmed},
    {"b6d33ca6", 42,      Spawn::Round1,  Weather::Rain, WrapUp::Unarmed},
    {"fc8d388d", 46,      Spawn::Round1,  Weather::Fair, WrapUp::Unarmed},
    {"5f786634", 52,      Spawn::Round1,  Weather::Rain, WrapUp::Unarmed},
    {"9a3705ef", 58,      Spawn::Round1,  Weather::Fair, WrapUp::Unarmed},
};
// clang-format on

void define(StageScript& script, const BuffingStage& stage) {
  const TimedBoss boss{
      .name = kBoss,
      .npcId = chapterBoss(stage.chapter),
      .spawn = stage.spawn,
      .point = {335, 1040},
      .firstStepAt = 11,
      .firstStep = kFirstWindUp,
      .wrapUp = stage.wrapUp,
  };
  StageTable& fight = defineTimedBoss(script, boss, [&stage](Pve& pve) {
    if (stage.weather == Weather::Fair) return;
    addOverlay(pve, kRain);
    addOverlay(pve, kClouds.onLayer(1));
  });
  for (const BuffTurn& turn : kBuffTurns) {
    fight.on(turn.windUp, [&turn](Pve& pve) {
      pve.PlayCustomAction(kBoss, "skillb");
      pve.RegEventDelayCustom(1.6, turn.buff);
    });
    fight.on(turn.buff, [&turn](Pve& pve) {
      pve.addBuffWithoutEnemy(kBoss, kArmyBuff, true);
      pve.RegEventDelayCustom(turn.pause, turn.next);
    });
  }
  fight.on(kWalk, [](Pve& pve) { release(pve, kBoss, 1); });
}

}  // namespace

void addBuffingBosses(StageRegistry& registry) { registry.add("buffing-boss", kStages, define); }

}  // namespace battlescript::stage
