#include <optional>

#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/steps.hpp"

namespace battlescript::stage {
namespace {

// Bosses who only walk and shout. Each comes onto the map after the banner, stops once or twice for a shout, and can
// be hurt once his first stop is over. A stop that finds him dead ends his timetable; the steps that walk him on do not
// ask, as they are meant not to, and nothing else answers his death.

constexpr Name kBoss = "boss";
constexpr Name kGeneral = "dj";

// The steps of a timetable, in its order. The bridge general stands before he shouts, and so has one more.
constexpr StepName kCreate{"Delay_1"};
constexpr StepName kFirstStop{"Delay_2"};
constexpr StepName kFirstWalkOn{"Delay_3"};
constexpr StepName kSecondStop{"Delay_4"};
constexpr StepName kAfterSecondStop{"Delay_5"};
constexpr StepName kLastWalkOn{"Delay_6"};

struct Walker {
  Name id;
  int npcId;
};

struct Entrance {
  Name boss;
  double bannerAt;
  int bannerLayer = kBannerLayer;
  double createdAt;
  Point point;
  int path;
  double walksFor;  ///< from his load to his first stop, `kFirstStop`
};

void armEntrance(Pve& pve, const Entrance& entrance) {
  armTimedBanner(pve, entrance.bannerAt);
  pve.RegEventDelayCustom(entrance.createdAt, kCreate);
}

void defineEntrance(StageTable& fight, int npcId, const Entrance& entrance) {
  defineTimedBanner(fight, entrance.bannerLayer);
  fight.on(kCreate, [npcId, entrance](Pve& pve) { createBoss(pve, npcId, entrance.boss, entrance.point); });
  onLoaded(fight, entrance.boss, [entrance](Pve& pve) {
    pve.MoveEnemyByPath(entrance.boss, entrance.path);
    pve.RegEventDelayCustom(entrance.walksFor, kFirstStop);
  });
}

/// A fight that starts with nothing but the timers of the entrance.
StageTable& defineFight(StageScript& script, int npcId, const Entrance& entrance) {
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [entrance](Pve& pve) { armEntrance(pve, entrance); });
  defineEntrance(fight, npcId, entrance);
  return fight;
}

struct FirstStop {
  MapShout shout;
  double standsFor = 1.5;
  std::optional<double> walksOnFor;  ///< to his second stop, `kSecondStop`
};

void defineFirstStop(StageTable& fight, Name boss, const FirstStop& stop) {
  whileAlive(fight, boss, kFirstStop, [boss, stop](Pve& pve) {
    aimStopAndShout(pve, boss, stop.shout);
    pve.RegEventDelayCustom(stop.standsFor, kFirstWalkOn);
  });
  fight.on(kFirstWalkOn, [boss, stop](Pve& pve) {
    pve.ResumeWalk(boss);
    pve.MakeDestructible(boss);
    if (stop.walksOnFor) pve.RegEventDelayCustom(*stop.walksOnFor, kSecondStop);
  });
}

void defineSecondStop(StageTable& fight, Name boss, const MapShout& shout) {
  whileAlive(fight, boss, kSecondStop, [boss, shout](Pve& pve) {
    aimStopAndShout(pve, boss, shout);
    pve.RegEventDelayCustom(1, kAfterSecondStop);
  });
  fight.on(kAfterSecondStop, [boss](Pve& pve) { pve.ResumeWalk(boss); });
}

// The witch doctor, who is previewed only when the fight starts.

constexpr Walker kWitchDoctors[] = {{"edd2ee86", 310117}, {"2450d4c3", 1510117}, {"3677d2f0", 2110117}};

void defineWitchDoctor(StageScript& script, const Walker& stage) {
  static constexpr Entrance kEntrance{
      .boss = kBoss, .bannerAt = 28, .createdAt = 30, .point = {214, 1080}, .path = 2, .walksFor = 6.5};
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&stage](Pve& pve) {
    pve.AddEnemyPreview(stage.npcId, 1);
    armEntrance(pve, kEntrance);
  });
  defineEntrance(fight, stage.npcId, kEntrance);
  defineFirstStop(fight, kBoss, {.shout = {"巫毒医术，不惧疼痛！", {20, 50}}, .walksOnFor = 5});
  defineSecondStop(fight, kBoss, {"众将冲锋！", {20, 0}});
}

// The vanguard among the flames, who alone can be hurt while he still stands.

constexpr Walker kVanguards[] = {{"0bfd6527", 310115}, {"48845db4", 1510115}, {"f05a2d85", 2110115}};

void defineVanguard(StageScript& script, const Walker& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addOverlay(pve, kFlames);
    pve.AddEnemyPreview(stage.npcId, 1);
  });
  StageTable& fight =
      defineFight(script, stage.npcId,
                  {.boss = kBoss, .bannerAt = 30, .createdAt = 34, .point = {240, 1080}, .path = 1, .walksFor = 8.5});
  whileAlive(fight, kBoss, kFirstStop, [](Pve& pve) {
    aimStopAndShout(pve, kBoss, {"我来顶住，大家冲！"});
    pve.MakeDestructible(kBoss);
    pve.RegEventDelayCustom(1.5, kFirstWalkOn);
  });
  fight.on(kFirstWalkOn, [](Pve& pve) { pve.ResumeWalk(kBoss); });
}

// The sorcerer on the lava.

constexpr Walker kSorcerers[] = {{"55678499", 310116}, {"25cc5d80", 1510116}, {"b4d1b9ed", 2110116}};

void defineSorcerer(StageScript& script, const Walker& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addOverlay(pve, kLavaFloor);
    pve.AddEnemyPreview(stage.npcId, 1);
  });
  StageTable& fight =
      defineFight(script, stage.npcId,
                  {.boss = kBoss, .bannerAt = 38, .createdAt = 42, .point = {220, 1040}, .path = 3, .walksFor = 10.5});
  defineFirstStop(fight, kBoss, {.shout = {"天地无极，乾坤借法！", {20, 0}}, .walksOnFor = 10});
  defineSecondStop(fight, kBoss, {"心神丹元，令我通真！", {20, 0}});
}

// The necromancer among the embers.

constexpr Walker kNecromancers[] = {{"38019f15", 310118}, {"3e48c149", 1510118}, {"784d8fd0", 2110118}};

void defineNecromancer(StageScript& script, const Walker& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addOverlay(pve, kEmbers);
    addRollingLog(pve, kEmberLog, 300);
    pve.AddEnemyPreview(stage.npcId, 1);
  });
  StageTable& fight =
      defineFight(script, stage.npcId,
                  {.boss = kBoss, .bannerAt = 36, .createdAt = 40, .point = {377, 1080}, .path = 1, .walksFor = 10.5});
  defineFirstStop(fight, kBoss, {.shout = {"人死为魂，招魂化生！", {20, 0}}, .walksOnFor = 10});
  defineSecondStop(fight, kBoss, {"亡灵大军，无所畏惧！", {20, 0}});
  defineGatedEnd(script, {110331001});
}

// The general at the bridge, who stands for 2 s before his second shout.

constexpr Walker kBridgeGenerals[] = {{"7f835ef6", 210614}, {"4404dd96", 1310614}};

void defineBridgeGeneral(StageScript& script, const Walker& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addBridgeMap(pve);
    pve.AddEnemyPreview(stage.npcId, 1);
  });
  StageTable& fight =
      defineFight(script, stage.npcId,
                  {.boss = kGeneral, .bannerAt = 52, .createdAt = 56, .point = {325, 910}, .path = 1, .walksFor = 1.5});
  defineFirstStop(fight, kGeneral, {.shout = {"众将听令，给我冲！", {0, 100}}, .standsFor = 1, .walksOnFor = 15});
  // His second stop asks only when he shouts, as it is meant to.
  fight.on(kSecondStop, [](Pve& pve) {
    pve.PauseWalk(kGeneral);
    pve.RegEventDelayCustom(2, kAfterSecondStop);
  });
  whileAlive(fight, kGeneral, kAfterSecondStop, [](Pve& pve) {
    shoutAtBoss(pve, kGeneral, {"后退者斩！", {0, 100}});
    pve.RegEventDelayCustom(2, kLastWalkOn);
  });
  fight.on(kLastWalkOn, [](Pve& pve) { pve.ResumeWalk(kGeneral); });
  defineGatedEnd(script);
}

// The general within the walls.

struct WallGeneral {
  Name id;
  int npcId;
  bool previewed = false;
  StoryList closingStories;
};

constexpr WallGeneral kWallGenerals[] = {
    {.id = "ed86d42a", .npcId = 241014, .previewed = true, .closingStories = {110241001, 110241002, 110241003}},
    {.id = "a66431ae", .npcId = 1341014},
};

void defineWallGeneral(StageScript& script, const WallGeneral& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addEightSeatMap(pve);
    buildGuestTower(pve);
    if (stage.previewed) pve.AddEnemyPreview(stage.npcId, 1);
  });
  const Entrance entrance{
      .boss = kGeneral,
      .bannerAt = 19,
      .bannerLayer = 3000,
      .createdAt = 26,
      .point = {310, 1040},
      .path = 2,
      .walksFor = 4,
  };
  StageTable& fight = defineFight(script, stage.npcId, entrance);
  defineFirstStop(fight, kGeneral, {.shout = {"人，一定要靠自己。"}});
  defineGatedEnd(script, stage.closingStories);
}

}  // namespace

void addShoutingWalkers(StageRegistry& registry) {
  constexpr Name kFamily = "shouting-walker";
  registry.add(kFamily, kWitchDoctors, defineWitchDoctor);
  registry.add(kFamily, kVanguards, defineVanguard);
  registry.add(kFamily, kSorcerers, defineSorcerer);
  registry.add(kFamily, kNecromancers, defineNecromancer);
  registry.add(kFamily, kBridgeGenerals, defineBridgeGeneral);
  registry.add(kFamily, kWallGenerals, defineWallGeneral);
}

}  // namespace battlescript::stage
