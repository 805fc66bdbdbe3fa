/*
 * Plays three stages and checks what they lay on the map and when. The first test fires the round
 * hook from a list of cues and reads the transcript, while the others step a live TestBattle and
 * read its state.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(SceneryStages, TheRoundHookLaysItsOverlayForTheFirstTwoRoundsOnly) {
  const Transcript play = cued("334418dc", R"(
      0 enter init_script
      1 fire State_Common.loudRoundRes(1)
      2 fire State_Common.loudRoundRes(2)
      3 fire State_Common.loudRoundRes(3))");
  EXPECT_THAT(play.timesOf("AddSpine"), ElementsAre(1, 2));
}

TEST(SceneryStages, TheBannerIsOnTheMapForTwoSeconds) {
  TestBattle stage("d4c23103");
  stage.runToFight();
  // The three steps bracket the banner: absent at 19.9 seconds, there at 21.9, gone by 22.0.
  stage.run(19.9);
  EXPECT_EQ(stage->scenery.find("111"), nullptr);
  stage.run(2);
  EXPECT_NE(stage->scenery.find("111"), nullptr);
  stage.run(0.1);
  EXPECT_EQ(stage->scenery.find("111"), nullptr);
}

TEST(SceneryStages, TheGuestTowerFightsAlthoughItsSpaceIsHidden) {
  TestBattle stage("6a455774", {.lose = true});
  ASSERT_TRUE(stage.runToClose());
  EXPECT_FALSE(stage->towers.extraSpacesShown);
  ASSERT_NE(stage->towers.on(9), nullptr);
  EXPECT_GT(stage->towers.on(9)->shots, 0);
}

}  // namespace
}  // namespace battlescript::test
