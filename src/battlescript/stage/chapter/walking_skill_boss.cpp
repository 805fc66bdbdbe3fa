#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/chapter/treasure_reveal.hpp"
#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/boss_skills.hpp"
#include "battlescript/stage/kit/phases.hpp"

namespace battlescript::stage {
namespace {

// The boss of chapter 4, who comes again in later chapters: skill A every 12 s, and skill B at his Y line.

constexpr Name kFamily = "walking-skill-boss";
constexpr Name kBoss = "boss1";
constexpr double kSkillAInterval = 12;

void addBoss(Pve& pve, int chapter, Point point, Spawn spawn) {
  pve.AddEnemyPreview(chapterBoss(chapter), 1);
  createBoss(pve, chapterBoss(chapter), kBoss, point, spawn);
}

void holdAbove(Pve& pve, int yLine) {
  pve.PauseWalk(kBoss);
  pve.insertYEvent(kBoss, yLine);
}

// Defines a fight in which the boss is released at once, by `setOff`.
template <HandlerFor<Pve> Fn>
void defineWalkingFight(StageScript& script, WrapUp wrapUp, Fn setOff) {
  BusyFlags& flags = script.keep(BusyFlags{});
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&flags, setOff](Pve& pve) {
    pve.ResumeWalk(kBoss);
    pve.RegEventEnemyDie(kBoss);
    setOff(pve);
    armSkillA(pve, kSkillAInterval);
    flags = {};
  });
  defineWalkingSkillA(fight, kBoss, flags);
  defineSkillB(fight, kBoss, flags);
  defineWrapUp(fight, wrapUp);
}

// Chapter 4, with the treasure reveal.

constexpr Name kTreasureStages[] = {"979a6088", "fafcd82a"};

void defineWithTreasure(StageScript& script) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [](Pve& pve) {
    pve.AddEnemyPreview(chapterBoss(4), 1);
    pve.AddSpine(21029, "idle3", true, 0, 0, "shui2", 18000);
    createBoss(pve, chapterBoss(4), kBoss, {320, 960});
  });
  onLoaded(entry, kBoss, [](Pve& pve) { holdAbove(pve, 350); });
  defineIntro(script, {110450901, 110450902, 110450903, 110450904});
  defineWalkingFight(script, WrapUp::Nothing, [](Pve& pve) { sendDownPath(pve, kBoss, 1); });
  defineChapterFourReveal(script);
}

// Chapter 4, with a boss who taunts the player for 42 s before he walks. His steps besides his skills, in the order in
// which they run; the fight's start arms them all. No taunt asks whether he lives, as it is meant to be. Between the
// second and the third comes `kComeOn`, the kit's late release.
constexpr StepName kTaunt1{"shout1"};
constexpr StepName kTaunt2{"shout2"};
constexpr StepName kTaunt3{"shout3"};
constexpr StepName kTaunt4{"shout4"};

void defineHeld(StageScript& script) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [](Pve& pve) { addBoss(pve, 4, {320, 1080}, Spawn::OnEntry); });
  onLoaded(entry, kBoss, [](Pve& pve) {
    holdAbove(pve, 600);
    if (!pve.isGateClear()) pve.SetNodeTouchEnable(kStartButton, false);
  });

  defineIntroThatFreesStart(script, {110450901, 110450902, 110450904});

  BusyFlags& flags = script.keep(BusyFlags{});
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&flags](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    pve.PauseWalk(kBoss);
    // His release is armed before his skill and his taunts, as it is meant to be.
    pve.RegEventDelayCustom(42, kComeOn);
    armSkillA(pve, kSkillAInterval);
    pve.RegEventDelayCustom(16, kTaunt1);
    pve.RegEventDelayCustom(32, kTaunt2);
    pve.RegEventDelayCustom(55, kTaunt3);
    pve.RegEventDelayCustom(59, kTaunt4);
    flags = {};
  });
  defineHeldSkillA(fight, kBoss, flags);
  fight.on(kTaunt1, [](Pve& pve) { pve.ShoutOnMap("剑锋所指，心之所向！", 340, 1000, 4); });
  fight.on(kTaunt2, [](Pve& pve) { pve.ShoutOnMap("劝尔识相，束手就擒！", 340, 1000, 4); });
  defineLateRelease(fight, kBoss, 2, flags);
  fight.on(kTaunt3, [](Pve& pve) { pve.Shout(kBoss, "累世公卿立大名！", 40, -50); });
  fight.on(kTaunt4, [](Pve& pve) { pve.Shout(kBoss, "少年意气自纵横！", 40, -50); });
  defineSkillB(fight, kBoss, flags);
  defineWrapUp(fight, WrapUp::ClearField);

  defineEndAtOnce(script);
}

// The later chapters.

struct LaterStage {
  Name id;
  int chapter;
  Spawn spawn;
  Point point;
  int yLine;
  int path;
  WrapUp wrapUp;
};

// clang-format off
constexpr LaterStage kLaterStages[] = {
    // id        chapter  spawn           point       Y line  path  at his death
    {"cbfe1248", 12,      Spawn::OnEntry, {320, 960}, 350,    1,    WrapUp::ClearField},
    {"a0d93d26", 22,      Spawn::OnEntry, {320, 960}, 350,    1,    WrapUp::ClearField},
    {"b186e613", 27,      Spawn::OnEntry, {320, 960}, 350,    1,    WrapUp::ClearField},
    {"04853a5f", 36,      Spawn::Round1,  {380, 960}, 380,    4,    WrapUp::ClearField},
    {"234ab12d", 41,      Spawn::Round1,  {380, 960}, 380,    4,    WrapUp::ClearField},
    {"71229f7d", 48,      Spawn::Round1,  {380, 960}, 380,    4,    WrapUp::ClearField},
    {"67da6fdf", 56,      Spawn::Round1,  {380, 960}, 380,    4,    WrapUp::Nothing},
};
// clang-format on

void defineLater(StageScript& script, const LaterStage& stage) {
  StageTable& entry =
      defineSpawn(script, stage.spawn, [&stage](Pve& pve) { addBoss(pve, stage.chapter, stage.point, stage.spawn); });
  onLoaded(entry, kBoss, [&stage](Pve& pve) { holdAbove(pve, stage.yLine); });
  defineConstruction(script, Construction::Empty);
  defineWalkingFight(script, stage.wrapUp, [&stage](Pve& pve) { release(pve, kBoss, stage.path); });
  defineEndAtOnce(script);
}

}  // namespace

void addWalkingSkillBosses(StageRegistry& registry) {
  for (const Name id : kTreasureStages) registry.add(kFamily, id, defineWithTreasure);
  registry.add(kFamily, "aa93a01a", defineHeld);
  registry.add(kFamily, kLaterStages, defineLater);
}

}  // namespace battlescript::stage
