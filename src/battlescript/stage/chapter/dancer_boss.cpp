#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/kit/auras.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/wrap_up.hpp"

namespace battlescript::stage {
namespace {

// The boss of chapter 2, who comes again in later chapters. He dances in disguise at the top of the map, unmasks, and
// walks down, stopping to cast, to seal two towers and, at his Y line, for his auras.

constexpr Name kFamily = "dancer-boss";
constexpr Name kBoss = "boss1";
constexpr Point kDanceFloor{320, 980};

// The steps of the fight, in the order in which they run. Each arms the next. Between `kWalk` and `kSealWindUp` come
// the kit's `kStandingCast`, its cast, and `kAfterStandingCast`, which is defined here.
constexpr StepName kUnmasking{"Delay_1"};
constexpr StepName kWalk{"Delay_2"};
constexpr StepName kSealWindUp{"Delay_4"};
constexpr StepName kSealCast{"Delay_501"};

void startDance(Pve& pve, int chapter) {
  pve.AddEnemyPreview(chapterBoss(chapter), 1);
  pve.PlayCustomAction(kBoss, "idle", 0);
  pve.insertYEvent(kBoss, kAuraLine);
}

// Defines the fight from `kUnmasking` on. The timetable and the aura pause know nothing of each other, as it is meant
// to be: where their stands overlap, whichever ends first sets him walking.
void defineUnmasked(StageTable& fight, Name unmaskingAction) {
  fight.on(kUnmasking, [unmaskingAction](Pve& pve) {
    pve.PlayCustomAction(kBoss, unmaskingAction);
    pve.RegEventDelayCustom(3, kWalk);
  });
  // Not `release`: his next step is armed before he is told to walk, as it is meant to be.
  fight.on(kWalk, [](Pve& pve) {
    sendDownPath(pve, kBoss, 3);
    pve.RegEventDelayCustom(18, kStandingCast);
    pve.ResumeWalk(kBoss);
  });
  defineStandingCast(fight, kBoss);
  whileAlive(fight, kBoss, kAfterStandingCast, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    pve.RegEventDelayCustom(12, kSealWindUp);
  });
  whileAlive(fight, kBoss, kSealWindUp, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.PlayCustomAction(kBoss, "skilla");
    pve.PlaySound(kCastSound);
    pve.RegEventDelayCustom(2, kSealCast);
  });
  whileAlive(fight, kBoss, kSealCast, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    pve.PlaySound(kSealSound);
    seal(pve, {1, 3}, 12);
  });
  defineAuraPause(fight, kBoss, {.drainRadius = 80, .standSeconds = 6, .onlyIfAlive = true});
}

void defineChapterTwo(StageScript& script) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [](Pve& pve) {
    addOverlay(pve, kMarsh);
    createBoss(pve, chapterBoss(2), kBoss, kDanceFloor);
  });
  onLoaded(entry, kBoss, [](Pve& pve) { startDance(pve, 2); });

  defineIntro(script, {110251001, 110251002, 110251003});

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.RegEventDelayCustom(43, kUnmasking);
  });
  defineUnmasked(fight, "quantao");

  defineEndAtOnce(script);
}

struct LaterStage {
  Name id;
  int chapter;
  Spawn spawn;  // only a boss who is there on entry eats soldiers and meets sentries
  WrapUp wrapUp;
};

// clang-format off
constexpr LaterStage kLaterStages[] = {
    // id        chapter  spawn           at his death
    {"73237f7c", 13,      Spawn::OnEntry, WrapUp::Unarmed},
    {"0b5cd9f1", 24,      Spawn::OnEntry, WrapUp::ClearField},
    {"096d10a8", 29,      Spawn::OnEntry, WrapUp::Unarmed},
    {"4855a6bf", 44,      Spawn::Round1,  WrapUp::Unarmed},
    {"689b4bcb", 54,      Spawn::Round1,  WrapUp::Unarmed},
};
// clang-format on

void addDancer(Pve& pve, int chapter) {
  pve.AddIndestructibleEnemy(chapterBoss(chapter), kBoss, kDanceFloor.x, kDanceFloor.y);
  startDance(pve, chapter);
}

void defineLater(StageScript& script, const LaterStage& stage) {
  StageTable& entry = script.table(init_script);
  if (stage.spawn == Spawn::OnEntry) {
    entry.on(Enter, [&stage](Pve& pve) {
      addOverlay(pve, kMarsh);
      addDancer(pve, stage.chapter);
      startEatingSoldiers(pve, kBoss, /*sealSeconds=*/10, /*cooldown=*/10);
      addArcherGrid(pve, 3000);
      addCatapults(pve, kRoadPairHigh, 10000);
    });
  } else {
    script.table(State_Common).on(loudRoundRes, [&stage](Pve& pve, int round) {
      if (round == 1 || round == 2) addOverlay(pve, kMarsh);
      if (round == 1) addDancer(pve, stage.chapter);
    });
  }

  defineConstruction(script, Construction::Empty);

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&stage](Pve& pve) {
    armWrapUp(pve, kBoss, stage.wrapUp);
    pve.PauseWalk(kBoss);
    pve.RegEventDelayCustom(40, kUnmasking);
    armVolley(pve);  // also where there are no archers to start
  });
  defineVolley(fight);
  defineUnmasked(fight, "idle_2");
  defineWrapUp(fight, stage.wrapUp);

  defineEndAtOnce(script);
}

}  // namespace

void addDancerBosses(StageRegistry& registry) {
  registry.add(kFamily, "73ca8303", defineChapterTwo);
  registry.add(kFamily, kLaterStages, defineLater);
}

}  // namespace battlescript::stage
