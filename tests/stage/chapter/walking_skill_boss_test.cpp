/*
 * Checks one boss script on timelines: the start button that it locks around the opening stories,
 * and two releases of his walk that fall on the same second.
 */
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(WalkingSkillBoss, LocksTheStartButtonUntilHisLastStoryOnAFirstPlayOnly) {
  // It ends one reply short, so the first play can add the last story at 4. The replay puts its
  // answer in front, as it must hold before init_script is entered.
  const std::string opening = R"(
      0 enter init_script
      1 fire LoadEnemyCompleted("boss1")
      2 enter State_Construct
      3 fire StoryEnd(110450903)
  )";
  const Transcript first = cued("aa93a01a", opening + "4 fire StoryEnd(110450904)");
  EXPECT_THAT(first.timesOf(R"(SetNodeTouchEnable("btnStart", false)"), ElementsAre(1));
  EXPECT_THAT(first.timesOf(R"(SetNodeTouchEnable("btnStart", true)"), ElementsAre(4));

  const Transcript replay = cued("aa93a01a", "0 answer isGateClear() = true" + opening);
  EXPECT_THAT(replay.calls("SetNodeTouchEnable"), IsEmpty());
  EXPECT_THAT(replay.calls("ShowStoryByArray"), IsEmpty());
}

TEST(WalkingSkillBoss, IsReleasedBeforeTheSkillAThatEndsAtTheSameInstant) {
  const Transcript play = cued("aa93a01a", R"(
      0  enter State_Begin
      42 end)");
  EXPECT_THAT(play.timesOf("addBuffWithoutEnemy"), ElementsAre(6, 18, 30, 42));
  // His release and the end of the skill's stand each resume the walk, hence the same second
  // twice.
  EXPECT_THAT(play.timesOf("ResumeWalk"), ElementsAre(42, 42));
}

}  // namespace
}  // namespace battlescript::test
