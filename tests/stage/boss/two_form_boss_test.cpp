/*
 * Checks a boss who falls, comes back and makes room for a second enemy. One test lets a simulated
 * battle run by itself and inspects the field, while the others feed a script fixed events and
 * compare the seconds of its calls.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(TwoFormBoss, ComesBackOnlyToMakeWayForHisSecondForm) {
  TestBattle battle("892bf10e");
  battle.runToFight();
  const auto first = [&] { return battle->field.find("boss1"); };
  const auto second = [&] { return battle->field.find("boss2"); };
  ASSERT_TRUE(battle.runUntil([&] { return !first()->alive(); }));
  // Waiting for his death first is needed, because his first life would satisfy this wait at once.
  ASSERT_TRUE(battle.runUntil([&] { return first()->alive(); }));
  battle.run(3);
  EXPECT_EQ(battle->enemies.getEnemyPos("boss1"), (Point{320, 5000}));
  EXPECT_FALSE(first()->walking());
  EXPECT_EQ(battle->enemies.getEnemyPos("boss2"), (Point{320, 950}));
  EXPECT_TRUE(second()->invulnerable);

  ASSERT_TRUE(battle.runToClose());
  EXPECT_FALSE(second()->alive());
  EXPECT_TRUE(battle->fight.isWin());
}

TEST(TwoFormBoss, ReleasesHisSecondFormOnlyForAFifthBatchAfterTheSwap) {
  const Transcript play = cued("b200a872", R"(
      0  enter State_Begin
      1  fire onRoundBatchStart(1, 5)
      2  fire EnemyDie("boss1")
      3  fire EnemyReborn()
      5  fire onRoundBatchStart(1, 5)
      20 fire onRoundBatchStart(2, 3)
      30 fire onRoundBatchStart(2, 5)
      50 end)");
  // Only the batch at 30 releases him, 8 s later. A release by the batches at 1, 5 or 20 would add
  // 9, 13 or 28 to the list.
  EXPECT_THAT(play.timesOf("MakeDestructible"), ElementsAre(38));
}

TEST(TwoFormBoss, KeepsTheFirstFormsTimersThroughBothChangesOfState) {
  const Transcript play = cued("892bf10e", R"(
      0    enter State_Begin
      0    fire onRoundBatchStart(1, 3)
      7    fire onHpEvent("boss1", 1)
      7.2  fire EnemyDie("boss1")
      8    fire EnemyReborn()
      12.5 end)");
  EXPECT_EQ(play.timeOf(R"(ChangeState("State_Begin_02"))"), 10.4);
  // The casts keep their pace of one second through the death at 7.2, the rebirth at 8 and the
  // change of state at 10.4, so neither change drops or restarts a timer.
  EXPECT_THAT(play.timesOf("CastSkillWithPos(3024"), ElementsAre(5.9, 6.9, 7.9, 8.9, 9.9, 10.9, 11.9));
  EXPECT_THAT(play.callsAt(10), Contains(R"(ResumeWalk("boss1"))"));
}

}  // namespace
}  // namespace battlescript::test
