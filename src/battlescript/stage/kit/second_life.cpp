/*
 * Builds a returning boss's set pieces as chains of named steps: a handler acts, then arms the
 * next step with a delay. The stage supplies the steps at the joints, `kChargeStep` and the
 * `firstStep` arguments. The last-health slow-down takes two calls, `armLastHealth` to register
 * the threshold and `defineLastHealthSlowDown` to answer it.
 */
#include "battlescript/stage/kit/second_life.hpp"

#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/signs.hpp"

namespace battlescript::stage {
namespace {

constexpr double kLeapBeat = 0.4;
constexpr int kSummonsEffect = 10001;
constexpr int kLastHealth = 1;
constexpr int kSlowDownEffect = 11057;

constexpr StepName kJump1{"jump1"};
constexpr StepName kJump2{"jump2"};
constexpr StepName kJump3{"jump3"};
constexpr StepName kSlowDown{"delay_AttTowerAttackTime"};
constexpr StepName kSlowDownEnd{"delay_ResumeWalk1"};

struct SummonsPlace {
  int path;
  double belowBoss;
};

// Inner paths come first, then outer ones. With the boss at y 700, path 2 gets soldiers at 570 and
// 520, and path 4 at 550 and 490.
constexpr SummonsPlace kSummonsPlaces[] = {{2, 130}, {3, 130}, {2, 180}, {3, 180},
                                           {1, 150}, {4, 150}, {1, 210}, {4, 210}};
constexpr int kRightmostPath = 4;

}  // namespace

void defineLeapingEntrance(StageTable& fight, Name boss, Point landing, StepName firstStep) {
  // The banner arms `jump1` after 2.3 s, so the landing comes 3.1 s after `kBossComeOn`: 2.3 + 0.4
  // + 0.4.
  defineEntranceBanner(fight, kJump1);
  fight.on(kJump1, [boss](Pve& pve) {
    pve.PlayCustomAction(boss, "jump_1");
    pve.RegEventDelayCustom(kLeapBeat, kJump2);
  });
  fight.on(kJump2, [boss, landing](Pve& pve) {
    pve.PlayCustomAction(boss, "jump");
    // The move lasts as long as the delay to `jump3`, so the landing action starts when he
    // arrives.
    pve.MoveSpineTo(boss, landing.x, landing.y, kLeapBeat);
    pve.RegEventDelayCustom(kLeapBeat, kJump3);
  });
  fight.on(kJump3, [boss, firstStep](Pve& pve) {
    pve.PlayCustomAction(boss, "jump_3");
    pve.RegEventDelayCustom(kLeapBeat, kChargeStep);
    pve.RegEventDelayCustom(1.5, firstStep);
  });
}

void summon(Pve& pve, Name boss, Summons summons) {
  // Read once, so all eight soldiers are placed from the same point even if he walks on.
  const Point point = pve.getEnemyPos(boss);
  pve.PlayEffect(kSummonsEffect, point.x, point.y);
  for (const auto& [path, belowBoss] : kSummonsPlaces) {
    const int type = path == kRightmostPath ? summons.rightFlank : summons.soldier;
    pve.AddEnemyToPath("", 1105, path, point.y - belowBoss, 1.8, type);
  }
}

void armLastHealth(Pve& pve, Name boss) { pve.insertHpEvent(boss, kLastHealth); }

void defineLastHealthSlowDown(StageTable& fight, Name boss, Roar roar) {
  fight.on(onHpEvent, [](Pve& pve, Name /*enemy*/, int hp) {
    // Goes by the value alone, so other health thresholds in the same fight pass without effect.
    if (hp == kLastHealth) pve.RegEventDelayCustom(0, kSlowDown);
  });
  fight.on(kSlowDown, [boss, roar](Pve& pve) {
    pve.PauseWalk(boss);
    if (roar == Roar::BeforeAction) pve.PlaySound(kGreatRoarSound);
    pve.PlayCustomAction(boss, "go");
    if (roar == Roar::AfterAction) pve.PlaySound(kGreatRoarSound);
    pve.PlayEffectWithEnd(kSlowDownEffect, 0, 0, 1);
    pve.PlayEffectWithEnd(kRebirthEffect, 0, 0, 1);
    // The towers stay slowed for 5 s after the boss walks on: 8 s against his halt of 3 s.
    for (const int slot : kAllEightSlots) pve.addCommonAttackCD(slot, 10, 8);
    pve.RegEventDelayCustom(3, kSlowDownEnd);
  });
  fight.on(kSlowDownEnd, [boss](Pve& pve) {
    // Puts back the walking animation that "go" replaced, before he moves again.
    pve.PlayCustomAction(boss, "walk");
    pve.ResumeWalk(boss);
  });
}

StageTable& defineFirstDeath(StageScript& script, Name boss, int shake, StepName firstStep) {
  // Takes the first `EnemyDie` that reaches this table, whatever the enemy. The change of state
  // sends the boss's next death to the returned table, where the stage must answer it, along with
  // his rebirth and `firstStep`.
  script.table(State_Begin).on(EnemyDie, [shake](Pve& pve) {
    pve.Shake(shake);
    pve.ChangeState(State_Begin_01);
  });
  StageTable& fallen = script.table(State_Begin_01);
  fallen.on(Enter, [boss, firstStep](Pve& pve) {
    pve.RegEventEnemyReborn(boss);
    pve.RegEventEnemyDie(boss);
    pve.PauseWalk(boss);
    pve.RegEventDelayCustom(0.1, firstStep);
  });
  return fallen;
}

void ripple(Pve& pve) { pve.onWaves(kRippleSeconds, 10, 10); }

void showRebirth(Pve& pve) {
  pve.PlayEffect(kRebirthEffect, 0, 0);
  pve.PlaySound(kGreatRoarSound);
  ripple(pve);
}

}  // namespace battlescript::stage
