/*
 * Checks the balls that the bosses throw: the soldiers that come out of them, the seals they put
 * on towers, and the rages that low health sets off. Flight times are worked out as distance over
 * speed and compared with the battle's clock. The cued tests set the boss's life and place by
 * hand, and the last test covers the stories before the fight.
 */
#include <vector>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

// Gives the places at the current time, in the field's own order, so the tests can read the first
// soldier with front and the latest with back.
std::vector<Point> placesOf(TestBattle& stage, int npcId) {
  std::vector<Point> places;
  for (const headless::Enemy& enemy : stage->field.all()) {
    if (enemy.npcId == npcId) places.push_back(enemy.place.at(stage.now()));
  }
  return places;
}

TEST(FlyBallBoss, EachBallBecomesASoldierWhereAndWhenItLands) {
  constexpr int kFirstVolley = 230801;
  TestBattle stage("1067f728");
  // The volley leaves one second after the fight starts, and the flight times below count from
  // there.
  const double thrown = stage.runToFight() + 1;

  // The hand is at (280, 1030). The shortest throw comes down first, and the longest last.
  ASSERT_TRUE(stage.runUntil([&] { return !placesOf(stage, kFirstVolley).empty(); }));
  EXPECT_THAT(placesOf(stage, kFirstVolley), ElementsAre(Point{295, 880}));
  // From (280, 1030) to (295, 880) is 15 across and 150 up, or 150.75 in a straight line. At a
  // speed of 230 that takes about 0.655 seconds.
  EXPECT_NEAR(toSeconds(stage.now()) - thrown, 150.75 / 230, 0.001);

  stage->towers.DestroyAllTower();
  ASSERT_TRUE(stage.runUntil([&] { return placesOf(stage, kFirstVolley).size() == 6; }));
  EXPECT_EQ(placesOf(stage, kFirstVolley).back(), (Point{345, 680}));
  EXPECT_NEAR(toSeconds(stage.now()) - thrown, 355.98 / 230, 0.001);
}

TEST(FlyBallBoss, ASealTakesHoldWhenItsBallArrives) {
  TestBattle stage("e9f2947c");
  stage.runToFight();
  const headless::Tower& tower = *stage->towers.on(2);
  ASSERT_TRUE(stage.runUntil([&] { return tower.sealEffect == 11037; }));

  // The ball leaves from the boss's hand, 40 to the left of his place and 80 further along y. With
  // the boss at (300, 500) that is (260, 580), the point that the cued test below expects.
  const Point hand = stage->enemies.getEnemyPos("BOSS1") + Point{-40, 80};
  const double flight = toSeconds(stage.now()) - stage.transcript().timeOf("FlyBallFreezeTower");
  EXPECT_NEAR(flight, headless::distance(hand, headless::slotPoint(2)) / 300, 0.001);
  EXPECT_EQ(tower.sealedUntil, stage.agenda.in(5));
}

TEST(FlyBallBoss, OneHitPastBothThresholdsRunsBothRagesInStep) {
  TestBattle stage("1067f728");
  const double hit = stage.runToFight() + 33;
  stage.run(33);
  headless::Enemy& boss = *stage->field.living("BOSS1");
  boss.exposure = boss.health;
  // One blow of seven tenths of his full health leaves him 30 percent at most, so both thresholds
  // are passed in the same moment.
  stage->field.hurt(boss, 0.7 * boss.type.health);
  stage.run(1);
  EXPECT_FALSE(stage->field.living("BOSS1")->walking());
  stage.run(7);
  EXPECT_TRUE(stage->field.living("BOSS1")->walking());

  const Transcript play = stage.transcript().from(hit);
  EXPECT_THAT(play.timesOf("fire onHpEvent"), ElementsAre(hit, hit));
  EXPECT_THAT(play.calls("FlyBallFreezeTower"), SizeIs(8));
  // At each step the first rage goes first. Their first drops are of different types.
  const auto dropOf = [](const char* type) { return ::testing::AllOf(StartsWith("FlyBallAdd"), HasSubstr(type)); };
  using ::testing::_;
  // Six calls fall together, three for each rage, with the drop in the middle of each three.
  EXPECT_THAT(play.callsAt(hit + 2), ElementsAre(_, dropOf("230807"), _, _, dropOf("230813"), _));
}

TEST(FlyBallBoss, OnceDeadStillThrowsFromWhereHeFell) {
  // Both rages start at 30 while he lives. The answers change at 36, so the throw at 37 already
  // works with his death and his last place.
  const Transcript play = cued("e9f2947c", R"(
      0  enter State_Begin
      30 fire onHpEvent("BOSS1", 50)
      30 fire onHpEvent("BOSS1", 35)
      36 answer isEnemyAlive("BOSS1") = false
      36 answer getEnemyPos("BOSS1") = (300, 500)
      40 end)");
  EXPECT_THAT(play.callsAt(30), SizeIs(8));
  EXPECT_THAT(
      play.callsAt(37),
      Contains(R"(FlyBallFreezeTower("UI/Pve/pve_uieffect/Boss_FireBall.layout", (260, 580), 300, 5, 5, 11037))"));
}

TEST(FlyBallBoss, OnlyTheLastOpeningStoryFreesTheStartButton) {
  const Transcript play = cued("1067f728", R"(
      0 enter State_Construct
      1 fire StoryEnd(110230802)
      2 fire StoryEnd(110230804))");
  EXPECT_THAT(play.timesOf("SetNodeTouchEnable"), ElementsAre(2));

  TestBattle replay("1067f728", {.replay = true});
  replay.runToFight();
  EXPECT_FALSE(replay->controls.canTapStart());
}

}  // namespace
}  // namespace battlescript::test
