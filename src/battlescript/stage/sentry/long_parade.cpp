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

// The fight's steps, in the order in which they run. The fight's start arms them all.
constexpr StepName kWelcome{"Delay_talk"};
constexpr StepName kRowStarts{"Delay_toStart"};
constexpr StepName kArchersIn{"Delay_archerwalk"};
constexpr StepName kArchersStop{"Delay_stop_2"};
constexpr StepName kArchersOut{"Delay_archerback"};
constexpr StepName kBossWalk{"Bosswalk8"};
constexpr StepName kBossCry{"Bosstalk8"};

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
  // Steps of one instant run in the order in which they are armed. The withdrawal is armed before the stop, and the
  // boss is held between them, as it is meant to be.
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventDelayCustom(0, kWelcome);
    pve.RegEventDelayCustom(1, kRowStarts);
    pve.RegEventDelayCustom(1, kArchersIn);
    pve.RegEventDelayCustom(610, kArchersOut);
    pve.RegEventDelayCustom(600, kArchersStop);
    pve.PauseWalk(kBoss);
    pve.RegEventDelayCustom(610, kBossWalk);
    pve.RegEventDelayCustom(630, kBossCry);
  });
  fight.on(kWelcome, [](Pve& pve) { showStories(pve, {1000000001}); });
  fight.on(kRowStarts, armRowStarts);
  fight.on(kArchersIn, [](Pve& pve) { walkIn(pve, kParade); });
  defineRowStarts(fight, kParade);
  fight.on(kArchersStop, [](Pve& pve) { stopArchers(pve, kParade); });
  fight.on(kArchersOut, [](Pve& pve) { walkOut(pve, kParade); });
  // His path ends his hold. His death is armed, and nothing answers it.
  fight.on(kBossWalk, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    sendDownPath(pve, kBoss, 7);
  });
  fight.on(kBossCry, [](Pve& pve) { pve.Shout(kBoss, "小的们，冲啊！", 0, 0); });
}

}  // namespace

void addLongParade(StageRegistry& registry) { registry.add("parade", "7ac497b1", define); }

}  // namespace battlescript::stage
