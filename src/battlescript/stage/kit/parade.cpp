/*
 * Lays out two wings of archers in three rows, and starts, stops and walks them. No list of them
 * is kept: names such as left2_6 are built again from the tables for each order, so later calls
 * need a parade with the same seats as addArchers had. A parade that does not start shooting is
 * placed below the map; walkIn brings it to its rows, and the row steps, once defined and armed,
 * open fire row by row.
 */
#include "battlescript/stage/kit/parade.hpp"

#include <cstddef>
#include <span>
#include <string>

#include "battlescript/stage/kit/sentries.hpp"

namespace battlescript::stage {
namespace {

constexpr double kBelowMap = 300;
constexpr double kWalkSeconds = 6;
constexpr int kSoundingSkill = 22;  // one archer in each row has it, and makes the sound for all

struct Row {
  int number;
  double y;
  double outward;  // the middle row stands in the gaps of the others
  double startsAfter;
  StepName startStep;
};

struct Column {
  int number;
  double x;
  double targetX;
  int skill;
  // A column that gives no value of its own keeps its common target when the last row aims inward.
  double rearTargetX = targetX;
};

// clang-format off
constexpr Row kRows[] = {
    // row  y    outward  starts after, step
    {1,     180,  0,      0,   StepName{"Delay_start_1"}},
    {2,     140, 20,      0.3, StepName{"Delay_start_2"}},
    {3,     100,  0,      0.6, StepName{"Delay_start_3"}},
};

// These targets already lie towards the middle, so no column has a separate one for the last row.
// The sounding skill sits in the column nearest the middle, which the smaller seating keeps too.
constexpr Column kLeftColumns[] = {
    // column  x    target x  skill
    {1,         40,  50,      archerSkill(1)},
    {2,         80, 100,      archerSkill(2)},
    {3,        120, 150,      archerSkill(3)},
    {4,        160, 200,      archerSkill(4)},
    {5,        200, 250,      archerSkill(5)},
    {6,        240, 300,      kSoundingSkill},
};

constexpr Column kRightColumns[] = {
    // column  x    target x  skill           target x of a last row that aims inward
    {1,        400, 350,      archerSkill(1)},
    {2,        440, 400,      archerSkill(2)},
    {3,        480, 450,      archerSkill(3), 350},
    {4,        520, 500,      archerSkill(4), 400},
    {5,        560, 550,      archerSkill(5), 450},
    {6,        600, 600,      archerSkill(6), 500},
};
// clang-format on

struct Wing {
  Name side;
  double outward;  // along x
  std::span<const Column> columns;

  [[nodiscard]] std::string archer(const Row& row, const Column& column) const {
    return std::string(side) + std::to_string(row.number) + '_' + std::to_string(column.number);
  }
};

std::array<Wing, 2> wingsOf(const Parade& parade) {
  // Four columns a wing make 2 x 3 x 4 = 24 archers. The left wing keeps its last columns, 3 to 6,
  // and the right its first, 1 to 4: on both sides those nearest the middle.
  const std::size_t width = parade.seats == Parade::Seats::All36 ? 6 : 4;
  return {{{"left", -1, std::span(kLeftColumns).last(width)}, {"right", 1, std::span(kRightColumns).first(width)}}};
}

// Archers are placed and moved wing by wing, but start and stop row by row.

void walk(Pve& pve, const Parade& parade, double dy) {
  for (const Wing& wing : wingsOf(parade)) {
    for (const Row& row : kRows) {
      for (const Column& column : wing.columns) pve.SentryWalkBy(wing.archer(row, column), kWalkSeconds, 0, dy);
    }
  }
}

template <class Fn>
void forEachArcher(const Parade& parade, const Row& row, Fn order) {
  for (const Wing& wing : wingsOf(parade)) {
    for (const Column& column : wing.columns) order(wing.archer(row, column));
  }
}

}  // namespace

void addArchers(Pve& pve, const Parade& parade) {
  const bool shooting = parade.start == Parade::Start::Shooting;
  for (const Wing& wing : wingsOf(parade)) {
    for (const Row& row : kRows) {
      // Row 1 waits at 180 - 300 = -120, and the +300 of walkIn brings it to 180. The targets are
      // not shifted, because a walking archer keeps his circle.
      const double y = shooting ? row.y : row.y - kBelowMap;
      const double targetY = parade.targetY[static_cast<std::size_t>(row.number - 1)];
      const bool aimsInward = row.number == 3 && parade.rearAim == Parade::RearAim::Inward;
      for (const Column& column : wing.columns) {
        // In row 2, left column 6 stands at 240 - 20 = 220 and right column 1 at 400 + 20 = 420.
        pve.AddSentry(wing.archer(row, column), kArcherSpine, column.skill, parade.power,
                      column.x + wing.outward * row.outward, y, aimsInward ? column.rearTargetX : column.targetX,
                      targetY, parade.targetRadius, shooting);
      }
    }
  }
}

void defineRowStarts(StageTable& fight, const Parade& parade) {
  for (const Row& row : kRows) {
    // The parade is copied because the handler outlives this call; the row can stay a reference,
    // since kRows lasts as long as the program.
    fight.on(row.startStep, [parade, &row](Pve& pve) {
      forEachArcher(parade, row, [&pve](Name archer) { pve.StartSentryAttack(archer); });
    });
  }
}

void armRowStarts(Pve& pve) {
  for (const Row& row : kRows) pve.RegEventDelayCustom(row.startsAfter, row.startStep);
}

void stopArchers(Pve& pve, const Parade& parade) {
  for (const Row& row : kRows) forEachArcher(parade, row, [&pve](Name archer) { pve.StopSentryAttack(archer); });
}

void walkIn(Pve& pve, const Parade& parade) { walk(pve, parade, kBelowMap); }

void walkOut(Pve& pve, const Parade& parade) { walk(pve, parade, -kBelowMap); }

}  // namespace battlescript::stage
