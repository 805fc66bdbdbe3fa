/*
 * Runs the first part of the fight, from the march of the shield soldiers to the arrival of help.
 * Two functions share the table of State_Begin: one sends the soldiers off and opens a story, the
 * other answers the end of that story with two guides, one after the other. The end of the second
 * guide changes to State_Begin_01, where the knights are placed, walk in and are sent down their
 * paths. Two more stories follow in State_Begin_02, which then passes on to State_Begin_03.
 */
#include "battlescript/stage/frame/prologue/acts.hpp"
#include "battlescript/stage/frame/prologue/cast.hpp"
#include "battlescript/stage/kit/boss.hpp"

namespace battlescript::stage::prologue {
namespace {

// Two waves against one tower. Lü Bu, still invulnerable, watches and shouts.

constexpr int kSkillGuideDone = 100016;
constexpr int kTowerGuideDone = 100017;
constexpr int kRallySkill = 3002;

// The steps of the scenes, but for the departures of the shield soldiers, which have their table below.
constexpr StepName kShout{"Delay_Shout"};          // State_Begin
constexpr StepName kTowerGuide{"Delay_Guide"};     // State_Begin
constexpr StepName kKnightsGo{"EnemysGo"};         // State_Begin_01
constexpr StepName kWaitForHelp{"Delay_Speedup"};  // State_Begin_01
constexpr StepName kOnToHelp{"Delay_LaughAt"};     // State_Begin_01; the charge has a step of this name for his laugh

// One row gives both the timer and its handler, joined by the step, so each row needs a step name
// of its own.
struct Departure {
  double seconds;
  StepName step;
  Name soldier;
  int path;
};

struct Knight {
  Name name;
  Point point;
  double walkSeconds;
  int path;
};

// clang-format off
// The front rank goes first.
constexpr Departure kShieldDepartures[] = {
    // at   step                        soldier      path
    {0.5,  StepName{"Delay_shield_5L"}, "shield_5L", 1},
    {1.25, StepName{"Delay_shield_5R"}, "shield_5R", 4},
    {2,    StepName{"Delay_shield_4L"}, "shield_4L", 2},
    {2.75, StepName{"Delay_shield_4R"}, "shield_4R", 3},
    {3.5,  StepName{"Delay_shield_3L"}, "shield_3L", 1},
    {4.25, StepName{"Delay_shield_3R"}, "shield_3R", 4},
    {5,    StepName{"Delay_shield_2L"}, "shield_2L", 2},
    {5.75, StepName{"Delay_shield_2R"}, "shield_2R", 3},
};

// Three groups of six, each 560 further up than the one before, with 80 between ranks. The path
// goes with the column: x of 130 or 133 takes path 1, 166 path 2, 480 path 3 and 514 path 4.
constexpr Knight kKnights[] = {
    // name         point        walk  path
    {"knight_A_1L", {130, 1800}, 1.2,  1},
    {"knight_A_2L", {166, 1720}, 1.2,  2},
    {"knight_A_3L", {133, 1640}, 1.2,  1},  // 133 is meant
    {"knight_A_1R", {514, 1800}, 1.2,  4},
    {"knight_A_2R", {480, 1720}, 1.2,  3},
    {"knight_A_3R", {514, 1640}, 1.2,  4},

    {"knight_B_1L", {166, 2360}, 1.5,  2},
    {"knight_B_2L", {130, 2280}, 1.5,  1},
    {"knight_B_3L", {166, 2200}, 1.5,  2},
    {"knight_B_1R", {480, 2360}, 1.5,  3},
    {"knight_B_2R", {514, 2280}, 1.5,  4},
    {"knight_B_3R", {480, 2200}, 1.5,  3},

    {"knight_C_1L", {130, 2920}, 1.5,  1},
    {"knight_C_2L", {166, 2840}, 1.5,  2},
    {"knight_C_3L", {130, 2760}, 1.5,  1},
    {"knight_C_1R", {514, 2920}, 1.5,  4},
    {"knight_C_2R", {480, 2840}, 1.5,  3},
    {"knight_C_3R", {514, 2760}, 1.5,  4},
};
// clang-format on

void theShieldSoldiersMarch(StageTable& scene) {
  scene.on(Enter, [](Pve& pve) {
    // Ends the pan speed that the last scene of the village left on.
    pve.setGameSpeed(kUsualSpeed);
    pve.RegEventDelayCustom(0, kShout);
    for (const Departure& departure : kShieldDepartures) pve.RegEventDelayCustom(departure.seconds, departure.step);
    // The last soldier leaves at 5.75 s, so the march has another 5.75 s before the story opens.
    pve.RegEventDelay(11.5);
  });
  scene.on(kShout, [](Pve& pve) {
    pve.PlaySound(25008);
    taunt(pve, "无名小辈，送你归天！");
    pve.LogGuidePveStep(1028);
  });
  for (const Departure& departure : kShieldDepartures) {
    // The handler keeps a reference to its row and runs long after this loop. That holds because
    // the table has static storage; a local table would be gone by then.
    scene.on(departure.step, [&departure](Pve& pve) { pve.MoveEnemyByPath(departure.soldier, departure.path); });
  }
  scene.on(Delay, [](Pve& pve) {
    pve.ShowStory(114);
    pve.LogGuidePveStep(1029);
    pve.ResumeEnemyAvatar(kLuBu);
  });
}

void thePlayerIsGuided(StageTable& scene) {
  scene.on(StoryEnd, [](Pve& pve) {
    pve.SetSkillVisible(kSkillA, true);
    pve.ShowGuideSkillAPrologue();
  });
  // Both guides end with the same event, so the number decides what follows. Any other guide is
  // ignored.
  scene.on(GuideStepEnd, [](Pve& pve, Guide guide) {
    if (guide == kSkillGuideDone) {
      pve.SetTouchEnable(false);  // no stray tap between the two guides
      // This step also turns touch on again, so it must stay armed wherever touch is turned off.
      pve.RegEventDelayCustom(0.25, kTowerGuide);
      pve.LogGuidePveStep(1030);
    } else if (guide == kTowerGuideDone) {
      pve.ChangeState(State_Begin_01);
      pve.LogGuidePveStep(1031);  // after the knights have been placed, as it is meant to be
    }
  });
  scene.on(kTowerGuide, [](Pve& pve) {
    pve.SetTouchEnable(true);
    pve.ShowGuideTower(kFirstTower);
  });
}

void theKnightsRideIn(StageTable& scene) {
  scene.on(Enter, [](Pve& pve) {
    for (const Knight& knight : kKnights) placeInScene(pve, kKnightType, knight.name, knight.point);
    for (const Knight& knight : kKnights) pve.EnemyWalkBy(knight.name, knight.walkSeconds, 0, -100, kScene);
    // The longest walk takes 1.5 s, so the knights stand for at least 2.5 s before Lü Bu shouts.
    // The first, for example, goes from 1800 to 1700 in 1.2 s and then waits.
    pve.RegEventDelay(4);
  });
  scene.on(Delay, [](Pve& pve) {
    pve.PlayCustomAction(kLuBu, "skill");
    taunt(pve, "一群废物，快给我冲！");
    pve.LogGuidePveStep(1032);
    pve.PlaySound(25009);
    castAtBoss(pve, kLuBu, kRallySkill);
    pve.RegEventDelayCustom(0.45, kKnightsGo);
    // Armed to come just after the knights set off at 0.45 s. With the 2.2 s that it adds, the
    // scene changes 2.7 s after the shout.
    pve.RegEventDelayCustom(0.5, kWaitForHelp);
  });
  scene.on(kKnightsGo, [](Pve& pve) {
    // Same order as for the shield soldiers: all move to the map, then all become destructible.
    // The paths come last, once every knight is on the map.
    for (const Knight& knight : kKnights) pve.MoveEnemyFromCsbToMap(knight.name);
    for (const Knight& knight : kKnights) pve.MakeDestructible(knight.name);
    for (const Knight& knight : kKnights) pve.MoveEnemyByPath(knight.name, knight.path);
  });
  scene.on(kWaitForHelp, [](Pve& pve) { pve.RegEventDelayCustom(2.2, kOnToHelp); });
  scene.on(kOnToHelp, [](Pve& pve) { pve.ChangeState(State_Begin_02); });
}

void helpArrives(StageTable& scene) {
  scene.on(Enter, [](Pve& pve) { tell(pve, {{115, 1033}, {116, 1034}}); });
  scene.on(StoryEnd, [](Pve& pve) { pve.ChangeState(State_Begin_03); });
}

}  // namespace

// The first two calls fill one table but answer different events, so a new step in either must not
// reuse an event of the other.
void defineAssault(StageScript& script) {
  theShieldSoldiersMarch(script.table(State_Begin));
  thePlayerIsGuided(script.table(State_Begin));
  theKnightsRideIn(script.table(State_Begin_01));
  helpArrives(script.table(State_Begin_02));
}

}  // namespace battlescript::stage::prologue
