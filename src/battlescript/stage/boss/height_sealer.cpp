#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/second_life.hpp"

namespace battlescript::stage {
namespace {

// A boss who stops at three heights to seal towers, and comes back from his first death under a long ripple.
// No step asks whether he lives: a seal that he has begun lands even if he falls meanwhile.

constexpr Name kStages[] = {"3906b3df", "59d381a4", "ca9e110f"};

constexpr Name kBoss = "boss1";
constexpr int kBossType = 359991;

// In the order in which they are armed. He meets them from the last to the first.
constexpr LineSteps kSealLines{{400, "delay_freezeTower3"}, {600, "delay_freezeTower2"}, {800, "delay_freezeTower1"}};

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

void defineSeal(StageTable& fight, Name windUp, Name cast, const Slots& slots) {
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
  defineSeal(fight, "delay_freezeTower1", "delay_rwalk1", {1, 2});
  defineSeal(fight, "delay_freezeTower2", "delay_rwalk2", {1, 2});
  defineSeal(fight, "delay_freezeTower3", "delay_rwalk3", {1, 3, 4});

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
  reborn.on(Enter, [](Pve& pve) { pve.RegEventDelayCustom(0.1, "Delay_1"); });
  reborn.on("Delay_1", [](Pve& pve) {
    ripple(pve);
    pve.RegEventDelayCustom(kRippleSeconds, "ShowTowerAttRange");
    pve.setCanShowTowerAttRange(false);
    pve.RegEventEnemyDie(kBoss);
  });
  reborn.on("ShowTowerAttRange", [](Pve& pve) { pve.setCanShowTowerAttRange(true); });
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
