/*
 * Follows one archer and the boss through a long fight, comparing shots and places at chosen
 * times. The archer shoots while walking in, and falls silent while walking out as the boss comes.
 */
#include <algorithm>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

using headless::Sentry;

TEST(LongParade, TheArchersShootAsTheyWalkInAndWalkOutSilentAsTheBossComes) {
  TestBattle stage("7ac497b1");
  const double start = stage.runToFight();
  // Takes seconds since the start of the fight and runs only the difference from now, so the times
  // must ascend.
  const auto runTo = [&](double seconds) { stage.run(start + seconds - toSeconds(stage.now())); };
  const auto& sentries = stage->sentries.all();
  const Sentry& archer = *std::ranges::find(sentries, "right3_4", &Sentry::name);
  const auto archerY = [&] { return archer.place.at(stage.now()).y; };

  runTo(1.5);
  EXPECT_EQ(archer.shots, 0);
  runTo(4);
  EXPECT_GT(archer.shots, 1);
  EXPECT_DOUBLE_EQ(archerY(), -50);

  runTo(600);
  const int shots = archer.shots;
  EXPECT_EQ(archerY(), 100);
  EXPECT_EQ(stage->enemies.getEnemyPos("boss8"), (Point{320, 1200}));

  runTo(630);
  EXPECT_EQ(archer.shots, shots);
  EXPECT_EQ(archerY(), -200);
  EXPECT_LT(stage->enemies.getEnemyPos("boss8").y, headless::kMapHeight);
  EXPECT_EQ(stage->field.find("boss8")->shout, "小的们，冲啊！");
}

}  // namespace
}  // namespace battlescript::test
