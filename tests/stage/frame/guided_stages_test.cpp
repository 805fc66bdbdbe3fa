/*
 * Checks stages that a guide or a story leads through. Timelines supply the replies for which a
 * script waits and measure what follows them, and whole battles compare a first play with a replay
 * or a win with a loss.
 */
#include <string>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(GuidedBoss, WaitsForTheGuideAndThenCastsInALoopUntilAStepFindsHimDead) {
  const Transcript play = cued("acc0d75e", R"(
      0   enter State_Begin
      99  fire GuideStepEnd("any")
      147 answer isEnemyAlive("zb") = false
      300 end)");
  // He sets out one second after the guide's reply, not at a time of his own.
  EXPECT_THAT(play.timesOf("MoveEnemyByPath"), ElementsAre(100));
  // One turn of the loop takes 25.6 s: 110.9 becomes 136.5 here, and 120.6 becomes 146.2 below.
  EXPECT_THAT(play.timesOf("CastSkillWithPos(3005"), ElementsAre(110.9, 136.5));
  EXPECT_THAT(play.timesOf("CastSkillWithPos(3004"), ElementsAre(120.6, 146.2));
  // The pending step still resumes his walk and arms the next timer without asking; only then is
  // he found dead and the loop ended.
  EXPECT_THAT(play.from(147).calls(), ElementsAre(R"(ResumeWalk("zb"))", R"(RegEventDelayCustom(10, "Delay_2"))",
                                                  R"(isEnemyAlive("zb") = false)"));
}

TEST(GuidedBoss, OnAReplayTheHostStartsTheFightBehindTheLockedButton) {
  for (const bool replay : {false, true}) {
    TestBattle stage("acc0d75e", {.replay = replay});
    stage.runToFight();
    // On a replay the button stays locked, and runToFight gets to the fight all the same.
    EXPECT_EQ(stage->controls.canTapStart(), !replay);
    ASSERT_TRUE(stage.runToClose());
    EXPECT_THAT(stage.transcript().calls("MoveEnemyByPath"), SizeIs(1));
    EXPECT_EQ(stage->stories.read.empty(), replay);
  }
}

TEST(GuidedStages, TheStoryCallWithoutAStoryShowsNothingAndGetsNoReply) {
  const Transcript play = played("10a1e038");
  EXPECT_THAT(play.calls("ShowStoryByArray"), SizeIs(1));
  // The call is made once, but a script that waited for its reply would wait for good.
  EXPECT_THAT(play.timesOf("fire StoryEnd"), IsEmpty());
}

TEST(GuidedGuest, TheRewardTakenSkipsHisFirstCastButNotHisSecond) {
  const auto castsWhen = [](const std::string& taken) {
    return cued("8e34b327", "0 answer bFirstConsumeTaked() = " + taken + R"(
        0  enter State_Begin
        1  fire StoryEnd(90942003)
        40 fire StoryEnd(90942001)
        99 end)")
        .timesOf("CastHeroSkill(9)");
  };
  // The casts follow 3 s and 17 s after the story that ends at 40; the one at 1 leads to none.
  EXPECT_THAT(castsWhen("0"), ElementsAre(43, 57));
  // An answer of 2 counts as taken as well.
  EXPECT_THAT(castsWhen("2"), ElementsAre(57));
}

TEST(GuidedGuest, ClosesEveryWinWithItsStoriesAndALossWithout) {
  EXPECT_THAT(played("8e34b327", {.replay = true}).calls("Add(90942004)"), SizeIs(1));
  EXPECT_THAT(played("8e34b327", {.lose = true}).calls("Add(90942004)"), IsEmpty());
}

}  // namespace
}  // namespace battlescript::test
