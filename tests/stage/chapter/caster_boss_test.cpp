/*
 * Follows two boss scripts on timelines, one past the boss's death to see what his pending timers
 * still do, the other from the loading of a round to the moment he is held.
 */
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(CasterBoss, OnceDeadStillCastsWhereHeFellButSealsNothing) {
  const Transcript play = cued("ba0d7367", R"(
      0  enter State_Begin
      20 answer getEnemyPos("zj") = (300, 700)
      20 answer isEnemyAlive("zj") = false
      20 fire EnemyDie("zj")
      60 end)");
  EXPECT_THAT(play.callsAt(20), ElementsAre("KillAllEnemy()", "Shake(18)"));
  EXPECT_THAT(play.callsAt(28.5), Contains("CastSkillWithPos(3024, 300, 700)"));
  // The step that falls due here only asks and stops at the answer; a seal would lengthen the
  // list.
  EXPECT_THAT(play.callsAt(37.5), ElementsAre(R"(isEnemyAlive("zj") = false)"));
}

TEST(CasterBoss, IsCreatedForRoundOneOnlyAndHeldInWhicheverStateHeLoads) {
  const Transcript play = cued("3c0c3230", R"(
      0 enter init_script
      0 fire State_Common.loudRoundRes(1)
      1 enter State_Begin
      2 fire State_Common.LoadEnemyCompleted("someone else")
      3 fire State_Common.LoadEnemyCompleted("zj")
      4 fire State_Common.loudRoundRes(2))");
  EXPECT_THAT(play.timesOf("AddIndestructibleEnemy"), ElementsAre(0));
  // He is created under init_script but loads in State_Begin, and the pause still reaches him. The
  // other enemy's load at 2 causes none.
  EXPECT_THAT(play.timesOf("PauseWalk"), ElementsAre(3));
}

}  // namespace
}  // namespace battlescript::test
