/*
 * Follows a boss through death and rebirth, first in a simulated battle and then by cues that
 * place his death in the middle of a seal.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(HeightSealer, WalksOnFromWhereHeFellAsSoonAsHeIsBack) {
  TestBattle battle("3906b3df");
  battle.runToFight();
  const auto boss = [&] { return battle->field.find("boss1"); };
  // His death has to be awaited first: he is alive at the start, so the wait for his return would
  // otherwise end at once.
  ASSERT_TRUE(battle.runUntil([&] { return !boss()->alive(); }));
  const Point grave = battle->enemies.getEnemyPos("boss1");
  ASSERT_TRUE(battle.runUntil([&] { return boss()->alive(); }));
  EXPECT_EQ(battle->enemies.getEnemyPos("boss1"), grave);
  EXPECT_TRUE(boss()->walking());

  ASSERT_TRUE(battle.runToClose());
  const Transcript play = battle.transcript();
  EXPECT_THAT(play.timesOf("fire EnemyDie"), SizeIs(2));
  EXPECT_THAT(play.timesOf("fire EnemyReborn"), SizeIs(1));
}

TEST(HeightSealer, FinishesASealBegunInHisFirstLifeAndBeginsNoneInHisSecond) {
  const Transcript play = cued("3906b3df", R"(
      0   enter State_Begin
      1   fire onEnemyYEvent("boss1", 700)
      2   fire onEnemyYEvent("boss1", 600)
      2.2 fire EnemyDie("boss1")
      2.4 fire EnemyReborn()
      5   fire onEnemyYEvent("boss1", 400)
      6   fire onHpEvent("boss1", 1)
      7   fire EnemyDie("boss1")
      40  end)");
  // The seal begun at 2 s lands at 2.8 s although he died at 2.2 s and was back at 2.4 s. The
  // height, health and second death cued from 5 s on add no call.
  EXPECT_THAT(play.timesOf("FreezeTowerWihtEffect"), ElementsAre(2.8, 2.8));
  EXPECT_THAT(play.from(3).calls(), ElementsAre("setCanShowTowerAttRange(true)"));
}

}  // namespace
}  // namespace battlescript::test
