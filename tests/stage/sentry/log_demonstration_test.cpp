/*
 * Fires load callbacks with right and wrong soldiers, and expects a pause only where the
 * callback's number and the soldier's name agree.
 */
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(LogDemonstration, ALoadCallbackHoldsOnlyItsOwnSoldier) {
  const Transcript play = cued("83b9fadf", R"(
      0 enter init_script
      1 fire LoadEnemyCompleted1("soldier12")
      2 fire LoadEnemyCompleted12("soldier1")
      3 fire LoadEnemyCompleted12("soldier12"))");
  EXPECT_THAT(play.from(1).calls(), ElementsAre(R"(PauseWalk("soldier12"))"));
}

}  // namespace
}  // namespace battlescript::test
