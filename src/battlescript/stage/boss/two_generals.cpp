#include <cstddef>

#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/second_life.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/steps.hpp"
#include "battlescript/stage/kit/wrap_up.hpp"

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

// The waves, which the first general hastes from where he stands, and the generals' entrances.
constexpr StepName kWaveHaste{"Delay_5"};
constexpr StepName kWaveHasteHit{"Delay_6"};
constexpr StepName kSecondComesIn{"boss2In"};
constexpr StepName kSecondWalksOn{"boss2Remove"};

// clang-format off
constexpr BatchSteps kByBatch{
    // batch seconds step
    {2,      10,     kWaveHaste},
    {3,      10,     kWaveHaste},
    {3,      40,     kSecondComesIn},
    {4,      10,     kWaveHaste},
    {5,       5,     kBossComeOn},
};
// clang-format on

// The second general casts his two spells in turn, each 5 s after the last has landed.

struct SpellTurn {
  Spell spell;
  StepName windUpStep;
  StepName castStep;
};

// clang-format off
constexpr SpellTurn kSecondGeneralsTurns[] = {
    // spell         wind-up     cast
    {kSpeedUpSpell,  StepName{"Delay_1"}, StepName{"Delay_2"}},
    {kHealingSpell,  StepName{"Delay_3"}, StepName{"Delay_4"}},
};
// clang-format on

// The first general comes in under the banner, stops to summon soldiers, and then hastes them again and again.
constexpr StepName kFirstComesIn{"boss1In"};
constexpr StepName kFirstWalksOn{"boss1Remove"};
constexpr StepName kSummonsStop{"Delay_7"};
constexpr StepName kSummonsWindUp{"Delay_8"};
constexpr StepName kSummons{"Delay_9"};
constexpr StepName kHasteWindUp{"Delay_10"};
constexpr StepName kHasteHit{"Delay_11"};

// His second life: a seal as he falls, and once he is back a change of music and backdrop, and seals in rotation, each
// 3 s after the last.
constexpr StepName kFirstDeathSeal{"bossbianshen"};
constexpr StepName kChangeMusic{"Delay_ChangeBgm"};
constexpr StepName kSwapBackdrop{"Delay_qq"};

struct RotatingSeal {
  StepName step;
  int slot;
};

// clang-format off
constexpr RotatingSeal kRotatingSeals[] = {
    // step         slot
    {StepName{"Delay_q"},   4},
    {StepName{"Delay_w"},   1},
    {StepName{"Delay_e"},   2},
    {StepName{"Delay_r"},   3},
    {StepName{"Delay_t"},   5},
};
// clang-format on

/// The row after this one, and after the last the first.
template <typename Row, std::size_t N>
const Row& following(const Row (&rows)[N], const Row& row) {
  return rows[(static_cast<std::size_t>(&row - rows) + 1) % N];
}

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
    pve.RegEventDelayCustom(10, kWaveHaste);
  });
  defineBatchSteps(fight, kByBatch);
  whileAlive(fight, kFirstGeneral, kWaveHaste, [](Pve& pve) {
    announceHaste(pve, kFirstGeneral);
    pve.RegEventDelayCustom(1.1, kWaveHasteHit);
  });
  whileAlive(fight, kFirstGeneral, kWaveHasteHit, [](Pve& pve) { castAtBoss(pve, kFirstGeneral, kHaste3024); });
}

// Neither entrance asks whether its general lives: he cannot be hurt before it.
void defineSecondGeneral(StageTable& fight) {
  fight.on(kSecondComesIn, [](Pve& pve) {
    sendDownPath(pve, kSecondGeneral, kPath);
    pve.Shout(kSecondGeneral, "地公将军在此", 35, -40);
    pve.RegEventDelayCustom(0, kSecondWalksOn);
    pve.RegEventDelayCustom(5, kSecondGeneralsTurns[0].windUpStep);
  });
  fight.on(kSecondWalksOn, [](Pve& pve) { pve.ResumeWalk(kSecondGeneral); });
  for (const SpellTurn& turn : kSecondGeneralsTurns) {
    whileAlive(fight, kSecondGeneral, turn.windUpStep,
               [&turn](Pve& pve) { windUp(pve, kSecondGeneral, turn.spell, turn.castStep); });
    whileAlive(fight, kSecondGeneral, turn.castStep, [&turn](Pve& pve) {
      castAtBoss(pve, kSecondGeneral, turn.spell.skill);
      pve.RegEventDelayCustom(0, kSecondWalksOn);
      pve.RegEventDelayCustom(5, following(kSecondGeneralsTurns, turn).windUpStep);
    });
  }
}

void defineFirstGeneral(StageTable& fight) {
  defineEntranceBanner(fight, kFirstComesIn);
  fight.on(kFirstComesIn, [](Pve& pve) {
    sendDownPath(pve, kFirstGeneral, kPath);
    pve.Shout(kFirstGeneral, kBattleCry, 35, -48);
    pve.RegEventDelayCustom(11, kSummonsStop);  // the later step first, as it is meant to be
    pve.RegEventDelayCustom(2, kFirstWalksOn);
  });
  fight.on(kFirstWalksOn, [](Pve& pve) { pve.ResumeWalk(kFirstGeneral); });
  whileAlive(fight, kFirstGeneral, kSummonsStop, [](Pve& pve) {
    pve.PauseWalk(kFirstGeneral);
    pve.Shout(kFirstGeneral, kSummonsCry, 0, 0);
    pve.RegEventDelayCustom(1, kSummonsWindUp);
  });
  whileAlive(fight, kFirstGeneral, kSummonsWindUp, [](Pve& pve) {
    pve.PlaySkillAction(kFirstGeneral);
    pve.PlaySound(kSummonsSound);
    pve.RegEventDelayCustom(0.8, kSummons);
  });
  // The summons send the second general on as well, even out of a spell's wind-up.
  whileAlive(fight, kFirstGeneral, kSummons, [](Pve& pve) {
    pve.RegEventDelayCustom(0, kSecondWalksOn);
    summon(pve, kFirstGeneral, {.soldier = kSummonedType, .rightFlank = kSummonedType});
    pve.RegEventDelayCustom(0, kFirstWalksOn);
    pve.RegEventDelayCustom(10, kHasteWindUp);
  });
  whileAlive(fight, kFirstGeneral, kHasteWindUp, [](Pve& pve) {
    pve.PlaySkillActionSpeedUp(kFirstGeneral);
    pve.Shout(kFirstGeneral, kHasteCry, 0, 0);
    pve.RegEventDelayCustom(1, kHasteHit);
  });
  whileAlive(fight, kFirstGeneral, kHasteHit, [](Pve& pve) {
    castAtBoss(pve, kFirstGeneral, kHaste3024);
    pve.RegEventDelayCustom(10, kHasteWindUp);
  });
}

// The loops of the first life run on beside this, each until a step finds its general dead.
void defineSecondLife(StageTable& fallen) {
  fallen.on(kFirstDeathSeal, [](Pve& pve) { sealWithEffect(pve, kFirstFiveSlots, 3); });
  fallen.on(EnemyReborn, [](Pve& pve) {
    pve.Shout(kFirstGeneral, "你们这是自寻死路!", 0, 0);
    pve.PauseWalk(kFirstGeneral);
    pve.PlayEffect(kRebirthEffect, 0, 0);
    pve.PlaySound(kRebirthSound);
    pve.RegEventDelayCustom(3, kFirstWalksOn);
    pve.RegEventDelayCustom(3, kChangeMusic);
    pve.RegEventDelayCustom(3, kSwapBackdrop);
    pve.RegEventDelayCustom(6, kRotatingSeals[0].step);
  });
  fallen.on(kFirstWalksOn, [](Pve& pve) { pve.ResumeWalk(kFirstGeneral); });
  fallen.on(kChangeMusic, [](Pve& pve) { pve.PlayFightBGM2(); });
  fallen.on(kSwapBackdrop, swapBackdrop);
  for (const RotatingSeal& turn : kRotatingSeals) {
    whileAlive(fallen, kFirstGeneral, turn.step, [&turn](Pve& pve) {
      pve.PlaySkillActionSpeedUp(kFirstGeneral);
      pve.PlaySound(kSealSound);
      pve.FreezeTower(turn.slot, 3);
      pve.RegEventDelayCustom(3, following(kRotatingSeals, turn).step);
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
  defineSecondLife(defineFirstDeath(script, kFirstGeneral, 10, kFirstDeathSeal));
}

}  // namespace

void addTwoGenerals(StageRegistry& registry) { registry.add("two-generals", "90472432", define); }

}  // namespace battlescript::stage
