#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/parade.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/sentry/families.hpp"

namespace battlescript::stage {
namespace {

// A ballista and three rows of archers hold the map for ten minutes. When the archers withdraw, the boss comes.

constexpr Name kBoss = "boss8";
constexpr Ballista kBallista{{320, 580}, 1000002, 7001, 420010, 0};
constexpr Parade kParade{.seats = Parade::Seats::Inner24,
                         .start = Parade::Start::BelowMap,
                         .power = 1600,
                         .targetY = {980, 820, 580},
                         .targetRadius = 15,
                         .rearAim = Parade::RearAim::InLine};

void define(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    addBallista(pve, kBallista, 500000);
    pve.AddIndestructibleEnemy(99990814, kBoss, 320, 1200);
  });
  script.table(State_Construct).on(Enter, [](Pve& pve) {
    addArchers(pve, kParade);
    pve.SetNodeZOrder(kLord, kBeforeArchers);
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventDelayCustom(0, "Delay_talk");
    pve.RegEventDelayCustom(1, "Delay_toStart");
    pve.RegEventDelayCustom(1, "Delay_archerwalk");
    pve.RegEventDelayCustom(610, "Delay_archerback");
    pve.RegEventDelayCustom(600, "Delay_stop_2");
    pve.PauseWalk(kBoss);
    pve.RegEventDelayCustom(610, "Bosswalk8");
    pve.RegEventDelayCustom(630, "Bosstalk8");
  });
  fight.on("Delay_talk", [](Pve& pve) { showStories(pve, {1000000001}); });
  fight.on("Delay_toStart", armRowStarts);
  fight.on("Delay_archerwalk", [](Pve& pve) { walkIn(pve, kParade); });
  defineRowStarts(fight, kParade);
  fight.on("Delay_stop_2", [](Pve& pve) { stopArchers(pve, kParade); });
  fight.on("Delay_archerback", [](Pve& pve) { walkOut(pve, kParade); });
  // His path ends his hold. His death is armed, and nothing answers it.
  fight.on("Bosswalk8", [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    sendDownPath(pve, kBoss, 7);
  });
  fight.on("Bosstalk8", [](Pve& pve) { pve.Shout(kBoss, "小的们，冲啊！", 0, 0); });
}

}  // namespace

void addLongParade(StageRegistry& registry) { registry.add("parade", "7ac497b1", define); }

}  // namespace battlescript::stage
