#include <iterator>

#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/auras.hpp"
#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/steps.hpp"
#include "battlescript/stage/kit/wrap_up.hpp"

namespace battlescript::stage {
namespace {

// A boss who follows the fifth batch and stops three times on his way down: to hasten his army, to drop fifteen
// soldiers and feed on them, and to ask for more. His death ends each of these at its next step, but for the drops.

constexpr Name kBoss = "boss1";
constexpr int kBossType = 200010599;
constexpr int kDroppedSoldier = 200010598;
constexpr double kDrainRadius = 80;

// The steps of his timetable, in its order. His stop at 600 begins and ends under the steps of the stand inside the
// auras (`kAuraStand`, `kAuraStandEnd`), but seals and drops fifteen soldiers before his auras rise; his stop at
// `kAuraLine` is his own.
constexpr StepName kEntrance{"Delay_1"};
constexpr StepName kWalkIn{"Delay_2"};
constexpr StepName kHasteStop{"bossJiaSu"};  // at 750
constexpr StepName kHasteMid{"bossJiaSuMid"};
constexpr StepName kHasteEnd{"bossJiaSuEnd"};
constexpr StepName kFeastSeal{"Delay_501"};
constexpr StepName kFeastAuras{"bossXiXingBegin"};
constexpr StepName kFeastBurst{"bossXiXingMid"};
constexpr StepName kEncore{"bossEncore"};  // at `kAuraLine`
constexpr StepName kEncoreMid{"bossEncoreMid"};
constexpr StepName kEncoreEnd{"bossEncoreEnd"};

constexpr LineSteps kStops{
    {.y = 750, .step = kHasteStop},
    {.y = 600, .step = kAuraStand},
    {.y = kAuraLine, .step = kEncore},
};

/// Where a soldier lands, seen from the boss, and the path that he takes.
struct Drop {
  Point offset;
  double path = 0;
};

using Drops = ShortList<Drop, 2>;
constexpr Drops kOneInTheMiddle{{{0, 510}, 2.1}};
constexpr Drops kTwoAtTheSides{{{-30, 510}, 4.1}, {{25, 510}, 5.1}};

struct DropStep {
  StepName name;
  Drops drops;
  double wait;  ///< until the next row's step, and after the last until `kFeastAuras`
};

// clang-format off
constexpr DropStep kDropSteps[] = {
    // step                     drops            wait
    {StepName{"Delay_BossAddEnemy1"},  kOneInTheMiddle, 0.33},
    {StepName{"Delay_BossAddEnemy2"},  kTwoAtTheSides,  0.67},
    {StepName{"Delay_BossAddEnemy3"},  kOneInTheMiddle, 0.33},
    {StepName{"Delay_BossAddEnemy4"},  kTwoAtTheSides,  0.67},
    {StepName{"Delay_BossAddEnemy5"},  kOneInTheMiddle, 0.33},
    {StepName{"Delay_BossAddEnemy6"},  kTwoAtTheSides,  0.67},
    {StepName{"Delay_BossAddEnemy7"},  kOneInTheMiddle, 0.33},
    {StepName{"Delay_BossAddEnemy8"},  kTwoAtTheSides,  0.67},
    {StepName{"Delay_BossAddEnemy9"},  kOneInTheMiddle, 0.33},
    {StepName{"Delay_BossAddEnemy10"}, kTwoAtTheSides,  0},
};
// clang-format on

void shout(Pve& pve, Name text) { pve.Shout(kBoss, text, 35, -48); }

void playThenIdle(Pve& pve, Name animation) {
  pve.EnemySetAnimation(kBoss, animation, false);
  pve.EnemyAddAnimation(kBoss, "idle_8", true);
}

void walkOn(Pve& pve) { pve.ResumeWalk(kBoss); }

void defineEntrance(StageTable& fight) {
  defineBatchSteps(fight, {{.batch = 5, .seconds = 6, .step = kBossComeOn}});
  defineEntranceBanner(fight, kEntrance);
  // His entrance does not ask whether he lives: he cannot be hurt before it.
  fight.on(kEntrance, [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "quantao");
    pve.RegEventDelayCustom(2.3, kWalkIn);
  });
  fight.on(kWalkIn, [](Pve& pve) { release(pve, kBoss, 2); });
}

void defineHaste(StageTable& fight) {
  whileAlive(fight, kBoss, kHasteStop, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    shout(pve, "宫中美食    皆犒与三军");
    playThenIdle(pve, "skillb");
    pve.PlaySound(kHasteSound);
    castAtBoss(pve, kBoss, kHaste3024);
    pve.RegEventDelayCustom(1.5, kHasteMid);
  });
  whileAlive(fight, kBoss, kHasteMid, [](Pve& pve) { pve.RegEventDelayCustom(1, kHasteEnd); });
  whileAlive(fight, kBoss, kHasteEnd, walkOn);
}

void defineFeast(StageTable& fight) {
  whileAlive(fight, kBoss, kAuraStand, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    playThenIdle(pve, "skilla");
    pve.PlaySound(kCastSound);
    pve.RegEventDelayCustom(2, kFeastSeal);
  });
  whileAlive(fight, kBoss, kFeastSeal, [](Pve& pve) {
    pve.PlaySound(kSealSound);
    seal(pve, {1, 2, 3, 4, 5, 6}, 18);
    pve.RegEventDelayCustom(0, kDropSteps[0].name);
  });
  // Unguarded, as it is meant to be: if he has fallen, the soldiers land above where he died.
  for (const DropStep& step : kDropSteps) {
    fight.on(step.name, [&step](Pve& pve) {
      const Point point = pve.getEnemyPos(kBoss);
      for (const auto& [offset, path] : step.drops) {
        const Point landing = point + offset;
        pve.FlyBallAddEnemyToPath(kFireBallLayout, landing, landing, 230, "", kDroppedSoldier, path, -1);
      }
      const bool last = &step == &kDropSteps[std::size(kDropSteps) - 1];
      pve.RegEventDelayCustom(step.wait, last ? kFeastAuras : (&step)[1].name);
    });
  }
  whileAlive(fight, kBoss, kFeastAuras, [](Pve& pve) {
    shout(pve, "顺我者昌    逆我者亡");
    playThenIdle(pve, "skille");
    raiseAuras(pve, kBoss, kDrainRadius, 10);
    pve.RegEventDelayCustom(10, kFeastBurst);
  });
  whileAlive(fight, kBoss, kFeastBurst, [](Pve& pve) {
    burstAura(pve, kBoss);
    shout(pve, "不愧是      我的好部下");
    pve.RegEventDelayCustom(2, kAuraStandEnd);
  });
  whileAlive(fight, kBoss, kAuraStandEnd, walkOn);
}

void defineEncore(StageTable& fight) {
  whileAlive(fight, kBoss, kEncore, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    shout(pve, "我还要更多  更多！！");
    pve.EnemySetAnimation(kBoss, "skille", false);
    pve.EnemyAddAnimation(kBoss, "idle_8", false);  // just once this time, as it is meant to be
    raiseAuras(pve, kBoss, kDrainRadius, 4);
    pve.RegEventDelayCustom(4, kEncoreMid);
  });
  whileAlive(fight, kBoss, kEncoreMid, [](Pve& pve) {
    shout(pve, "为何不来助我");
    pve.RegEventDelayCustom(2, kEncoreEnd);
  });
  whileAlive(fight, kBoss, kEncoreEnd, walkOn);
}

void define(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    addOverlay(pve, kMarsh);
    pve.AddIndestructibleEnemy(kBossType, kBoss, 320, 980);
    pve.AddEnemyPreview(kBossType, 1);
    pve.PlayCustomAction(kBoss, "idle", 0);
    armLines(pve, kBoss, kStops);
  });

  defineConstruction(script, Construction::Empty);

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    pve.PauseWalk(kBoss);
  });
  defineEntrance(fight);
  defineLineSteps(fight, kStops);
  defineHaste(fight);
  defineFeast(fight);
  defineEncore(fight);
  defineWrapUp(fight, WrapUp::ClearField);
}

}  // namespace

void addAuraBossWithDrops(StageRegistry& registry) { registry.add("aura-boss-with-drops", "d2f96034", define); }

}  // namespace battlescript::stage
