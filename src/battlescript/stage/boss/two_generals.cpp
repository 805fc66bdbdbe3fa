#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/second_life.hpp"
#include "battlescript/stage/kit/signs.hpp"

namespace battlescript::stage {
namespace {

// Two generals. The second walks after the third batch, hasting and healing in turn. The first hastes the waves from
// the top of the map, walks after the fifth batch, and in his second life seals one tower after another.

constexpr Name kFirstGeneral = "boss1";
constexpr Name kSecondGeneral = "boss2";
constexpr int kFirstType = 200120598;
constexpr int kSecondType = 200120399;
constexpr int kSummonedType = 200120510;
constexpr int kPath = 5;

// clang-format off
constexpr BatchSteps kByBatch{
    // batch seconds step
    {2,      10,     "Delay_5"},
    {3,      10,     "Delay_5"},
    {3,      40,     "boss2In"},
    {4,      10,     "Delay_5"},
    {5,       5,     "BossComeOn"},
};
// clang-format on

struct SpellTurn {
  Spell spell;
  Name windUpStep;
  Name castStep;
  Name nextStep;
};

// clang-format off
constexpr SpellTurn kSecondGeneralsTurns[] = {
    // spell        wind-up    cast       next
    {kSpeedUpSpell,   "Delay_1", "Delay_2", "Delay_3"},
    {kHealingSpell, "Delay_3", "Delay_4", "Delay_1"},
};
// clang-format on

struct RotatingSeal {
  Name step;
  int slot;
  Name next;
};

// clang-format off
constexpr RotatingSeal kRotatingSeals[] = {
    // step     slot next
    {"Delay_q", 4,   "Delay_w"},
    {"Delay_w", 1,   "Delay_e"},
    {"Delay_e", 2,   "Delay_r"},
    {"Delay_r", 3,   "Delay_t"},
    {"Delay_t", 5,   "Delay_q"},
};
// clang-format on

void layOut(Pve& pve) {
  addOverlay(pve, kBackdrop);
  addOverlay(pve, kBackdropTop);
  pve.AddIndestructibleEnemy(kFirstType, kFirstGeneral, 320, 960);
  pve.AddIndestructibleEnemy(kSecondType, kSecondGeneral, 320, 820);
  pve.AddEnemyPreview(kFirstType, 1);
  pve.PlayCustomAction(kFirstGeneral, "idle");
}

void defineWaves(StageTable& fight) {
  fight.on(Enter, [](Pve& pve) {
    pve.PauseWalk(kFirstGeneral);
    pve.PauseWalk(kSecondGeneral);
    pve.RegEventEnemyDie(kFirstGeneral);
    pve.RegEventDelayCustom(10, "Delay_5");
  });
  defineBatchSteps(fight, kByBatch);
  whileAlive(fight, kFirstGeneral, "Delay_5", [](Pve& pve) {
    announceHaste(pve, kFirstGeneral);
    pve.RegEventDelayCustom(1.1, "Delay_6");
  });
  whileAlive(fight, kFirstGeneral, "Delay_6", [](Pve& pve) { castAtBoss(pve, kFirstGeneral, kHaste3024); });
}

void defineSecondGeneral(StageTable& fight) {
  fight.on("boss2In", [](Pve& pve) {
    sendDownPath(pve, kSecondGeneral, kPath);
    pve.Shout(kSecondGeneral, "地公将军在此", 35, -40);
    pve.RegEventDelayCustom(0, "boss2Remove");
    pve.RegEventDelayCustom(5, "Delay_1");
  });
  fight.on("boss2Remove", [](Pve& pve) { pve.ResumeWalk(kSecondGeneral); });
  for (const SpellTurn& turn : kSecondGeneralsTurns) {
    whileAlive(fight, kSecondGeneral, turn.windUpStep,
               [&turn](Pve& pve) { windUp(pve, kSecondGeneral, turn.spell, turn.castStep); });
    whileAlive(fight, kSecondGeneral, turn.castStep, [&turn](Pve& pve) {
      castAtBoss(pve, kSecondGeneral, turn.spell.skill);
      pve.RegEventDelayCustom(0, "boss2Remove");
      pve.RegEventDelayCustom(5, turn.nextStep);
    });
  }
}

void defineFirstGeneral(StageTable& fight) {
  defineEntranceBanner(fight, "boss1In");
  fight.on("boss1In", [](Pve& pve) {
    sendDownPath(pve, kFirstGeneral, kPath);
    pve.Shout(kFirstGeneral, kBattleCry, 35, -48);
    pve.RegEventDelayCustom(11, "Delay_7");
    pve.RegEventDelayCustom(2, "boss1Remove");
  });
  fight.on("boss1Remove", [](Pve& pve) { pve.ResumeWalk(kFirstGeneral); });
  whileAlive(fight, kFirstGeneral, "Delay_7", [](Pve& pve) {
    pve.PauseWalk(kFirstGeneral);
    pve.Shout(kFirstGeneral, kSummonsCry, 0, 0);
    pve.RegEventDelayCustom(1, "Delay_8");
  });
  whileAlive(fight, kFirstGeneral, "Delay_8", [](Pve& pve) {
    pve.PlaySkillAction(kFirstGeneral);
    pve.PlaySound(kSummonsSound);
    pve.RegEventDelayCustom(0.8, "Delay_9");
  });
  // The summons send the second general on as well, even out of a spell's wind-up.
  whileAlive(fight, kFirstGeneral, "Delay_9", [](Pve& pve) {
    pve.RegEventDelayCustom(0, "boss2Remove");
    summon(pve, kFirstGeneral, {.soldier = kSummonedType, .rightFlank = kSummonedType});
    pve.RegEventDelayCustom(0, "boss1Remove");
    pve.RegEventDelayCustom(10, "Delay_10");
  });
  whileAlive(fight, kFirstGeneral, "Delay_10", [](Pve& pve) {
    pve.PlaySkillActionSpeedUp(kFirstGeneral);
    pve.Shout(kFirstGeneral, kHasteCry, 0, 0);
    pve.RegEventDelayCustom(1, "Delay_11");
  });
  whileAlive(fight, kFirstGeneral, "Delay_11", [](Pve& pve) {
    castAtBoss(pve, kFirstGeneral, kHaste3024);
    pve.RegEventDelayCustom(10, "Delay_10");
  });
}

// The loops of the first life run on beside this, each until a step finds its general dead.
void defineSecondLife(StageTable& fallen) {
  fallen.on("bossbianshen", [](Pve& pve) { sealWithEffect(pve, kFirstFiveSlots, 3); });
  fallen.on(EnemyReborn, [](Pve& pve) {
    pve.Shout(kFirstGeneral, "你们这是自寻死路!", 0, 0);
    pve.PauseWalk(kFirstGeneral);
    pve.PlayEffect(kRebirthEffect, 0, 0);
    pve.PlaySound(kRebirthSound);
    pve.RegEventDelayCustom(3, "boss1Remove");
    pve.RegEventDelayCustom(3, "Delay_ChangeBgm");
    pve.RegEventDelayCustom(3, "Delay_qq");
    pve.RegEventDelayCustom(6, "Delay_q");
  });
  fallen.on("boss1Remove", [](Pve& pve) { pve.ResumeWalk(kFirstGeneral); });
  fallen.on("Delay_ChangeBgm", [](Pve& pve) { pve.PlayFightBGM2(); });
  fallen.on("Delay_qq", swapBackdrop);
  for (const RotatingSeal& turn : kRotatingSeals) {
    whileAlive(fallen, kFirstGeneral, turn.step, [&turn](Pve& pve) {
      pve.PlaySkillActionSpeedUp(kFirstGeneral);
      pve.PlaySound(kSealSound);
      pve.FreezeTower(turn.slot, 3);
      pve.RegEventDelayCustom(3, turn.next);
    });
  }
  defineWrapUp(fallen, WrapUp::ShakeAndClearLater);
}

void define(StageScript& script) {
  script.table(init_script).on(Enter, layOut);
  defineConstruction(script, Construction::Empty);
  StageTable& fight = script.table(State_Begin);
  defineWaves(fight);
  defineSecondGeneral(fight);
  defineFirstGeneral(fight);
  defineSecondLife(defineFirstDeath(script, kFirstGeneral, 10, "bossbianshen"));
}

}  // namespace

void addTwoGenerals(StageRegistry& registry) { registry.add("two-generals", "90472432", define); }

}  // namespace battlescript::stage
