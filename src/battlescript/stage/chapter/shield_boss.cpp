#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/phases.hpp"

namespace battlescript::stage {
namespace {

// The boss of chapter 5, who never stops walking: twice he raises a shield, and twice he hands out a buff.

constexpr Name kBoss = "boss1";
constexpr int kBossType = 559991;  // not `chapterBoss(5)`

void raiseShield(Pve& pve) { pve.Shield(kBoss, 7); }
void windUpBuff(Pve& pve) { pve.PlayCustomAction(kBoss, "skillb"); }
void handOutBuff(Pve& pve) { pve.addBuffWithoutEnemy(kBoss, kArmyBuff, true); }

// His steps, in the order in which they run. The fight's start arms them all, and each acts only if he lives.
constexpr StepName kFirstShield{"delay_rwalk1"};
constexpr StepName kFirstBuffWindUp{"delay_rwalk4"};
constexpr StepName kFirstBuff{"delay_rwalk5"};
constexpr StepName kSecondShield{"delay_rwalk10"};
constexpr StepName kSecondBuffWindUp{"delay_rwalk8"};
constexpr StepName kSecondBuff{"delay_rwalk9"};

struct TimedAct {
  double seconds;
  StepName step;
  void (*does)(Pve&);
};

// clang-format off
constexpr TimedAct kTimetable[] = {
    // at    step                what he does
    { 6,   kFirstShield,       raiseShield},
    {37,   kFirstBuffWindUp,   windUpBuff},
    {38.5, kFirstBuff,         handOutBuff},
    {40,   kSecondShield,      raiseShield},
    {56,   kSecondBuffWindUp,  windUpBuff},
    {57.6, kSecondBuff,        handOutBuff},
};
// clang-format on

void define(StageScript& script) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [](Pve& pve) {
    pve.AddEnemyPreview(kBossType, 1);
    createBoss(pve, kBossType, kBoss, {370, 1025});
  });
  onLoaded(entry, kBoss, [](Pve& pve) { pve.PauseWalk(kBoss); });

  defineIntro(script, {110550304});

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    pve.RegEventEnemyDie(kBoss);
    release(pve, kBoss, 2);
    for (const TimedAct& row : kTimetable) pve.RegEventDelayCustom(row.seconds, row.step);
  });
  for (const TimedAct& row : kTimetable) whileAlive(fight, kBoss, row.step, row.does);
  defineWrapUp(fight, WrapUp::ClearField);

  defineEndAtOnce(script);
}

}  // namespace

void addShieldBoss(StageRegistry& registry) { registry.add("shield-boss", "5c672605", define); }

}  // namespace battlescript::stage
