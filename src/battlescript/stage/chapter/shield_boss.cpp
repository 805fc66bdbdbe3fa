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

// Each step comes so long after the start of the fight, and only if he lives.
struct TimedAct {
  double seconds;
  StepName step;
  void (*does)(Pve&);
};

// clang-format off
constexpr TimedAct kTimetable[] = {
    // at    step             what he does
    { 6,   "delay_rwalk1",  raiseShield},
    {37,   "delay_rwalk4",  windUpBuff},
    {38.5, "delay_rwalk5",  handOutBuff},
    {40,   "delay_rwalk10", raiseShield},
    {56,   "delay_rwalk8",  windUpBuff},
    {57.6, "delay_rwalk9",  handOutBuff},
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
