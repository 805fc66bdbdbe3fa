#include <optional>

#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/chapter/treasure_reveal.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/second_life.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/wrap_up.hpp"

namespace battlescript::stage {
namespace {

// The boss who closes chapter 1. He hastes the waves from where he stands, walks when they are all dead, and is brought
// back by the stage itself, on a new map. The treasure reveal follows every end of the fight.

constexpr Name kBoss = "zj";
constexpr int kBossType = 150391;
constexpr int kPath = 5;
constexpr Summons kSummons{.soldier = 10003, .rightFlank = 10002};
constexpr double kSealSeconds = 12;
constexpr Name kThunderCry = "雷公助我！";

// The steps of each table, in the order in which they run. Each arms the next, unless it says otherwise. A timer goes
// to the table that armed it, so tables may share the name of a step; a shared name is written as the step that has it
// first.

// Before the fight, on a first play.
constexpr StepName kNoStories{"Delay_1"};

// The fight's opening: his battle cry, then six hastes, each a wind-up and a cast.
constexpr StepName kOpeningCry = kNoStories;
constexpr StepName kHasteWindUp1{"Delay_3"};
constexpr StepName kHasteCast1{"Delay_5"};
constexpr StepName kHasteWindUp2{"Delay_6"};
constexpr StepName kHasteCast2{"Delay_8"};
constexpr StepName kHasteWindUp3{"Delay_9"};
constexpr StepName kHasteCast3{"Delay_10"};
constexpr StepName kHasteWindUp4{"Delay_11"};
constexpr StepName kHasteCast4{"Delay_12"};
constexpr StepName kHasteWindUp5{"Delay_13"};
constexpr StepName kHasteCast5{"Delay_14"};
constexpr StepName kHasteWindUp6{"Delay_15"};
constexpr StepName kHasteCast6{"Delay_16"};

// His walk, once the waves are all dead.
constexpr StepName kWalk{"Delay_22"};
constexpr StepName kSummonsStop{"Delay_23"};
constexpr StepName kSummonsAction{"Delay_24"};
constexpr StepName kSummoning{"Delay_25"};
constexpr StepName kWalkingHasteWindUp{"Delay_30"};
constexpr StepName kWalkingHasteCast{"Delay_31"};
constexpr StepName kSealWindUp1{"Delay_32"};
constexpr StepName kSealCast1{"Delay_33"};
constexpr StepName kSealWindUp2{"Delay_q"};
constexpr StepName kSealCast2{"Delay_w"};
constexpr StepName kLastSummonsCry{"Delay_e"};

// His second life. `kRebirth` arms the new music, the chain and the new map, in that order and not in time order, as
// it is meant to be. Three of its steps share their names with steps of the first life: one still pending at his death
// runs the first life's step, so it neither brings him back a second time nor joins this chain.
constexpr StepName kRebirth = kHasteCast6;
constexpr StepName kSecondMusic{"Delay_ChangeBgm"};
constexpr StepName kNewMap{"Delay_qq"};
constexpr StepName kRebornCry{"Delay_17"};
constexpr StepName kThunderWindUp1{"Delay_18"};
constexpr StepName kThunder1{"Delay_19"};
constexpr StepName kThunderSeal1{"Delay_20"};
constexpr StepName kRebornHasteCry = kSummonsAction;
constexpr StepName kRebornHasteWindUp = kSummoning;
constexpr StepName kRebornHasteCast{"Delay_26"};
constexpr StepName kThunderWindUp2{"Delay_27"};
constexpr StepName kThunder2{"Delay_28"};
constexpr StepName kThunderSeal2{"Delay_29"};

struct HasteBeat {
  StepName windUp;
  StepName cast;
  double pause = 0;
  std::optional<StepName> next = {};
};

// clang-format off
constexpr HasteBeat kHasteBeats[] = {
    // wind-up       cast          pause next
    {kHasteWindUp1,  kHasteCast1,  10,   kHasteWindUp2},
    {kHasteWindUp2,  kHasteCast2,  15,   kHasteWindUp3},
    {kHasteWindUp3,  kHasteCast3,  10,   kHasteWindUp4},
    {kHasteWindUp4,  kHasteCast4,  12,   kHasteWindUp5},
    {kHasteWindUp5,  kHasteCast5,  15,   kHasteWindUp6},
    {kHasteWindUp6,  kHasteCast6},
};
// clang-format on

struct WalkingSeal {
  StepName windUp;
  StepName cast;
  int slot;
  StepName next;
};

// clang-format off
constexpr WalkingSeal kWalkingSeals[] = {
    // wind-up      cast        slot next
    {kSealWindUp1,  kSealCast1, 2,   kSealWindUp2},
    {kSealWindUp2,  kSealCast2, 3,   kLastSummonsCry},
};
// clang-format on

void stopAndCry(Pve& pve, Name text) {
  pve.PauseWalk(kBoss);
  pve.Shout(kBoss, text, 0, 0);
}

void callThunder(Pve& pve) {
  pve.PlaySkillActionSpeedUp(kBoss);
  pve.Shake(19);
}

void soundThenSeal(Pve& pve, const Slots& slots) {
  pve.PlaySound(kSealSound);
  seal(pve, slots, kSealSeconds);
}

void defineEntry(StageTable& entry) {
  entry.on(Enter, [](Pve& pve) {
    addOverlay(pve, kBackdrop);
    addOverlay(pve, kBackdropTop);
    createBoss(pve, kBossType, kBoss, {320, 960});
  });
  onLoaded(entry, kBoss, [](Pve& pve) { pve.PauseWalk(kBoss); });
}

void defineIntroduction(StageTable& construction) {
  construction.on(Enter, [](Pve& pve) {
    pve.AddEnemyPreview(kBossType, 1);
    if (!pve.isGateClear()) pve.RegEventDelayCustom(0.1, kNoStories);
  });
  // The stage has no opening stories, and shows the empty array all the same.
  construction.on(kNoStories, [](Pve& pve) { showStories(pve, {}); });
}

// Neither the opening nor the walk asks whether he lives, and their steps run on beside his second life.
void defineOpening(StageTable& fight) {
  // His death and that of the waves are armed on either side of his first step, as it is meant to be.
  fight.on(Enter, [](Pve& pve) {
    pve.PlaySkillActionSpeedUp(kBoss);
    pve.RegEventEnemyDie(kBoss);
    pve.RegEventDelayCustom(2, kOpeningCry);
    pve.RegEventEnemyAllDie();
  });
  fight.on(kOpeningCry, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.Shout(kBoss, kBattleCry, 35, -48);
    pve.RegEventDelayCustom(8, kHasteWindUp1);
  });
  for (const HasteBeat& beat : kHasteBeats) {
    fight.on(beat.windUp, [&beat](Pve& pve) {
      announceHaste(pve, kBoss);
      pve.RegEventDelayCustom(1.1, beat.cast);
    });
    fight.on(beat.cast, [&beat](Pve& pve) {
      castAtBoss(pve, kBoss, kHaste3024);
      if (beat.next) pve.RegEventDelayCustom(beat.pause, *beat.next);
    });
  }
}

void defineWalk(StageTable& fight) {
  fight.on(EnemyAllDie, [](Pve& pve) {
    pve.Shout(kBoss, "还得我亲自出马", 35, -48);
    pve.RegEventDelayCustom(3.1, kWalk);
  });
  // Not `release`: his next step is armed before he is told to walk, as it is meant to be.
  fight.on(kWalk, [](Pve& pve) {
    sendDownPath(pve, kBoss, kPath);
    pve.RegEventDelayCustom(11, kSummonsStop);
    pve.ResumeWalk(kBoss);
  });
  fight.on(kSummonsStop, [](Pve& pve) {
    stopAndCry(pve, kSummonsCry);
    pve.RegEventDelayCustom(1, kSummonsAction);
  });
  fight.on(kSummonsAction, [](Pve& pve) {
    pve.PlaySkillAction(kBoss);
    pve.PlaySound(kSummonsSound);
    pve.RegEventDelayCustom(0.8, kSummoning);
  });
  fight.on(kSummoning, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    summon(pve, kBoss, kSummons);
    pve.RegEventDelayCustom(7, kWalkingHasteWindUp);
  });
  // His action comes before his cry here and after it in the seal wind-ups below, as it is meant to be.
  fight.on(kWalkingHasteWindUp, [](Pve& pve) {
    pve.PlaySkillActionSpeedUp(kBoss);
    pve.Shout(kBoss, kHasteCry, 0, 0);
    pve.RegEventDelayCustom(1, kWalkingHasteCast);
  });
  fight.on(kWalkingHasteCast, [](Pve& pve) {
    castAtBoss(pve, kBoss, kHaste3024);
    pve.RegEventDelayCustom(7, kSealWindUp1);
  });
  for (const WalkingSeal& turn : kWalkingSeals) {
    fight.on(turn.windUp, [&turn](Pve& pve) {
      pve.Shout(kBoss, kBattleCry, 0, 0);
      pve.PlaySkillActionSpeedUp(kBoss);
      pve.RegEventDelayCustom(1.5, turn.cast);
    });
    fight.on(turn.cast, [&turn](Pve& pve) {
      soundThenSeal(pve, {turn.slot});
      pve.RegEventDelayCustom(7, turn.next);
    });
  }
  // He cries for more soldiers, and none come.
  fight.on(kLastSummonsCry, [](Pve& pve) {
    stopAndCry(pve, kSummonsCry);
    pve.ResumeWalk(kBoss);
  });

  // The long wait only keeps him on the field: `kRebirth`, of the next table, cuts it short.
  fight.on(EnemyDie, [](Pve& pve) {
    pve.WaitReborn(kBoss, 99);
    pve.Shake(kDeathShake);
    pve.ChangeState(State_Begin_01);
  });
}

void defineSecondLife(StageTable& reborn) {
  reborn.on(Enter, [](Pve& pve) { pve.RegEventDelayCustom(0.1, kRebirth); });
  reborn.on(kRebirth, [](Pve& pve) {
    pve.Shout(kBoss, "你们这是自寻死路", 0, 0);
    pve.PlaySound(kRebirthSound);
    pve.RebornEnemy(kBoss, 20000, "Background/pve/map_1b");
    pve.Shake(45);
    pve.PauseWalk(kBoss);
    pve.RegEventDelayCustom(3, kSecondMusic);
    pve.RegEventDelayCustom(4, kRebornCry);
    pve.RegEventDelayCustom(3.5, kNewMap);
  });
  reborn.on(kSecondMusic, [](Pve& pve) {
    pve.PlayFightBGM2();
    pve.RegEventEnemyDie(kBoss);
  });
  reborn.on(kNewMap, swapBackdrop);
  // The music starts once more whether or not he lives, as it is meant to be.
  reborn.on(kRebornCry, [](Pve& pve) {
    pve.PlayFightBGM2();
    if (!pve.isEnemyAlive(kBoss)) return;
    stopAndCry(pve, "我乃天公将军！");
    pve.RegEventDelayCustom(3, kThunderWindUp1);
  });
  whileAlive(reborn, kBoss, kThunderWindUp1, [](Pve& pve) {
    stopAndCry(pve, kThunderCry);
    pve.PlaySound(kSealSound);
    pve.RegEventDelayCustom(1, kThunder1);
  });
  whileAlive(reborn, kBoss, kThunder1, [](Pve& pve) {
    callThunder(pve);
    pve.RegEventDelayCustom(1.2, kThunderSeal1);
  });
  whileAlive(reborn, kBoss, kThunderSeal1, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    soundThenSeal(pve, {1, 3});
    pve.RegEventDelayCustom(11, kRebornHasteCry);
  });
  whileAlive(reborn, kBoss, kRebornHasteCry, [](Pve& pve) {
    stopAndCry(pve, kHasteCry);
    pve.RegEventDelayCustom(1, kRebornHasteWindUp);
  });
  whileAlive(reborn, kBoss, kRebornHasteWindUp, [](Pve& pve) {
    pve.PlaySkillActionSpeedUp(kBoss);
    pve.RegEventDelayCustom(1, kRebornHasteCast);
  });
  whileAlive(reborn, kBoss, kRebornHasteCast, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    castAtBoss(pve, kBoss, kHaste3024);
    pve.RegEventDelayCustom(6, kThunderWindUp2);
  });
  whileAlive(reborn, kBoss, kThunderWindUp2, [](Pve& pve) {
    stopAndCry(pve, kThunderCry);
    pve.RegEventDelayCustom(1, kThunder2);
  });
  whileAlive(reborn, kBoss, kThunder2, [](Pve& pve) {
    callThunder(pve);
    pve.RegEventDelayCustom(1.2, kThunderSeal2);
  });
  // He is told to walk on whether or not he lives, as it is meant to be.
  reborn.on(kThunderSeal2, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    if (pve.isEnemyAlive(kBoss)) soundThenSeal(pve, {4, 5});
  });
  defineWrapUp(reborn, WrapUp::ClearField);
}

void define(StageScript& script) {
  defineEntry(script.table(init_script));
  defineIntroduction(script.table(State_Construct));
  StageTable& fight = script.table(State_Begin);
  defineOpening(fight);
  defineWalk(fight);
  defineSecondLife(script.table(State_Begin_01));
  defineChapterOneReveal(script);
}

}  // namespace

void addFirstChapterBoss(StageRegistry& registry) { registry.add("first-chapter-boss", "b88c5bb7", define); }

}  // namespace battlescript::stage
