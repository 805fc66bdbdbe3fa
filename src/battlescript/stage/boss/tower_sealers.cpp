#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/steps.hpp"
#include "battlescript/stage/kit/wrap_up.hpp"

namespace battlescript::stage {
namespace {

// Bosses who stand at the top of the map while the batches come, and turn on the player's towers.

constexpr Name kBoss = "boss1";

// The steps of the alternating sealers: his cast and its hit, and his walk and the seals that follow it.
constexpr StepName kCast{"Delay_1"};
constexpr StepName kCastHit{"Delay_2"};
constexpr StepName kWalkIn{"boss1In"};
constexpr StepName kWalkOn{"boss1Remove"};
constexpr StepName kSealA{"fengyinA"};
constexpr StepName kSealB{"fengyinB"};

// The alternating sealer casts his haste, walks after the fifth batch, and from then on seals two sets of towers in
// turn for as long as he lives.

struct Sealer {
  int npcId;
  Point point;
  double firstCastAt;
  BatchSteps byBatch;  ///< a batch, and seconds after its start
  int path;
  Slots slotsA;
  Slots slotsB;
};

void sealInTurn(Pve& pve, const Slots& slots, StepName nextStep) {
  castSeal(pve, kBoss, "skilla", slots, 3);
  pve.RegEventDelayCustom(10, nextStep);
}

/// Defines all but his cast, which starts with `kCast`. Returns the fight's table.
StageTable& defineSealer(StageScript& script, const Sealer& sealer) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [&sealer](Pve& pve) {
    createBoss(pve, sealer.npcId, kBoss, sealer.point);
    pve.PlayCustomAction(kBoss, "idle");
  });
  onLoaded(entry, kBoss, [&sealer](Pve& pve) { holdAndPreview(pve, kBoss, sealer.npcId); });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&sealer](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    pve.RegEventDelayCustom(sealer.firstCastAt, kCast);
  });
  defineBatchSteps(fight, sealer.byBatch);
  defineEntranceBanner(fight, kWalkIn);
  // Neither step of his walk asks whether he lives: he cannot be hurt before it, and walking on does nothing to a
  // dead boss.
  fight.on(kWalkIn, [&sealer](Pve& pve) {
    sendDownPath(pve, kBoss, sealer.path);
    pve.Shout(kBoss, "且看我的吧", 35, -40);
    // The later step is armed first, as it is meant to be.
    pve.RegEventDelayCustom(10, kSealA);
    pve.RegEventDelayCustom(2, kWalkOn);
  });
  fight.on(kWalkOn, [](Pve& pve) { pve.ResumeWalk(kBoss); });
  whileAlive(fight, kBoss, kSealA, [&sealer](Pve& pve) { sealInTurn(pve, sealer.slotsA, kSealB); });
  whileAlive(fight, kBoss, kSealB, [&sealer](Pve& pve) { sealInTurn(pve, sealer.slotsB, kSealA); });
  defineWrapUp(fight, WrapUp::ShakeAndClearLater);
  return fight;
}

constexpr Sealer kEndlessCaster{
    .npcId = 200130599,
    .point = {375, 1025},
    .firstCastAt = 5,
    .byBatch = {{5, 25, kBossComeOn}},
    .path = 2,
    .slotsA = {2, 3, 5, 7},
    .slotsB = {1, 4, 6},
};

// His casts are meant to go on after his death.
void defineEndlessCaster(StageScript& script) {
  StageTable& fight = defineSealer(script, kEndlessCaster);
  fight.on(kCast, [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skilla");
    pve.RegEventDelayCustom(0.5, kCastHit);
  });
  fight.on(kCastHit, [](Pve& pve) {
    aimActAndCast(pve, kBoss, "skilla", kHaste3024);
    pve.RegEventDelayCustom(30, kCast);
  });
}

constexpr Sealer kBatchCaster{
    .npcId = 200190599,
    .point = {310, 1025},
    .firstCastAt = 10,
    .byBatch = {{2, 10, kCast}, {3, 10, kCast}, {4, 10, kCast}, {5, 5, kBossComeOn}},
    .path = 3,
    .slotsA = {2, 4, 5, 7},
    .slotsB = {1, 3, 6},
};

void defineBatchCaster(StageScript& script) {
  StageTable& fight = defineSealer(script, kBatchCaster);
  whileAlive(fight, kBoss, kCast, [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skilla");
    pve.RegEventDelayCustom(0.5, kCastHit);
  });
  // Unguarded, as it is meant to be: if he has fallen, the haste lands where he died.
  fight.on(kCastHit, [](Pve& pve) { castAtBoss(pve, kBoss, kHaste3024); });
}

// The batch sealer casts nothing: he seals four towers after each batch, and walks after the fifth.

struct BatchSeal {
  int batch;
  double seconds;
  StepName step;
  Slots slots;
};

// clang-format off
constexpr BatchSeal kBatchSeals[] = {
    // batch  seconds after  step                slots
    {1,       30,            StepName{"skill1"}, {1, 2, 4, 7}},
    {2,       30,            StepName{"skill2"}, {8, 5, 1, 3}},
    {3,       25,            StepName{"skill3"}, {8, 4, 2, 3}},
    {4,       20,            StepName{"skill4"}, {8, 5, 4, 3}},
    {5,       30,            StepName{"skill5"}, {8, 4, 1, 3}},
};
// clang-format on

constexpr StepName kBatchSealerWalks{"boss_walk"};

void defineBatchSealer(StageScript& script) {
  constexpr int kNpcId = 200160513;
  // Nothing answers his load: without a path he stands anyway.
  script.table(init_script).on(Enter, [](Pve& pve) {
    pve.AddEnemyPreview(kNpcId, 1);
    createBoss(pve, kNpcId, kBoss, {160, 1025});
  });
  defineConstruction(script, Construction::Empty);

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    pve.PauseWalk(kBoss);
  });
  fight.on(onRoundBatchStart, [](Pve& pve, int /*round*/, int batch) {
    for (const BatchSeal& row : kBatchSeals) {
      if (row.batch == batch) pve.RegEventDelayCustom(row.seconds, row.step);
    }
    if (batch == 5) pve.RegEventDelayCustom(40, kBatchSealerWalks);
  });
  for (const BatchSeal& row : kBatchSeals) {
    whileAlive(fight, kBoss, row.step, [&row](Pve& pve) { castSeal(pve, kBoss, "skillb", row.slots, 8); });
  }
  fight.on(kBatchSealerWalks, [](Pve& pve) { release(pve, kBoss, 2); });
  defineWrapUp(fight, WrapUp::ClearField);
}

}  // namespace

void addTowerSealers(StageRegistry& registry) {
  registry.add("alternating-sealer", "1c9d2860", defineEndlessCaster);
  registry.add("alternating-sealer", "79f746be", defineBatchCaster);
  registry.add("batch-sealer", "4c125742", defineBatchSealer);
}

}  // namespace battlescript::stage
