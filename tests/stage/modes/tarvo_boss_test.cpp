/*
 * Checks where a boss stands who is placed by hand yet belongs to a path, and that a boss who
 * loads late is not sent along it.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(TarvoBoss, FallsWhereHeWasPutAlthoughHeIsOnAPath) {
  TestBattle stage("d739fcb9");
  ASSERT_TRUE(stage.runToClose());
  EXPECT_EQ(stage->field.find("boss1")->path, 1);
  EXPECT_FALSE(stage->enemies.isEnemyAlive("boss1"));
  EXPECT_EQ(stage->enemies.getEnemyPos("boss1"), (Point{265, 710}));
}

TEST(TarvoBoss, IsNotPutOnHisPathIfHeLoadsAfterTheFightHasStarted) {
  // Here boss1 loads a second after State_Begin, which is too late.
  const Transcript play = cued("d739fcb9", R"(
      0 enter State_Construct
      1 fire LoadEnemyCompleted("boss2")
      2 enter State_Begin
      3 fire LoadEnemyCompleted("boss1"))");
  EXPECT_THAT(play.calls("MoveEnemyTarvoByPath"), IsEmpty());
}

}  // namespace
}  // namespace battlescript::test
