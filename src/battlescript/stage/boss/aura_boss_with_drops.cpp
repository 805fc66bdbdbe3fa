#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/auras.hpp"
#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/signs.hpp"

namespace battlescript::stage {
namespace {

// A boss who follows the fifth batch and stops three times on his way down: to hasten his army, to drop fifteen
// soldiers and feed on them, and to ask for more. His death ends each of these at its next step, but for the drops.

constexpr Name kBoss = "boss1";
constexpr int kBossType = 200010599;
constexpr int kDroppedSoldier = 200010598;
constexpr double kDrainRadius = 80;

constexpr LineSteps kStops{
    {.y = 750, .step = "bossJiaSu"},
    {.y = 600, .step = "bossXiXing"},
    {.y = kAuraLine, .step = "bossEncore"},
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
  Name name;
  Drops drops;
  double wait;
  Name next;
};

// clang-format off
constexpr DropStep kDropSteps[] = {
    // step                  drops            wait  next step
    {"Delay_BossAddEnemy1",  kOneInTheMiddle, 0.33, "Delay_BossAddEnemy2"},
    {"Delay_BossAddEnemy2",  kTwoAtTheSides,  0.67, "Delay_BossAddEnemy3"},
    {"Delay_BossAddEnemy3",  kOneInTheMiddle, 0.33, "Delay_BossAddEnemy4"},
    {"Delay_BossAddEnemy4",  kTwoAtTheSides,  0.67, "Delay_BossAddEnemy5"},
    {"Delay_BossAddEnemy5",  kOneInTheMiddle, 0.33, "Delay_BossAddEnemy6"},
    {"Delay_BossAddEnemy6",  kTwoAtTheSides,  0.67, "Delay_BossAddEnemy7"},
    {"Delay_BossAddEnemy7",  kOneInTheMiddle, 0.33, "Delay_BossAddEnemy8"},
    {"Delay_BossAddEnemy8",  kTwoAtTheSides,  0.67, "Delay_BossAddEnemy9"},
    {"Delay_BossAddEnemy9",  kOneInTheMiddle, 0.33, "Delay_BossAddEnemy10"},
    {"Delay_BossAddEnemy10", kTwoAtTheSides,  0,    "bossXiXingBegin"},
};
// clang-format on

void shout(Pve& pve, Name text) { pve.Shout(kBoss, text, 35, -48); }

void playThenIdle(Pve& pve, Name animation) {
  pve.EnemySetAnimation(kBoss, animation, false);
  pve.EnemyAddAnimation(kBoss, "idle_8", true);
}

void walkOn(Pve& pve) { pve.ResumeWalk(kBoss); }

void defineEntrance(StageTable& fight) {
  defineBatchSteps(fight, {{.batch = 5, .seconds = 6, .step = "BossComeOn"}});
  defineEntranceBanner(fight, "Delay_1");
  fight.on("Delay_1", [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "quantao");
    pve.RegEventDelayCustom(2.3, "Delay_2");
  });
  fight.on("Delay_2", [](Pve& pve) { release(pve, kBoss, 2); });
}

void defineHaste(StageTable& fight) {
  whileAlive(fight, kBoss, "bossJiaSu", [](Pve& pve) {
    pve.PauseWalk(kBoss);
    shout(pve, "宫中美食    皆犒与三军");
    playThenIdle(pve, "skillb");
    pve.PlaySound(kHasteSound);
    castAtBoss(pve, kBoss, kHaste3024);
    pve.RegEventDelayCustom(1.5, "bossJiaSuMid");
  });
  whileAlive(fight, kBoss, "bossJiaSuMid", [](Pve& pve) { pve.RegEventDelayCustom(1, "bossJiaSuEnd"); });
  whileAlive(fight, kBoss, "bossJiaSuEnd", walkOn);
}

void defineFeast(StageTable& fight) {
  whileAlive(fight, kBoss, "bossXiXing", [](Pve& pve) {
    pve.PauseWalk(kBoss);
    playThenIdle(pve, "skilla");
    pve.PlaySound(kCastSound);
    pve.RegEventDelayCustom(2, "Delay_501");
  });
  whileAlive(fight, kBoss, "Delay_501", [](Pve& pve) {
    pve.PlaySound(kSealSound);
    seal(pve, {1, 2, 3, 4, 5, 6}, 18);
    pve.RegEventDelayCustom(0, "Delay_BossAddEnemy1");
  });
  // Unguarded, as it is meant to be: if he has fallen, the soldiers land above where he died.
  for (const DropStep& step : kDropSteps) {
    fight.on(step.name, [&step](Pve& pve) {
      const Point point = pve.getEnemyPos(kBoss);
      for (const auto& [offset, path] : step.drops) {
        const Point landing = point + offset;
        pve.FlyBallAddEnemyToPath(kFireBallLayout, landing, landing, 230, "", kDroppedSoldier, path, -1);
      }
      pve.RegEventDelayCustom(step.wait, step.next);
    });
  }
  whileAlive(fight, kBoss, "bossXiXingBegin", [](Pve& pve) {
    shout(pve, "顺我者昌    逆我者亡");
    playThenIdle(pve, "skille");
    raiseAuras(pve, kBoss, kDrainRadius, 10);
    pve.RegEventDelayCustom(10, "bossXiXingMid");
  });
  whileAlive(fight, kBoss, "bossXiXingMid", [](Pve& pve) {
    burstAura(pve, kBoss);
    shout(pve, "不愧是      我的好部下");
    pve.RegEventDelayCustom(2, "bossXiXingEnd");
  });
  whileAlive(fight, kBoss, "bossXiXingEnd", walkOn);
}

void defineEncore(StageTable& fight) {
  whileAlive(fight, kBoss, "bossEncore", [](Pve& pve) {
    pve.PauseWalk(kBoss);
    shout(pve, "我还要更多  更多！！");
    pve.EnemySetAnimation(kBoss, "skille", false);
    pve.EnemyAddAnimation(kBoss, "idle_8", false);  // just once this time, as it is meant to be
    raiseAuras(pve, kBoss, kDrainRadius, 4);
    pve.RegEventDelayCustom(4, "bossEncoreMid");
  });
  whileAlive(fight, kBoss, "bossEncoreMid", [](Pve& pve) {
    shout(pve, "为何不来助我");
    pve.RegEventDelayCustom(2, "bossEncoreEnd");
  });
  whileAlive(fight, kBoss, "bossEncoreEnd", walkOn);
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
