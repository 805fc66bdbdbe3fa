#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/kit/steps.hpp"

namespace battlescript::stage {
namespace {

// Shouting walkers who are on the map from the start. Each sets off with the fight and stops after 2 s, before his
// banner has shown. Nothing answers their death.

// The steps of a timetable, by their place in it. The first is shared; what the others do is each boss's own.
constexpr StepName kFirstStop{"Delay_1"};
constexpr StepName kStep2{"Delay_2"};
constexpr StepName kStep3{"Delay_3"};
constexpr StepName kStep4{"Delay_4"};
constexpr StepName kStep5{"Delay_5"};
constexpr StepName kStep6{"Delay_6"};
constexpr StepName kStep7{"Delay_7"};

struct Opening {
  Name boss;
  double bannerAt;
  int bannerLayer = kBannerLayer;
  double standsFor;  ///< from his first stop to `kStep2`
};

StageTable& defineFight(StageScript& script, const Opening& opening) {
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [opening](Pve& pve) {
    pve.MoveEnemyByPath(opening.boss, 2);
    armTimedBanner(pve, opening.bannerAt);
    pve.RegEventDelayCustom(2, kFirstStop);
  });
  defineTimedBanner(fight, opening.bannerLayer);
  fight.on(kFirstStop, [opening](Pve& pve) {
    pve.PauseWalk(opening.boss);
    pve.RegEventDelayCustom(opening.standsFor, kStep2);
  });
  return fight;
}

// At the lake. He cannot be hurt before his last step, so no step asks whether he lives.

constexpr Name kLakeBoss = "ds";

struct LakeStage {
  Name id;
  bool catapults = false;
};

constexpr LakeStage kLakeStages[] = {{.id = "18fbc805"}, {.id = "01f95773", .catapults = true}};

void defineLake(StageScript& script, const LakeStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addOverlay(pve, kLake);
    pve.AddIndestructibleEnemy(230414, kLakeBoss, 320, 960);
    if (stage.catapults) addCatapults(pve, kOpenPair, 1000);
  });

  StageTable& fight = defineFight(script, {.boss = kLakeBoss, .bannerAt = 8, .bannerLayer = 10000, .standsFor = 1});
  fight.on(kStep2, [](Pve& pve) {
    shoutAtBoss(pve, kLakeBoss, {"术士部队出发！", {0, 30}});
    pve.RegEventDelayCustom(15, kStep3);
  });
  fight.on(kStep3, [](Pve& pve) {
    pve.ResumeWalk(kLakeBoss);
    pve.RegEventDelayCustom(6, kStep4);
  });
  fight.on(kStep4, [](Pve& pve) {
    pve.PauseWalk(kLakeBoss);
    pve.RegEventDelayCustom(1, kStep5);
  });
  fight.on(kStep5, [](Pve& pve) {
    shoutAtBoss(pve, kLakeBoss, {"法术休想打败我！", {0, 30}});
    pve.RegEventDelayCustom(2, kStep6);
  });
  fight.on(kStep6, [](Pve& pve) {
    pve.ResumeWalk(kLakeBoss);
    pve.MakeDestructible(kLakeBoss);
  });
}

// At the rapids. He shouts first on the move, and can be hurt from 53 s on. Only his shouts ask whether he lives, as
// it is meant to be.

constexpr Name kRapidsBoss = "msds";

struct RapidsStage {
  Name id;
  int npcId;
  Overlay water;
  bool previewed = false;
};

constexpr RapidsStage kRapidsStages[] = {
    {.id = "7129724e", .npcId = 220614, .water = kRapids.onLayer(180), .previewed = true},
    {.id = "7c48691a", .npcId = 1320614, .water = kRapids},
};

void defineRapids(StageScript& script, const RapidsStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addOverlay(pve, stage.water);
    pve.AddIndestructibleEnemy(stage.npcId, kRapidsBoss, 155, 1200);
    if (stage.previewed) pve.AddEnemyPreview(stage.npcId, 1);
    addRollingLog(pve, kUpperRapidsLog, 300);
    addRollingLog(pve, kLowerRapidsLog, 300);
    buildRapidsTower(pve);
  });

  StageTable& fight = defineFight(script, {.boss = kRapidsBoss, .bannerAt = 38, .standsFor = 35});
  fight.on(kStep2, [](Pve& pve) {
    pve.ResumeWalk(kRapidsBoss);
    pve.RegEventDelayCustom(15, kStep3);
  });
  whileAlive(fight, kRapidsBoss, kStep3, [](Pve& pve) {
    shoutAtBoss(pve, kRapidsBoss, {"传我军令，趁虚而入！"});
    pve.RegEventDelayCustom(1, kStep4);
  });
  fight.on(kStep4, [](Pve& pve) {
    pve.ResumeWalk(kRapidsBoss);
    pve.MakeDestructible(kRapidsBoss);
    pve.RegEventDelayCustom(15, kStep5);
  });
  fight.on(kStep5, [](Pve& pve) {
    pve.PauseWalk(kRapidsBoss);
    pve.RegEventDelayCustom(1, kStep6);
  });
  whileAlive(fight, kRapidsBoss, kStep6, [](Pve& pve) {
    shoutAtBoss(pve, kRapidsBoss, {"就是现在！"});
    pve.RegEventDelayCustom(2, kStep7);
  });
  fight.on(kStep7, [](Pve& pve) { pve.ResumeWalk(kRapidsBoss); });
}

}  // namespace

void addWatersideWalkers(StageRegistry& registry) {
  constexpr Name kFamily = "waterside-walker";
  registry.add(kFamily, kLakeStages, defineLake);
  registry.add(kFamily, kRapidsStages, defineRapids);
}

}  // namespace battlescript::stage
