#include <optional>

#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/second_life.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/steps.hpp"
#include "battlescript/stage/kit/wrap_up.hpp"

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

// The first form: his leap, his charge and his haste, and his walk.
constexpr StepName kFirstWalksIn{"In"};
constexpr StepName kFirstWalksOn{"boss1Remove"};
constexpr StepName kHasteLoop{"charge1"};
// The swap: a seal as the first form falls, and once he is back his leap out as the second leaps in.
constexpr StepName kFirstDeathSeal{"bossbianshen"};
constexpr StepName kSwap{"backjump1"};
constexpr StepName kSwapDone{"backjump2"};
// The second form: his walk, his stops to seal at his Y lines, and his last skill.
constexpr StepName kSecondWalksIn{"ReIn"};
constexpr StepName kSecondWalksOn{"boss2Remove"};
constexpr StepName kSeal{"fengyin1"};
constexpr StepName kLastSeal{"fengyin2"};
constexpr StepName kLastSkillLoop{"charge2"};

constexpr LineSteps kSealLines{{850, kSeal}, {725, kSeal}, {600, kSeal}, {475, kLastSeal}};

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
  defineBatchSteps(fight, {{.batch = 3, .seconds = 2, .step = kBossComeOn}});
  defineLeapingEntrance(fight, kFirstForm, kLanding, kFirstWalksIn);
  fight.on(kChargeStep, [](Pve& pve) {
    pve.PlayCustomAction(kFirstForm, "charge");
    pve.Shout(kFirstForm, "三军将士    随我冲锋！", 0, -80);
    pve.PlaySound(kHasteSound);
    castAtBoss(pve, kFirstForm, kChargeSkill);
    pve.RegEventDelayCustom(0.4, kHasteLoop);
  });
  // For the rest of the fight: after the swap the haste lands far above the map.
  fight.on(kHasteLoop, [](Pve& pve) {
    castAtBoss(pve, kFirstForm, kHaste3024);
    pve.RegEventDelayCustom(1, kHasteLoop);
  });
  fight.on(kFirstWalksIn, [](Pve& pve) {
    sendDownPath(pve, kFirstForm, kPath);
    pve.RegEventDelayCustom(0, kFirstWalksOn);
  });
  fight.on(kFirstWalksOn, [](Pve& pve) { pve.ResumeWalk(kFirstForm); });
  defineLastHealthSlowDown(fight, kFirstForm, Roar::AfterAction);
}

void defineSwap(StageTable& fallen) {
  fallen.on(kFirstDeathSeal, [](Pve& pve) { sealWithEffect(pve, kFirstFiveSlots, 3); });
  fallen.on(EnemyReborn, [](Pve& pve) {
    pve.Shout(kFirstForm, "我岂会倒下!", 0, 0);
    pve.PauseWalk(kFirstForm);
    pve.PlayCustomAction(kFirstForm, "talk");
    pve.PlayCustomAction(kFirstForm, "transformation2");
    showRebirth(pve);
    pve.RegEventDelayCustom(2, kSwap);
  });
  fallen.on(kSwap, [](Pve& pve) {
    pve.MoveSpineTo(kFirstForm, 320, 1500, kSwapSeconds);
    pve.MoveSpineTo(kSecondForm, kLanding.x, kLanding.y, kSwapSeconds);
    pve.RegEventDelayCustom(kSwapSeconds, kSwapDone);
  });
  fallen.on(kSwapDone, [](Pve& pve) {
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
  defineBatchSteps(swapped, {{.batch = 5, .seconds = 8, .step = kSecondWalksIn}});
  swapped.on(kSecondWalksIn, [](Pve& pve) {
    sendDownPath(pve, kSecondForm, kPath);
    pve.PlayCustomAction(kSecondForm, "talk");
    pve.Shout(kSecondForm, "谁能挡我！", 0, -80);
    pve.RegEventDelayCustom(1.8, kSecondWalksOn);
  });
  swapped.on(kSecondWalksOn, [](Pve& pve) { pve.ResumeWalk(kSecondForm); });

  defineLineSteps(swapped, kSealLines);
  swapped.on(kSeal, [](Pve& pve) {
    stopAndSeal(pve, 2);
    pve.RegEventDelayCustom(1, kSecondWalksOn);
  });
  swapped.on(kLastSeal, [](Pve& pve) {
    stopAndSeal(pve, 4);
    pve.Shout(kSecondForm, "到此为止了!", 0, 0);
    pve.RegEventDelayCustom(4, kSecondWalksOn);
    pve.RegEventDelayCustom(4.1, kLastSkillLoop);
  });
  swapped.on(kLastSkillLoop, [](Pve& pve) {
    castAtBoss(pve, kSecondForm, kLastSkill);
    pve.RegEventDelayCustom(2, kLastSkillLoop);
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
  defineSwap(defineFirstDeath(script, kFirstForm, 10, kFirstDeathSeal));
  defineSecondForm(script.table(State_Begin_02));
}

}  // namespace

void addTwoFormBosses(StageRegistry& registry) { registry.add("two-form-boss", kStages, define); }

}  // namespace battlescript::stage
