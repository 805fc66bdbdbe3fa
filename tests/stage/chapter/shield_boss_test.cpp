/*
 * Checks when a boss can be hurt, by striking him at chosen seconds of a simulated battle, and on
 * a timeline what his steps do once he is dead.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(ShieldBoss, TakesNoDamageFromSixToThirteenSeconds) {
  TestBattle battle("5c672605");
  battle.runToFight();
  const auto isHurtByABlow = [&battle] {
    headless::Enemy& boss = *battle->field.find("boss1");
    const double before = boss.health;
    // A fixed exposure keeps the result independent of what the battle has left there.
    boss.exposure = 1;
    battle->field.hurt(boss, 1);
    return boss.health < before;
  };
  // The runs add up to looks at 5.9, 6.1, 12.9 and 13.1 s, one on each side of both limits.
  battle.run(5.9);
  EXPECT_TRUE(isHurtByABlow());
  battle.run(0.2);
  EXPECT_FALSE(isHurtByABlow());
  battle.run(6.8);
  EXPECT_FALSE(isHurtByABlow());
  battle.run(0.2);
  EXPECT_TRUE(isHurtByABlow());
}

TEST(ShieldBoss, DeadBetweenActionAndBuffDoesNothingMore) {
  const Transcript play = cued("5c672605", R"(
      0  enter State_Begin
      38 answer isEnemyAlive("boss1") = false
      60 end)");
  EXPECT_THAT(play.timesOf("PlayCustomAction"), ElementsAre(37));
  // Each of the four later steps asks by itself and stops.
  EXPECT_THAT(play.from(38).calls(), ElementsAreArray(std::vector<std::string>(4, R"(isEnemyAlive("boss1") = false)")));
}

}  // namespace
}  // namespace battlescript::test
