/*
 * Places the sentries that stages share, and times the first shots of the twelve-archer grid. The
 * grid takes three calls: `addArcherGrid` creates the archers, `defineVolley` defines a step for
 * each, and `armVolley` sets the clock on those steps. Names tie them together, so an archer in
 * `kVolley` must be spelled as in the grid. Catapults, logs, ballistas and the tower are plain
 * placements without steps.
 */
#include "battlescript/stage/kit/sentries.hpp"

namespace battlescript::stage {
namespace {

// `seconds` counts from `armVolley`, not from the archer before. Each step name must differ, as it
// starts one archer.
struct VolleyStart {
  double seconds;
  StepName step;
  Name archer;
};

// Nothing starts at 0.5 s.
// clang-format off
constexpr VolleyStart kVolley[] = {
    {0,   StepName{"Delay_Shoot1"},  "left1_1"},
    {0.1, StepName{"Delay_Shoot2"},  "right1_2"},
    {0.2, StepName{"Delay_Shoot3"},  "left1_3"},
    {0.3, StepName{"Delay_Shoot4"},  "right1_4"},
    {0.4, StepName{"Delay_Shoot5"},  "left1_5"},
    {0.6, StepName{"Delay_Shoot6"},  "right1_6"},
    {0.7, StepName{"Delay_Shoot7"},  "right1_1"},
    {0.8, StepName{"Delay_Shoot8"},  "left1_2"},
    {0.9, StepName{"Delay_Shoot9"},  "right1_3"},
    {1,   StepName{"Delay_Shoot10"}, "left1_4"},
    {1.1, StepName{"Delay_Shoot11"}, "right1_5"},
    {1.2, StepName{"Delay_Shoot12"}, "left1_6"},
};
// clang-format on

}  // namespace

// Columns run from left to right on both sides, so the road seats mirror each other: the front one
// is column 4 on the left and column 3 on the right, at x 230 and 410, equally far from 320. Only
// the heights of these six change with `seats`; the outer archers stay at 320.
void addArcherGrid(Pve& pve, int power, RoadSeats seats) {
  struct Archer {
    Name name;
    int column;
    Point seat;
    double targetX;
  };
  // clang-format off
  const Archer archers[] = {
      {"left1_1",  1, { 40, 320},          150},
      {"left1_2",  2, { 80, 320},          180},
      {"left1_3",  3, {120, 320},          200},
      {"left1_4",  4, {230, seats.front},  220},
      {"left1_5",  5, {230, seats.middle}, 240},
      {"left1_6",  6, {230, seats.back},   260},
      {"right1_1", 1, {410, seats.back},   380},
      {"right1_2", 2, {410, seats.middle}, 400},
      {"right1_3", 3, {410, seats.front},  420},
      {"right1_4", 4, {520, 320},          440},
      {"right1_5", 5, {560, 320},          460},
      {"right1_6", 6, {600, 320},          480},
  };
  // clang-format on
  for (const auto& [name, column, seat, targetX] : archers) {
    // The skill follows the column, not the seat: the two front archers, left column 4 and right
    // column 3, get skills 20 and 19.
    pve.AddSentry(name, kArcherSpine, archerSkill(column), power, seat.x, seat.y, targetX, 980, 60, false);
  }
}

void defineVolley(StageTable& fight) {
  for (const VolleyStart& start : kVolley) {
    // The reference stays valid because `kVolley` has static storage.
    fight.on(start.step, [&start](Pve& pve) { pve.StartSentryAttack(start.archer); });
  }
}

void armVolley(Pve& pve) {
  // All twelve delays start together, so no shot waits for another. The last comes at 1.2 s.
  for (const VolleyStart& start : kVolley) pve.RegEventDelayCustom(start.seconds, start.step);
}

void addCatapults(Pve& pve, const CatapultPair& pair, int power) {
  // The two sides differ only in where they stand and aim; power and radius are common.
  const auto add = [&](Point guard, Point target) {
    pve.AddSentryMyDo("mydo", 21018, 3007, power, guard, target, pair.radius);
  };
  add(pair.leftGuard, pair.leftTarget);
  add(pair.rightGuard, pair.rightTarget);
}

void addRollingLog(Pve& pve, const RollingLog& log, int power) {
  pve.AddGunMuSentry("gunmu", 21017, 3006, power, log.position, log.facing, log.trackId);
}

void buildRapidsTower(Pve& pve) { pve.BuildFakeTowerNeedAni(6, 16310, 3000, 104, 0, 20, 0, false); }

void addBallista(Pve& pve, const Ballista& ballista, int power) {
  // The light and heavy kinds differ only in their record, so a new kind needs no new code here.
  pve.AddWanJianQiFa(ballista.position, ballista.spineId, power, ballista.skillId, ballista.trackSpineId,
                     ballista.angle, "wanjian");
}

}  // namespace battlescript::stage
