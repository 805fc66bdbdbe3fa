#include <optional>

#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/boss_skills.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/steps.hpp"
#include "battlescript/stage/kit/wrap_up.hpp"

namespace battlescript::stage {
namespace {

// Three kinds of boss who hand out a buff again and again. The battle host ends their fights.

constexpr Name kBoss = "boss1";
constexpr Name kCallToSurrender = "劝尔识相，束手就擒！";

// The walking buffer walks from the start, with skill A every 12 s and skill B at height 350.

constexpr int kWalkingBuffer = 459991;
constexpr Name kWalkingStages[] = {"5f6fbabb", "0f914ec0", "beab4925"};

void defineWalking(StageScript& script) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [](Pve& pve) {
    pve.AddEnemyPreview(kWalkingBuffer, 1);
    createBoss(pve, kWalkingBuffer, kBoss, {320, 960});
  });
  onLoaded(entry, kBoss, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.insertYEvent(kBoss, 350);
  });

  BusyFlags& flags = script.keep(BusyFlags{});
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&flags](Pve& pve) {
    pve.ResumeWalk(kBoss);
    release(pve, kBoss, 1);
    armSkillA(pve, 12);
    flags = {};
  });
  defineWalkingSkillA(fight, kBoss, flags);
  defineSkillB(fight, kBoss, flags);
}

// The held buffer uses skill A every 16 s where he stands, and walks 6 s after the fifth batch has started.

struct TimedSeal {
  double seconds = 0;
  StepName step{Name{}};
  Slots slots;
};

constexpr StepName kShout{"shout1"};

struct HeldStage {
  Name id;
  int npcId;
  Point point;
  Name shout;
  std::optional<RollingLog> log;
  ShortList<TimedSeal> seals;
};

constexpr HeldStage kHeldStages[] = {
    {.id = "16e881a5", .npcId = 200020510, .point = {320, 1080}, .shout = kCallToSurrender},
    {.id = "348b0e0a",
     .npcId = 200030511,
     .point = {380, 1025},
     .shout = "需我亲自出马！",
     .log = kEmberLog,
     .seals = {{25, StepName{"skill1"}, {1, 2, 4, 7}},
               {65, StepName{"skill2"}, {1, 5, 3, 8}},
               {105, StepName{"skill3"}, {2, 3, 4, 8}},
               {145, StepName{"skill4"}, {3, 4, 5, 8}},
               {185, StepName{"skill5"}, {1, 3, 4, 8}}}},
};

void defineHeld(StageScript& script, const HeldStage& stage) {
  // Nothing answers his load callback: he has no path yet, and is held when the fight starts.
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    pve.AddEnemyPreview(stage.npcId, 1);
    if (stage.log) addRollingLog(pve, *stage.log, 300);
    createBoss(pve, stage.npcId, kBoss, stage.point);
  });

  BusyFlags& flags = script.keep(BusyFlags{});
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&stage, &flags](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    pve.PauseWalk(kBoss);
    armSkillA(pve, 16);
    pve.RegEventDelayCustom(154, kShout);  // before the seals, as it is meant to be
    for (const TimedSeal& timed : stage.seals) pve.RegEventDelayCustom(timed.seconds, timed.step);
    flags = {};
  });
  defineHeldSkillA(fight, kBoss, flags);
  defineBatchSteps(fight, {{.batch = 5, .seconds = 6, .step = kComeOn}});
  defineLateRelease(fight, kBoss, 1, flags);
  fight.on(kShout, [&stage](Pve& pve) { pve.ShoutOnMap(stage.shout, stage.point.x, stage.point.y, 4); });
  for (const TimedSeal& timed : stage.seals) {
    whileAlive(fight, kBoss, timed.step, [&timed](Pve& pve) { sealWithEffect(pve, timed.slots, 7); });
  }
  defineWrapUp(fight, WrapUp::ClearField);
}

// The banner buffer buffs each of the first four batches where he stands, and follows the fifth under a banner.

constexpr StepName kBuff{"Delay_1"};
constexpr StepName kBuffHandedOut{"Delay_2"};
constexpr StepName kWalkOn{"rewalk"};

constexpr int kBannerBuffer = 200180599;

void defineBanner(StageScript& script) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [](Pve& pve) {
    createBoss(pve, kBannerBuffer, kBoss, {320, 1080});
    pve.PlayCustomAction(kBoss, "idle");
  });
  onLoaded(entry, kBoss, [](Pve& pve) { holdAndPreview(pve, kBoss, kBannerBuffer); });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    pve.RegEventDelayCustom(10, kBuff);
  });
  defineBatchSteps(fight, {{.batch = 2, .seconds = 10, .step = kBuff},
                           {.batch = 3, .seconds = 10, .step = kBuff},
                           {.batch = 4, .seconds = 10, .step = kBuff},
                           {.batch = 5, .seconds = 5, .step = kBossComeOn}});
  whileAlive(fight, kBoss, kBuff, [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skillb");
    pve.RegEventDelayCustom(1.6, kBuffHandedOut);
  });
  // Unguarded, as it is meant to be: on a dead boss the buff does nothing. He cannot be hurt before his walk.
  fight.on(kBuffHandedOut, [](Pve& pve) { pve.addBuffWithoutEnemy(kBoss, kArmyBuff, true); });
  defineEntranceBanner(fight, kComeOn);
  fight.on(kComeOn, [](Pve& pve) {
    release(pve, kBoss, 2);
    pve.Shout(kBoss, kCallToSurrender, 35, -40);
    pve.RegEventDelayCustom(1, kWalkOn);
  });
  fight.on(kWalkOn, [](Pve& pve) { pve.ResumeWalk(kBoss); });
  defineWrapUp(fight, WrapUp::ClearField);
}

}  // namespace

void addBuffingWalkers(StageRegistry& registry) {
  for (const Name id : kWalkingStages) registry.add("walking-buffer", id, defineWalking);
  registry.add("held-buffer", kHeldStages, defineHeld);
  registry.add("banner-buffer", "0f715ebc", defineBanner);
}

}  // namespace battlescript::stage
