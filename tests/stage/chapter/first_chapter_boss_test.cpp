/*
 * Checks a boss who is reborn after his first death and stays dead after the second. The timelines
 * put a death where timers set earlier are still pending, and a whole simulated battle confirms
 * the new map and the final state.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(FirstChapterBoss, IsRebornOnceThoughAPendingTimerBearsTheNameOfASecondLifeStep) {
  // He is released so that "Delay_16", "Delay_24" and "Delay_25" of his first life all fall due just after his death.
  const Transcript play = cued("b88c5bb7", R"(
      0    enter State_Begin
      63.5 fire EnemyAllDie()
      78   fire EnemyDie("zj")
      130  end)");
  EXPECT_THAT(play.timesOf("RebornEnemy"), ElementsAre(78.1));
  // This old timer runs half a second after the rebirth, in his second life, and must not bring
  // about another rebirth.
  EXPECT_THAT(play.timesOf("timer State_Begin.Delay_16"), ElementsAre(78.6));
  EXPECT_THAT(play.from(78).timesOf("AddEnemyToPath"), SizeIs(8));
  EXPECT_THAT(play.timesOf("FreezeTower(4, 12)"), ElementsAre(108.5));
}

TEST(FirstChapterBoss, AnEarlySecondDeathLeavesOnlyTheNewMusicAndBackdrop) {
  const Transcript play = cued("b88c5bb7", R"(
      0     enter State_Begin
      100   fire EnemyDie("zj")
      103.3 answer isEnemyAlive("zj") = false
      103.3 fire EnemyDie("zj")
      150   end)");
  EXPECT_THAT(play.callsAt(103.3), ElementsAre("KillAllEnemy()", "Shake(18)"));
  // The removal falls 0.3 s after the second death, so a step already on its way is still carried
  // out.
  EXPECT_THAT(play.timesOf("RemoveSpine"), ElementsAre(103.6));
  // After the music the chain asks once more, hears that he is dead and makes no further call up
  // to 150.
  EXPECT_THAT(play.from(104).calls(), ElementsAre("PlayFightBGM2()", R"(isEnemyAlive("zj") = false)"));
}

TEST(FirstChapterBoss, ComesBackOnANewMapAndStaysDeadTheSecondTime) {
  TestBattle battle("b88c5bb7");
  ASSERT_TRUE(battle.runToClose());
  EXPECT_EQ(battle->enemies.mapImage, "Background/pve/map_1b");
  // The text names no enemy, so a death event for anyone else would upset the count.
  EXPECT_THAT(battle.transcript().timesOf("fire EnemyDie"), SizeIs(2));
  EXPECT_EQ(battle->field.find("zj")->life, headless::Enemy::Life::Dead);
}

}  // namespace
}  // namespace battlescript::test
