/*
 * Checks that a dead carrier splits into nine soldiers, on the right path and around the place of
 * its death. Cued deaths test how the carrier is found by name, a battle tests the places, and
 * whole plays test the total.
 */
#include <string>
#include <vector>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

using ::testing::AllOf;
using ::testing::Each;

TEST(Carriers, ASplitFindsItsCarrierByTheWholeName) {
  const Transcript play = cued("e410cc8d", R"(
      0   enter State_Begin
      0.2 fire EnemyDie("fei1")
      0.4 fire EnemyDie("fei10")
      0.6 fire EnemyDie("fei18")
      0.6 fire EnemyDie("fe"))");
  // Wants eleven calls at that moment, nine of which add a soldier on the path. The comma after
  // the path keeps "2" from also matching a path such as 20.
  const auto splitsOnto = [](const std::string& path) {
    const auto soldier = StartsWith(R"(AddEnemyInPathWithOffset("", 1050006, )" + path + ",");
    return AllOf(SizeIs(11), Contains(soldier).Times(9));
  };
  EXPECT_THAT(play.callsAt(0.2), splitsOnto("2"));
  EXPECT_THAT(play.callsAt(0.4), splitsOnto("4"));
  EXPECT_THAT(play.callsAt(0.6), IsEmpty());
}

TEST(Carriers, TheSoldiersSpillOutAroundWhereTheCarrierDied) {
  TestBattle stage("e410cc8d");
  stage.runToFight();
  stage->towers.DestroyAllTower();
  stage.run(8.05);
  const Point wreck = stage->enemies.getEnemyPos("fei");
  ASSERT_LT(wreck.y, 800);
  stage->field.kill(*stage->field.living("fei"));
  // Runs what the death has made due without letting time pass, so the soldiers are measured where
  // they appear.
  stage.run(0);

  std::vector<double> distances;
  for (const headless::Enemy& enemy : stage->field.all()) {
    if (enemy.npcId != 1050006) continue;
    EXPECT_TRUE(enemy.walking() && enemy.exposedAt(stage.now()));
    distances.push_back(headless::distance(enemy.place.at(stage.now()), wreck));
  }
  ASSERT_THAT(distances, SizeIs(9));
  EXPECT_EQ(distances.front(), 0);
  EXPECT_THAT(distances, Each(::testing::Lt(29)));
}

TEST(Carriers, AWonFightSeesEveryCarrierSplit) {
  // Nine soldiers for each of 18 carriers make 162 calls, and 19 carriers make 171.
  EXPECT_THAT(played("e410cc8d").calls("AddEnemyInPathWithOffset"), SizeIs(18 * 9));
  EXPECT_THAT(played("b689a632").calls("AddEnemyInPathWithOffset"), SizeIs(19 * 9));
}

}  // namespace
}  // namespace battlescript::test
