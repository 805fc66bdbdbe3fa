#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/chapter/timed_boss.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/sentries.hpp"

namespace battlescript::stage {
namespace {

// A boss who faces the player's ballista, casts his haste four times by the clock, and walks after the fifth batch.
// No step asks whether he lives, as it is meant to be: once he has fallen, the haste lands where he died.

constexpr Name kBoss = "zj";

// Two chains run side by side. The clock's, in the order in which it runs, each step arming the next:
constexpr StepName kWindUp{"Delay_1"};
constexpr StepName kFirstHaste{"Delay_2"};
constexpr StepName kSecondHaste{"Delay_3"};
constexpr StepName kThirdHaste{"Delay_4"};
constexpr StepName kFourthHaste{"Delay_5"};
// and the one that the fifth batch starts, in every round:
constexpr StepName kWalk{"Delay_6"};
constexpr StepName kWalkingHaste{"Delay_7"};

struct BallistaCasterStage {
  Name id;
  int npcId;
  int power;
};

// clang-format off
constexpr BallistaCasterStage kStages[] = {
    // id        boss       ballista's power
    {"9f0051de", 200040511,   3000},
    {"cf1be04a", 200150511, 300000},
};
// clang-format on

void castHaste(Pve& pve) { aimActAndCast(pve, kBoss, "skilla", kHaste3024); }

void define(StageScript& script, const BallistaCasterStage& stage) {
  const TimedBoss boss{
      .name = kBoss,
      .npcId = stage.npcId,
      .point = {340, 1025},
      .firstStepAt = 5,
      .firstStep = kWindUp,
  };
  StageTable& fight =
      defineTimedBoss(script, boss, [&stage](Pve& pve) { addBallista(pve, kLightBallista, stage.power); });
  fight.on(kWindUp, [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skilla");
    pve.RegEventDelayCustom(0.5, kFirstHaste);
  });
  fight.on(kFirstHaste, [](Pve& pve) {
    castHaste(pve);
    pve.RegEventDelayCustom(45, kSecondHaste);
  });
  fight.on(kSecondHaste, [](Pve& pve) {
    castHaste(pve);
    pve.RegEventDelayCustom(35, kThirdHaste);
  });
  fight.on(kThirdHaste, [](Pve& pve) {
    castHaste(pve);
    pve.RegEventDelayCustom(45, kFourthHaste);
  });
  fight.on(kFourthHaste, castHaste);

  defineBatchSteps(fight, {{.batch = 5, .seconds = 6, .step = kWalk}});
  fight.on(kWalk, [](Pve& pve) {
    release(pve, kBoss, 2);
    pve.RegEventDelayCustom(10, kWalkingHaste);
  });
  fight.on(kWalkingHaste, castHaste);
}

}  // namespace

void addBallistaCasters(StageRegistry& registry) { registry.add("ballista-caster", kStages, define); }

}  // namespace battlescript::stage
