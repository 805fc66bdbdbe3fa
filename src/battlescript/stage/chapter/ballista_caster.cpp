#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/chapter/timed_boss.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/sentries.hpp"

namespace battlescript::stage {
namespace {

// A boss who faces the player's ballista, casts his haste four times by the clock, and walks after the fifth batch.
// No step asks whether he lives, as it is meant to be: once he has fallen, the haste lands where he died.

constexpr Name kBoss = "zj";

struct BallistaStage {
  Name id;
  int npcId;
  int power;
};

// clang-format off
constexpr BallistaStage kStages[] = {
    // id        boss       ballista's power
    {"9f0051de", 200040511,   3000},
    {"cf1be04a", 200150511, 300000},
};
// clang-format on

void castHaste(Pve& pve) { aimActAndCast(pve, kBoss, "skilla", kHaste3024); }

void define(StageScript& script, const BallistaStage& stage) {
  const TimedBoss boss{.name = kBoss, .npcId = stage.npcId, .point = {340, 1025}, .firstStepAt = 5};
  StageTable& fight =
      defineTimedBoss(script, boss, [&stage](Pve& pve) { addBallista(pve, kLightBallista, stage.power); });
  fight.on("Delay_1", [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skilla");
    pve.RegEventDelayCustom(0.5, "Delay_2");
  });
  fight.on("Delay_2", [](Pve& pve) {
    castHaste(pve);
    pve.RegEventDelayCustom(45, "Delay_3");
  });
  fight.on("Delay_3", [](Pve& pve) {
    castHaste(pve);
    pve.RegEventDelayCustom(35, "Delay_4");
  });
  fight.on("Delay_4", [](Pve& pve) {
    castHaste(pve);
    pve.RegEventDelayCustom(45, "Delay_5");
  });
  fight.on("Delay_5", castHaste);

  defineBatchSteps(fight, {{.batch = 5, .seconds = 6, .step = "Delay_6"}});
  fight.on("Delay_6", [](Pve& pve) {
    release(pve, kBoss, 2);
    pve.RegEventDelayCustom(10, "Delay_7");
  });
  fight.on("Delay_7", castHaste);
}

}  // namespace

void addBallistaCasters(StageRegistry& registry) { registry.add("ballista-caster", kStages, define); }

}  // namespace battlescript::stage
