#include <optional>

#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/second_life.hpp"

namespace battlescript::stage {
namespace {

// A boss in two forms, each an enemy of its own. The first leaps in after the third batch; once he has died and come
// back, he leaps out and the second takes his place, to walk after the fifth batch.
// It is meant that no step asks whether a form lives.

constexpr Name kFirstForm = "boss1";
constexpr Name kSecondForm = "boss2";
constexpr int kPath = 3;
constexpr Point kOutOfSight{320, 2000};
constexpr Point kLanding{320, 950};
constexpr double kSwapSeconds = 0.4;

constexpr int kChargeSkill = 3027;
constexpr int kLastSkill = 3011;

constexpr LineSteps kSealLines{{850, "fengyin1"}, {725, "fengyin1"}, {600, "fengyin1"}, {475, "fengyin2"}};

struct TwoFormStage {
  Name id;
  int firstType;
  int secondType;
  std::optional<Overlay> scenery;
};

// clang-format off
constexpr TwoFormStage kStages[] = {
    // id        first form second form scenery
    {"892bf10e", 200059998, 200059999,  kLava},
    {"b200a872", 200110514, 200110515,  std::nullopt},
};
// clang-format on

void defineFirstForm(StageTable& fight) {
  fight.on(Enter, [](Pve& pve) {
    pve.PauseWalk(kFirstForm);
    pve.PauseWalk(kSecondForm);
    pve.RegEventEnemyDie(kFirstForm);
    armLastHealth(pve, kFirstForm);
  });
  defineBatchSteps(fight, {{.batch = 3, .seconds = 2, .step = "BossComeOn"}});
  defineLeapingEntrance(fight, kFirstForm, kLanding, "In");
  fight.on("charge", [](Pve& pve) {
    pve.PlayCustomAction(kFirstForm, "charge");
    pve.Shout(kFirstForm, "三军将士    随我冲锋！", 0, -80);
    pve.PlaySound(kHasteSound);
    castAtBoss(pve, kFirstForm, kChargeSkill);
    pve.RegEventDelayCustom(0.4, "charge1");
  });
  // For the rest of the fight: after the swap the haste lands far above the map.
  fight.on("charge1", [](Pve& pve) {
    castAtBoss(pve, kFirstForm, kHaste3024);
    pve.RegEventDelayCustom(1, "charge1");
  });
  fight.on("In", [](Pve& pve) {
    sendDownPath(pve, kFirstForm, kPath);
    pve.RegEventDelayCustom(0, "boss1Remove");
  });
  fight.on("boss1Remove", [](Pve& pve) { pve.ResumeWalk(kFirstForm); });
  defineLastHealthSlowDown(fight, kFirstForm, Roar::AfterAction);
}

void defineSwap(StageTable& fallen) {
  fallen.on("bossbianshen", [](Pve& pve) { sealWithEffect(pve, kFirstFiveSlots, 3); });
  fallen.on(EnemyReborn, [](Pve& pve) {
    pve.Shout(kFirstForm, "我岂会倒下!", 0, 0);
    pve.PauseWalk(kFirstForm);
    pve.PlayCustomAction(kFirstForm, "talk");
    pve.PlayCustomAction(kFirstForm, "transformation2");
    showRebirth(pve);
    pve.RegEventDelayCustom(2, "backjump1");
  });
  fallen.on("backjump1", [](Pve& pve) {
    pve.MoveSpineTo(kFirstForm, 320, 1500, kSwapSeconds);
    pve.MoveSpineTo(kSecondForm, kLanding.x, kLanding.y, kSwapSeconds);
    pve.RegEventDelayCustom(kSwapSeconds, "backjump2");
  });
  fallen.on("backjump2", [](Pve& pve) {
    pve.PauseWalk(kFirstForm);
    pve.MoveSpineTo(kFirstForm, 320, 5000, kSwapSeconds);
    pve.EnemyAddAnimation(kSecondForm, "idle", true);
    pve.ChangeState(State_Begin_02);
  });
}

void stopAndSeal(Pve& pve, double seconds) {
  pve.PauseWalk(kSecondForm);
  pve.PlayCustomAction(kSecondForm, "transformation2");
  sealWithEffect(pve, kFirstFiveSlots, seconds);
  pve.PlaySound(kGreatSkillSound);
}

void defineSecondForm(StageTable& swapped) {
  swapped.on(Enter, [](Pve& pve) {
    pve.RegEventEnemyDie(kSecondForm);
    armLines(pve, kSecondForm, kSealLines);
  });
  // A fifth batch that started before the swap is not made up for: he then stands where he landed.
  defineBatchSteps(swapped, {{.batch = 5, .seconds = 8, .step = "ReIn"}});
  swapped.on("ReIn", [](Pve& pve) {
    sendDownPath(pve, kSecondForm, kPath);
    pve.PlayCustomAction(kSecondForm, "talk");
    pve.Shout(kSecondForm, "谁能挡我！", 0, -80);
    pve.RegEventDelayCustom(1.8, "boss2Remove");
  });
  swapped.on("boss2Remove", [](Pve& pve) { pve.ResumeWalk(kSecondForm); });

  defineLineSteps(swapped, kSealLines);
  swapped.on("fengyin1", [](Pve& pve) {
    stopAndSeal(pve, 2);
    pve.RegEventDelayCustom(1, "boss2Remove");
  });
  swapped.on("fengyin2", [](Pve& pve) {
    stopAndSeal(pve, 4);
    pve.Shout(kSecondForm, "到此为止了!", 0, 0);
    pve.RegEventDelayCustom(4, "boss2Remove");
    pve.RegEventDelayCustom(4.1, "charge2");
  });
  swapped.on("charge2", [](Pve& pve) {
    castAtBoss(pve, kSecondForm, kLastSkill);
    pve.RegEventDelayCustom(2, "charge2");
  });
  defineWrapUp(swapped, WrapUp::ClearLater);
}

void define(StageScript& script, const TwoFormStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    if (stage.scenery) addOverlay(pve, *stage.scenery);
    pve.AddIndestructibleEnemy(stage.firstType, kFirstForm, kOutOfSight.x, kOutOfSight.y);
    pve.AddIndestructibleEnemy(stage.secondType, kSecondForm, kOutOfSight.x, kOutOfSight.y);
    pve.AddEnemyPreview(stage.firstType, 1);
    pve.PlayCustomAction(kFirstForm, "idle");
  });
  defineConstruction(script, Construction::Empty);
  defineFirstForm(script.table(State_Begin));
  defineSwap(defineFirstDeath(script, kFirstForm, 10, "bossbianshen"));
  defineSecondForm(script.table(State_Begin_02));
}

}  // namespace

void addTwoFormBosses(StageRegistry& registry) { registry.add("two-form-boss", kStages, define); }

}  // namespace battlescript::stage
