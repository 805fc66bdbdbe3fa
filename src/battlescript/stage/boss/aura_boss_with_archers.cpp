#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/auras.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/kit/spawning.hpp"

namespace battlescript::stage {
namespace {

// A boss who walks into twelve archers and two catapults, eats soldiers all the way, and stops once for his auras.

constexpr Name kBoss = "boss1";
constexpr int kBossType = 259992;
constexpr Point kPoint{320, 960};

constexpr StepName kRelease{"Delay_1"};

/// When the boss gets his Y line and his appetite, and the sentries are placed.
enum class Prepare { AtOnce, WhenLoaded };

struct ArcherStage {
  Name id;
  Prepare prepare;
};

constexpr ArcherStage kStages[] = {
    {"88c78f96", Prepare::AtOnce},
    {"2b2f827b", Prepare::WhenLoaded},
};

void prepare(Pve& pve) {
  pve.insertYEvent(kBoss, kAuraLine);
  startEatingSoldiers(pve, kBoss, /*sealSeconds=*/8, /*cooldown=*/5);
  addArcherGrid(pve, 80, kLoweredSeats);
  addCatapults(pve, kRoadPairLowered, 1000);
}

void define(StageScript& script, const ArcherStage& stage) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [&stage](Pve& pve) {
    addOverlay(pve, kMarsh);
    pve.AddEnemyPreview(kBossType, 1);
    if (stage.prepare == Prepare::WhenLoaded) {
      createBoss(pve, kBossType, kBoss, kPoint);
    } else {
      pve.AddIndestructibleEnemy(kBossType, kBoss, kPoint.x, kPoint.y);
      prepare(pve);
    }
  });
  if (stage.prepare == Prepare::WhenLoaded) onLoaded(entry, kBoss, prepare);

  defineConstruction(script, Construction::Empty);

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    // He is released twice, the later release armed first, as it is meant to be; the second finds him walking and
    // changes nothing.
    pve.RegEventDelayCustom(2, kRelease);
    pve.RegEventDelayCustom(0.5, kRelease);
    armVolley(pve);
  });
  fight.on(kRelease, [](Pve& pve) { release(pve, kBoss, 3); });
  defineVolley(fight);
  defineAuraPause(fight, kBoss, {.drainRadius = 60, .standSeconds = 10.1, .onlyIfAlive = false});
}

}  // namespace

void addAuraBossesWithArchers(StageRegistry& registry) { registry.add("aura-boss-with-archers", kStages, define); }

}  // namespace battlescript::stage
