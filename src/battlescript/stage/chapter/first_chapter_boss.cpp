#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/chapter/treasure_reveal.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/second_life.hpp"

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

struct HasteBeat {
  Name windUp;
  Name cast;
  double pause = 0;
  Name next = {};
};

// clang-format off
constexpr HasteBeat kHasteBeats[] = {
    // wind-up   cast        pause next
    {"Delay_3",  "Delay_5",  10,   "Delay_6"},
    {"Delay_6",  "Delay_8",  15,   "Delay_9"},
    {"Delay_9",  "Delay_10", 10,   "Delay_11"},
    {"Delay_11", "Delay_12", 12,   "Delay_13"},
    {"Delay_13", "Delay_14", 15,   "Delay_15"},
    {"Delay_15", "Delay_16"},
};
// clang-format on

struct WalkingSeal {
  Name windUp;
  Name cast;
  int slot;
  Name next;
};

// clang-format off
constexpr WalkingSeal kWalkingSeals[] = {
    // wind-up   cast        slot next
    {"Delay_32", "Delay_33", 2,   "Delay_q"},
    {"Delay_q",  "Delay_w",  3,   "Delay_e"},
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

void sealTowers(Pve& pve, const Slots& slots) {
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
    if (!pve.isGateClear()) pve.RegEventDelayCustom(0.1, "Delay_1");
  });
  // The stage has no opening stories, and shows the empty array all the same.
  construction.on("Delay_1", [](Pve& pve) { showStories(pve, {}); });
}

// Neither the opening nor the walk asks whether he lives, and their steps run on beside his second life.
void defineOpening(StageTable& fight) {
  fight.on(Enter, [](Pve& pve) {
    pve.PlaySkillActionSpeedUp(kBoss);
    pve.RegEventEnemyDie(kBoss);
    pve.RegEventDelayCustom(2, "Delay_1");
    pve.RegEventEnemyAllDie();
  });
  fight.on("Delay_1", [](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.Shout(kBoss, kBattleCry, 35, -48);
    pve.RegEventDelayCustom(8, "Delay_3");
  });
  for (const HasteBeat& beat : kHasteBeats) {
    fight.on(beat.windUp, [&beat](Pve& pve) {
      announceHaste(pve, kBoss);
      pve.RegEventDelayCustom(1.1, beat.cast);
    });
    fight.on(beat.cast, [&beat](Pve& pve) {
      castAtBoss(pve, kBoss, kHaste3024);
      if (!beat.next.empty()) pve.RegEventDelayCustom(beat.pause, beat.next);
    });
  }
}

void defineWalk(StageTable& fight) {
  fight.on(EnemyAllDie, [](Pve& pve) {
    pve.Shout(kBoss, "还得我亲自出马", 35, -48);
    pve.RegEventDelayCustom(3.1, "Delay_22");
  });
  fight.on("Delay_22", [](Pve& pve) {
    sendDownPath(pve, kBoss, kPath);
    pve.RegEventDelayCustom(11, "Delay_23");
    pve.ResumeWalk(kBoss);
  });
  fight.on("Delay_23", [](Pve& pve) {
    stopAndCry(pve, kSummonsCry);
    pve.RegEventDelayCustom(1, "Delay_24");
  });
  fight.on("Delay_24", [](Pve& pve) {
    pve.PlaySkillAction(kBoss);
    pve.PlaySound(kSummonsSound);
    pve.RegEventDelayCustom(0.8, "Delay_25");
  });
  fight.on("Delay_25", [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    summon(pve, kBoss, kSummons);
    pve.RegEventDelayCustom(7, "Delay_30");
  });
  fight.on("Delay_30", [](Pve& pve) {
    pve.PlaySkillActionSpeedUp(kBoss);
    pve.Shout(kBoss, kHasteCry, 0, 0);
    pve.RegEventDelayCustom(1, "Delay_31");
  });
  fight.on("Delay_31", [](Pve& pve) {
    castAtBoss(pve, kBoss, kHaste3024);
    pve.RegEventDelayCustom(7, "Delay_32");
  });
  for (const WalkingSeal& turn : kWalkingSeals) {
    fight.on(turn.windUp, [&turn](Pve& pve) {
      pve.Shout(kBoss, kBattleCry, 0, 0);
      pve.PlaySkillActionSpeedUp(kBoss);
      pve.RegEventDelayCustom(1.5, turn.cast);
    });
    fight.on(turn.cast, [&turn](Pve& pve) {
      sealTowers(pve, {turn.slot});
      pve.RegEventDelayCustom(7, turn.next);
    });
  }
  // He cries for more soldiers, and none come.
  fight.on("Delay_e", [](Pve& pve) {
    stopAndCry(pve, kSummonsCry);
    pve.ResumeWalk(kBoss);
  });

  // The long wait only keeps him on the field: "Delay_16" of the next table cuts it short.
  fight.on(EnemyDie, [](Pve& pve) {
    pve.WaitReborn(kBoss, 99);
    pve.Shake(kDeathShake);
    pve.ChangeState(State_Begin_01);
  });
}

// "Delay_16", "Delay_24" and "Delay_25" are names of the first life too. A timer goes to the table that armed it, so
// one still pending at his death does not bring him back a second time.
void defineSecondLife(StageTable& reborn) {
  reborn.on(Enter, [](Pve& pve) { pve.RegEventDelayCustom(0.1, "Delay_16"); });
  reborn.on("Delay_16", [](Pve& pve) {
    pve.Shout(kBoss, "你们这是自寻死路", 0, 0);
    pve.PlaySound(kRebirthSound);
    pve.RebornEnemy(kBoss, 20000, "Background/pve/map_1b");
    pve.Shake(45);
    pve.PauseWalk(kBoss);
    pve.RegEventDelayCustom(3, "Delay_ChangeBgm");
    pve.RegEventDelayCustom(4, "Delay_17");
    pve.RegEventDelayCustom(3.5, "Delay_qq");
  });
  reborn.on("Delay_ChangeBgm", [](Pve& pve) {
    pve.PlayFightBGM2();
    pve.RegEventEnemyDie(kBoss);
  });
  reborn.on("Delay_qq", swapBackdrop);
  reborn.on("Delay_17", [](Pve& pve) {
    pve.PlayFightBGM2();
    if (!pve.isEnemyAlive(kBoss)) return;
    stopAndCry(pve, "我乃天公将军！");
    pve.RegEventDelayCustom(3, "Delay_18");
  });
  whileAlive(reborn, kBoss, "Delay_18", [](Pve& pve) {
    stopAndCry(pve, kThunderCry);
    pve.PlaySound(kSealSound);
    pve.RegEventDelayCustom(1, "Delay_19");
  });
  whileAlive(reborn, kBoss, "Delay_19", [](Pve& pve) {
    callThunder(pve);
    pve.RegEventDelayCustom(1.2, "Delay_20");
  });
  whileAlive(reborn, kBoss, "Delay_20", [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    sealTowers(pve, {1, 3});
    pve.RegEventDelayCustom(11, "Delay_24");
  });
  whileAlive(reborn, kBoss, "Delay_24", [](Pve& pve) {
    stopAndCry(pve, kHasteCry);
    pve.RegEventDelayCustom(1, "Delay_25");
  });
  whileAlive(reborn, kBoss, "Delay_25", [](Pve& pve) {
    pve.PlaySkillActionSpeedUp(kBoss);
    pve.RegEventDelayCustom(1, "Delay_26");
  });
  whileAlive(reborn, kBoss, "Delay_26", [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    castAtBoss(pve, kBoss, kHaste3024);
    pve.RegEventDelayCustom(6, "Delay_27");
  });
  whileAlive(reborn, kBoss, "Delay_27", [](Pve& pve) {
    stopAndCry(pve, kThunderCry);
    pve.RegEventDelayCustom(1, "Delay_28");
  });
  whileAlive(reborn, kBoss, "Delay_28", [](Pve& pve) {
    callThunder(pve);
    pve.RegEventDelayCustom(1.2, "Delay_29");
  });
  reborn.on("Delay_29", [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    if (pve.isEnemyAlive(kBoss)) sealTowers(pve, {4, 5});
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
