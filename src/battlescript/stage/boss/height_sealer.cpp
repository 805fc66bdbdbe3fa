#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/second_life.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/steps.hpp"

namespace battlescript::stage {
namespace {

// A boss who stops at three heights to seal towers, and comes back from his first death under a long ripple.
// No step asks whether he lives: a seal that he has begun lands even if he falls meanwhile.

constexpr Name kStages[] = {"3906b3df", "59d381a4", "ca9e110f"};

constexpr Name kBoss = "boss1";
constexpr int kBossType = 359991;

// His stops at his three heights, each a wind-up and, 0.8 s later, the seal.
constexpr StepName kLowSeal{"delay_freezeTower3"};
constexpr StepName kMiddleSeal{"delay_freezeTower2"};
constexpr StepName kHighSeal{"delay_freezeTower1"};
constexpr StepName kHighSealHit{"delay_rwalk1"};
constexpr StepName kMiddleSealHit{"delay_rwalk2"};
constexpr StepName kLowSealHit{"delay_rwalk3"};
// After his rebirth: the ripple, and the towers' ranges shown again once it is over.
constexpr StepName kRipple{"Delay_1"};
constexpr StepName kShowRanges{"ShowTowerAttRange"};

// In the order in which they are armed. He meets them from the last to the first.
constexpr LineSteps kSealLines{{400, kLowSeal}, {600, kMiddleSeal}, {800, kHighSeal}};

void defineEntry(StageTable& entry) {
  entry.on(Enter, [](Pve& pve) {
    addOverlay(pve, kLava);
    pve.AddEnemyPreview(kBossType, 1);
    createBoss(pve, kBossType, kBoss, {320, 960});
  });
  onLoaded(entry, kBoss, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    armLines(pve, kBoss, kSealLines);
    armLastHealth(pve, kBoss);
  });
}

void defineSeal(StageTable& fight, StepName windUp, StepName cast, const Slots& slots) {
  fight.on(windUp, [cast](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.PlayCustomAction(kBoss, "skill");
    pve.PlaySound(kGreatSkillSound);
    pve.RegEventDelayCustom(0.8, cast);
  });
  fight.on(cast, [slots](Pve& pve) {
    castAtBoss(pve, kBoss, kSpeedUpSpell.skill);
    sealWithEffect(pve, slots, 5, kOtherSealEffect);
    pve.ResumeWalk(kBoss);
  });
}

void defineFirstLife(StageTable& fight) {
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    release(pve, kBoss, 1);
  });

  defineLineSteps(fight, kSealLines);
  defineSeal(fight, kHighSeal, kHighSealHit, {1, 2});
  defineSeal(fight, kMiddleSeal, kMiddleSealHit, {1, 2});
  defineSeal(fight, kLowSeal, kLowSealHit, {1, 3, 4});

  defineLastHealthSlowDown(fight, kBoss, Roar::BeforeAction);

  fight.on(EnemyDie, [](Pve& pve) {
    pve.RegEventEnemyReborn(kBoss);
    pve.PauseWalk(kBoss);
  });
  fight.on(EnemyReborn, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    pve.ChangeState(State_Begin_01);
  });
}

// The heights that he has yet to reach seal nothing now, and nothing answers his second death.
void defineSecondLife(StageTable& reborn) {
  reborn.on(Enter, [](Pve& pve) { pve.RegEventDelayCustom(0.1, kRipple); });
  reborn.on(kRipple, [](Pve& pve) {
    ripple(pve);
    pve.RegEventDelayCustom(kRippleSeconds, kShowRanges);
    pve.setCanShowTowerAttRange(false);
    pve.RegEventEnemyDie(kBoss);
  });
  reborn.on(kShowRanges, [](Pve& pve) { pve.setCanShowTowerAttRange(true); });
}

void define(StageScript& script) {
  defineEntry(script.table(init_script));
  defineConstruction(script, Construction::Empty);
  defineFirstLife(script.table(State_Begin));
  defineSecondLife(script.table(State_Begin_01));
}

}  // namespace

void addHeightSealers(StageRegistry& registry) {
  for (const Name id : kStages) registry.add("height-sealer", id, define);
}

}  // namespace battlescript::stage
