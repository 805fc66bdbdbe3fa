#include "battlescript/duel/flow/families.hpp"

namespace battlescript::duel {
namespace {

// The heroes run at each other lane by lane, the middle lane first, and each lane's clash hands it to the fight.

constexpr Lane kUp = PVP_HERO_PLACE_UP;
constexpr Lane kMid = PVP_HERO_PLACE_MID;
constexpr Lane kDown = PVP_HERO_PLACE_DOWN;
constexpr bool kOwnThenEnemy[] = {kOwnSide, kEnemySide};
constexpr int kOnwardSound = 11016;

// Where the heroes start and where they meet. The enemies start beyond the right edge of the screen.
constexpr double kLeaderStartX = 160;
constexpr double kTeammateStartX = 100;
constexpr double kLeftBehindX = -400;
constexpr double kEnemyStartX = 856;
constexpr double kOwnPostX = 240;
constexpr double kEnemyPostX = 400;
constexpr double kEnemyLeaderHalfwayX = 570;

void takeStartPoints(Pvp& pvp) {
  for (const Lane lane : kLanes) {
    pvp.setHeroPoint(lane, kOwnSide, {lane == kMid ? kLeaderStartX : kTeammateStartX, rowOf(lane)});
    pvp.setHeroPoint(lane, kEnemySide, {kEnemyStartX, rowOf(lane)});
  }
}

bool bothSidesHold(Pvp& pvp, Lane lane) {
  return pvp.isHaveHeroOnPlace(lane, kOwnSide) && pvp.isHaveHeroOnPlace(lane, kEnemySide);
}

void startRunning(Pvp& pvp, Lane lane) {
  for (const bool side : kOwnThenEnemy) pvp.heroSetAnimation(lane, side, "k_f_run", true);
  for (const bool side : kOwnThenEnemy) pvp.heroYanSetAnimation(lane, side, "k_f_run", false);
}

void ownHeroRuns(Pvp& pvp, Lane lane) {
  pvp.heroMoveTo(lane, kOwnSide, 2, {kOwnPostX, rowOf(lane)});
  pvp.playSound(kOnwardSound);
}

void leaderRuns(Pvp& pvp, Lane lane) {
  pvp.pvpBgMoveBy(1.73, {-2560, 0});
  ownHeroRuns(pvp, lane);
}

void teammatesFallBehind(Pvp& pvp, Lane) {
  for (const Lane lane : {kUp, kDown}) pvp.heroMoveTo(lane, kOwnSide, 1, {kLeftBehindX, rowOf(lane)});
}

void enemyLeaderAppears(Pvp& pvp, Lane lane) {
  pvp.heroMoveTo(lane, kEnemySide, 0.33, {kEnemyLeaderHalfwayX, rowOf(lane)});
}
void enemyLeaderRuns(Pvp& pvp, Lane lane) { pvp.heroMoveTo(lane, kEnemySide, 0.33, {kEnemyPostX, rowOf(lane)}); }
void enemyRuns(Pvp& pvp, Lane lane) { pvp.heroMoveTo(lane, kEnemySide, 0.67, {kEnemyPostX, rowOf(lane)}); }

// The blades are out before the heroes have arrived, as they are meant to be.
void clash(Pvp& pvp, Lane lane) {
  if (!bothSidesHold(pvp, lane)) return;
  for (const bool side : kOwnThenEnemy) pvp.heroSetAnimation(lane, side, "knife_fight2", false);
  for (const bool side : kOwnThenEnemy) pvp.heroYanSetAnimation(lane, side, "knife_fight", false);
  // Meant: on the middle lane the enemy is marked fighting first, on the others the own hero.
  const bool first = lane == kMid ? kEnemySide : kOwnSide;
  pvp.heroSetFight(lane, first, true);
  pvp.heroSetFight(lane, !first, true);
}

void handToFight(Pvp& pvp, Lane lane) {
  for (const bool side : kOwnThenEnemy) pvp.heroSetAnimation(lane, side, "idle", true);
  if (lane == kDown) pvp.setPKEnd(true);
  pvp.setInitPkMove(false);
  if (bothSidesHold(pvp, lane)) pvp.froceGetFightTimeLine();
}

void soundOnward(Pvp& pvp, Lane) { pvp.playSound(kOnwardSound); }

struct Beat {
  double time;
  StepName timer;
  void (*action)(Pvp&, Lane);
  Lane lane = kMid;
};

// Meant: in the order in which the charge arms them, not in time order, for the host sees them armed in this order.
// The times are after the charge begins. At 1 s "mid_run" runs before "teammate_move", as it is armed first.
// clang-format off
constexpr Beat kBeats[] = {
    // time  timer               what happens         lane
    {0,      StepName{"mid_act"},          startRunning,        kMid},
    {1,      StepName{"mid_run"},          leaderRuns,          kMid},
    {1,      StepName{"teammate_move"},    teammatesFallBehind},
    {0.3,    StepName{"up_act"},           startRunning,        kUp},
    {2.3,    StepName{"up_run"},           ownHeroRuns,         kUp},
    {0.6,    StepName{"down_act"},         startRunning,        kDown},
    {2.6,    StepName{"down_run"},         ownHeroRuns,         kDown},
    {2.4,    StepName{"enemy_mid_run1"},   enemyLeaderAppears,  kMid},
    {2.73,   StepName{"enemy_mid_run2"},   enemyLeaderRuns,     kMid},
    {3.43,   StepName{"enemy_up_run"},     enemyRuns,           kUp},
    {4.43,   StepName{"enemy_down_run"},   enemyRuns,           kDown},
    {2.13,   StepName{"min_fight"},        clash,               kMid},
    {3.03,   StepName{"min_timeline"},     handToFight,         kMid},
    {3.06,   StepName{"up_fight"},         clash,               kUp},
    {3.93,   StepName{"up_timeline"},      handToFight,         kUp},
    {4.17,   StepName{"down_fight"},       clash,               kDown},
    {5.1,    StepName{"down_timeline"},    handToFight,         kDown},
    {1.03,   StepName{"play_strat_sound"}, soundOnward},
};
// clang-format on

void define(DuelScript& script) {
  script.table(beforInit);  // The rosters stay as the host has them.
  script.table(initPkMove).on(Enter, takeStartPoints);

  DuelTable& charge = script.table(startPvpMove);
  charge.on(Enter, [](Pvp& pvp) {
    for (const Beat& beat : kBeats) pvp.RegEventDelayCustom(beat.time, beat.timer);
  });
  for (const Beat& beat : kBeats) charge.on(beat.timer, [&beat](Pvp& pvp) { beat.action(pvp, beat.lane); });
}

}  // namespace

void addOpeningCharge(DuelRegistry& registry) { registry.add("opening-charge", "e0a44137", define); }

}  // namespace battlescript::duel
