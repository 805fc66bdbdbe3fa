/*
 * Checks a fight with two bosses, of whom the first falls and returns while timed chains keep
 * running across the change of state. A simulated battle measures how long he stands after his
 * return, and two timelines pin the order of the seals and the seconds of the casts.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(TwoGenerals, TheFirstStandsForThreeSecondsWhenHeIsBack) {
  TestBattle battle("90472432");
  battle.runToFight();
  const auto general = [&] { return battle->field.find("boss1"); };
  ASSERT_TRUE(battle.runUntil([&] { return !general()->alive(); }));
  ASSERT_TRUE(battle.runUntil([&] { return general()->alive(); }));
  // The looks at 2.9 s and 3.1 s enclose the three seconds from both sides.
  battle.run(2.9);
  EXPECT_FALSE(general()->walking());
  battle.run(0.2);
  EXPECT_TRUE(general()->walking());
}

TEST(TwoGenerals, SealsGoRoundUntilTheSecondDeath) {
  const Transcript play = cued("90472432", R"(
      0  enter State_Begin
      20 fire EnemyDie("boss1")
      24 fire EnemyReborn()
      46 answer isEnemyAlive("boss1") = false
      46 fire EnemyDie("boss1")
      90 end)");
  // The slots go round as 4, 1, 2, 3, 5 and begin again at 4. The text is compared here, not the
  // time.
  EXPECT_THAT(play.calls("FreezeTower("), ElementsAre("FreezeTower(4, 3)", "FreezeTower(1, 3)", "FreezeTower(2, 3)",
                                                      "FreezeTower(3, 3)", "FreezeTower(5, 3)", "FreezeTower(4, 3)"));
  EXPECT_THAT(play.timesOf("KillAllEnemy"), ElementsAre(47.8));
}

TEST(TwoGenerals, EachLoopOutlastsTheChangeOfStateAndEndsWithItsOwnGeneral) {
  const Transcript play = cued("90472432", R"(
      0  enter State_Begin
      0  fire onRoundBatchStart(1, 3)
      0  fire onRoundBatchStart(1, 5)
      35 answer isEnemyAlive("boss1") = false
      35 fire EnemyDie("boss1")
      42 answer isEnemyAlive("boss1") = true
      42 fire EnemyReborn()
      60 answer isEnemyAlive("boss2") = false
      99 end)");
  // After his death at 35 the loop stays ended, even though he is reported alive again from 42.
  EXPECT_THAT(play.from(20).timesOf("CastSkillWithPos(3024"), ElementsAre(31.1));
  // These casts are 11 s apart, so the next would fall at 67.9, after the second general is
  // reported dead at 60.
  EXPECT_THAT(play.timesOf("CastSkillWithPos(3005"), ElementsAre(45.9, 56.9));
  EXPECT_THAT(play.timesOf("CastSkillWithPos(3004"), ElementsAre(51));
}

}  // namespace
}  // namespace battlescript::test
