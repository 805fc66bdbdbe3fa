/*
 * Checks a boss who is made to stand by two chains that know nothing of each other: a fixed
 * timetable, and auras set off when he reaches a certain height. The simulated battle moves him
 * onto that height, while the timelines fire the event themselves.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(DancerBoss, WalksAsSoonAsEitherOfTwoOverlappingStandsEnds) {
  // His timetable has him stand from 61 s to 63 s, and his auras for 6 s.
  struct Case {
    double aurasAt;
    double walksAt;
  };
  // Auras at 60 hold him until 66, but the timetable releases him at 63. Auras at 56 end at 62 and
  // release him although the timetable's stand runs until 63.
  for (const auto [aurasAt, walksAt] : {Case{60, 63}, Case{56, 62}}) {
    SCOPED_TRACE(aurasAt);
    TestBattle battle("4855a6bf");
    const double start = battle.runToFight();
    battle.run(aurasAt);
    const auto boss = [&battle]() -> headless::Enemy& { return *battle->field.find("boss1"); };
    // His height lines are emptied first, so the one inserted next is the only one he can cross.
    boss().yLines.clear();
    battle->enemies.insertYEvent("boss1", 408);
    boss().place = Point{350, 408};

    battle.run(walksAt - aurasAt - 0.2);
    EXPECT_FALSE(boss().walking());
    battle.run(0.4);
    EXPECT_TRUE(boss().walking());

    battle.run(5);
    // The early release cuts neither chain short: the cast of the timetable and the end of the
    // auras keep their own times, counted from the start of the fight.
    EXPECT_NEAR(battle.transcript().timeOf("CastSkillWithPos(3031") - start, 62.5, 0.001);
    EXPECT_NEAR(battle.transcript().timeOf(R"(insertDieCircleEnemy("boss1", 200)") - start, aurasAt + 6, 0.2);
  }
}

TEST(DancerBoss, EndsBothChainsAtTheirFirstStepAfterHisDeath) {
  const Transcript play = cued("096d10a8", R"(
      0   enter State_Begin
      60  fire onEnemyYEvent("boss1", 408)
      62  answer isEnemyAlive("boss1") = false
      100 end)")
                              .from(62);
  // 62.5 is a step of the timetable and 66 the end of the auras begun at 60. With no third call,
  // each chain stops at its question.
  EXPECT_THAT(play.timesOf("isEnemyAlive"), ElementsAre(62.5, 66));
  EXPECT_THAT(play.calls(), SizeIs(2));
}

TEST(DancerBoss, IsNotCreatedAgainWithTheSceneryOfRoundTwo) {
  const Transcript play = cued("689b4bcb", R"(
      1 fire State_Common.loudRoundRes(1)
      2 fire State_Common.loudRoundRes(2)
      3 fire State_Common.loudRoundRes(3))");
  EXPECT_THAT(play.timesOf("AddSpine"), ElementsAre(1, 2));
  EXPECT_THAT(play.timesOf("AddIndestructibleEnemy"), ElementsAre(1));
}

}  // namespace
}  // namespace battlescript::test
