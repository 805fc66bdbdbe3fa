#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/kit/signs.hpp"

namespace battlescript::stage {
namespace {

// Shouting walkers who are on the map from the start. Each sets off with the fight and stops after 2 s, before his
// banner has shown. Nothing answers their death.

struct Opening {
  Name boss;
  double bannerAt;
  int bannerLayer = kBannerLayer;
  double standsFor;  ///< from his first stop to "Delay_2"
};

StageTable& defineFight(StageScript& script, const Opening& opening) {
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [opening](Pve& pve) {
    pve.MoveEnemyByPath(opening.boss, 2);
    armTimedBanner(pve, opening.bannerAt);
    pve.RegEventDelayCustom(2, "Delay_1");
  });
  defineTimedBanner(fight, opening.bannerLayer);
  fight.on("Delay_1", [opening](Pve& pve) {
    pve.PauseWalk(opening.boss);
    pve.RegEventDelayCustom(opening.standsFor, "Delay_2");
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
  fight.on("Delay_2", [](Pve& pve) {
    shoutAtBoss(pve, kLakeBoss, {"术士部队出发！", {0, 30}});
    pve.RegEventDelayCustom(15, "Delay_3");
  });
  fight.on("Delay_3", [](Pve& pve) {
    pve.ResumeWalk(kLakeBoss);
    pve.RegEventDelayCustom(6, "Delay_4");
  });
  fight.on("Delay_4", [](Pve& pve) {
    pve.PauseWalk(kLakeBoss);
    pve.RegEventDelayCustom(1, "Delay_5");
  });
  fight.on("Delay_5", [](Pve& pve) {
    shoutAtBoss(pve, kLakeBoss, {"法术休想打败我！", {0, 30}});
    pve.RegEventDelayCustom(2, "Delay_6");
  });
  fight.on("Delay_6", [](Pve& pve) {
    pve.ResumeWalk(kLakeBoss);
    pve.MakeDestructible(kLakeBoss);
  });
}

// At the rapids. He shouts first on the move, and can be hurt from 53 s on.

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
  fight.on("Delay_2", [](Pve& pve) {
    pve.ResumeWalk(kRapidsBoss);
    pve.RegEventDelayCustom(15, "Delay_3");
  });
  whileAlive(fight, kRapidsBoss, "Delay_3", [](Pve& pve) {
    shoutAtBoss(pve, kRapidsBoss, {"传我军令，趁虚而入！"});
    pve.RegEventDelayCustom(1, "Delay_4");
  });
  fight.on("Delay_4", [](Pve& pve) {
    pve.ResumeWalk(kRapidsBoss);
    pve.MakeDestructible(kRapidsBoss);
    pve.RegEventDelayCustom(15, "Delay_5");
  });
  fight.on("Delay_5", [](Pve& pve) {
    pve.PauseWalk(kRapidsBoss);
    pve.RegEventDelayCustom(1, "Delay_6");
  });
  whileAlive(fight, kRapidsBoss, "Delay_6", [](Pve& pve) {
    shoutAtBoss(pve, kRapidsBoss, {"就是现在！"});
    pve.RegEventDelayCustom(2, "Delay_7");
  });
  fight.on("Delay_7", [](Pve& pve) { pve.ResumeWalk(kRapidsBoss); });
}

}  // namespace

void addWatersideWalkers(StageRegistry& registry) {
  constexpr Name kFamily = "waterside-walker";
  registry.add(kFamily, kLakeStages, defineLake);
  registry.add(kFamily, kRapidsStages, defineRapids);
}

}  // namespace battlescript::stage
