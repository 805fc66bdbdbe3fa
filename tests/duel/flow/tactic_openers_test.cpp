/*
 * Checks the scripts that weaken the enemies before the fight, which advance as talks end and then
 * call startFight.
 */
#include "support/test_duel.hpp"

namespace battlescript::test {
namespace {

// The first end to arrive counts as the first talk's, whatever its number: 5342 at 1 and 7 at 11
// both lead to the damage half a second later. Entering again resets that count, so the 7 at 11
// does not start the fight as the 7 at 5 did.
TEST(TacticOpener, GoesByTheOrderOfTheTalksAndStartsOverWhenEnteredAgain) {
  const Transcript play = cued("05d5583b", R"(
      0  enter XuZhanStart
      1  fire StoryEnd(5342)
      5  fire StoryEnd(7)
      10 enter XuZhanStart
      11 fire StoryEnd(7)
      20 end)");
  EXPECT_THAT(play.timesOf("decHpBeforPkOnAllEnemyHero(0.4)"), ElementsAre(1.5, 11.5));
  EXPECT_THAT(play.timesOf("onPlayTalk(5342)"), ElementsAre(2, 12));
  EXPECT_THAT(play.callsAt(6), ElementsAre(StartsWith("shake"), StartsWith("addEffectOnEnemyRoleHead"),
                                           "AddBuffInBeforPkOnAllEnemyHero(3001)", "startFight()"));
  EXPECT_THAT(play.timesOf("startFight"), ElementsAre(6));
}

TEST(TacticOpener, HoldsTheGameSpeedAtOneAndLeavesOnlyTheEnemiesWeakened) {
  headless::DuelPlan plan = duelAround("43e44b8e");
  plan.gameSpeed = 1.45;
  TestDuel duel(plan);
  EXPECT_EQ(duel->flow.getGameSpeed(), 1);
  ASSERT_TRUE(duel.runTo(TestDuel::Stage::Fighting));
  EXPECT_EQ(duel->flow.getGameSpeed(), 1.45);
  for (const headless::Duelist& hero : duel->heroes.all()) {
    EXPECT_NEAR(hero.health / headless::kDuelistHealth, hero.mine ? 1 : 0.1, 1e-9);
    EXPECT_EQ(hero.buffs, hero.mine ? std::vector<int>{} : std::vector{3001});
  }
}

TEST(TacticOpener, TheOlderFormGoesOnAfterTwoTalksAndShowsItsHeroAfterOne) {
  const Transcript play = cued("7ea72fee", R"(
      0  enter XuZhanStart
      1  fire StoryEnd(3)
      10 fire StoryEnd(1)
      20 fire StoryEnd(2)
      30 end)");
  EXPECT_THAT(play.timesOf("playSpine"), ElementsAre(20));
  // The fight starts five seconds after the second end and again after the third, but not after
  // the first.
  EXPECT_THAT(play.timesOf("startFight"), ElementsAre(15, 25));
}

}  // namespace
}  // namespace battlescript::test
