/*
 * Checks which batch sets a boss walking, and that his cast breaks off at the step that finds him
 * dead.
 */
#include <fmt/core.h>

#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(BallistaBoss, WalksOnlyAfterBatch25OfTheFirstRound) {
  const Transcript play = cued("b96d55a2", R"(
      0  enter State_Begin
      10 fire onRoundBatchStart(1, 24)
      20 fire onRoundBatchStart(2, 25)
      30 fire onRoundBatchStart(1, 25)
      60 end)");
  // The batch and the round must both match: 24 of round 1 and 25 of round 2 do nothing, and the
  // right pair at 30 s leads to the walk two seconds later.
  EXPECT_THAT(play.timesOf("MoveEnemyByPath"), ElementsAre(32));
}

TEST(BallistaBoss, StopsHisCastAtWhicheverStepFindsHimDead) {
  for (const double diesAt : {3.0, 8.0, 8.75}) {
    const Transcript play = cued("b96d55a2", fmt::format(R"(
        0  enter State_Begin
        0  fire onRoundBatchStart(1, 25)
        {} answer isEnemyAlive("boss1") = false
        60 end)",
                                                         diesAt));
    EXPECT_THAT(play.from(diesAt).calls(), ElementsAre(R"(isEnemyAlive("boss1") = false)")) << diesAt;
  }
}

}  // namespace
}  // namespace battlescript::test
