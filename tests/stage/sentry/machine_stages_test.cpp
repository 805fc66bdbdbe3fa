/*
 * Checks stages with machines: that several of one name all act, when the closing stories hold
 * back the end, and which controls a newcomer lacks. Each test compares several stages or several
 * ways to play one.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

using ::testing::Each;
using ::testing::Field;
using ::testing::Gt;

TEST(MachineStages, MachinesOfOneNameAllStandAndActInBothRounds) {
  for (const auto& [id, machines] : {std::pair{"08d7c014", 2}, {"54bd1d0d", 4}, {"02f18319", 2}}) {
    SCOPED_TRACE(id);
    TestBattle stage(id);
    ASSERT_TRUE(stage.runToClose());
    EXPECT_THAT(stage->sentries.all(), SizeIs(machines));
    EXPECT_THAT(stage->sentries.all(), Each(Field(&headless::Sentry::shots, Gt(0))));
  }
}

TEST(MachineStages, OnlyAFirstWinWaitsForTheClosingStories) {
  const Transcript firstWin = played("4ce6f626");
  // ElementsAre with one time also demands that FightEnd() is called just once, at the moment when
  // this story ends.
  EXPECT_THAT(firstWin.timesOf("FightEnd()"), ElementsAre(firstWin.timeOf("fire StoryEnd(110431003)")));
  EXPECT_THAT(played("4ce6f626", {.replay = true}).calls("ShowStory"), IsEmpty());
  EXPECT_THAT(played("4ce6f626", {.lose = true}).calls("ShowStory"), IsEmpty());
}

TEST(MachineStages, OnlyANewcomerGoesWithoutChatAndSkillB) {
  for (const bool replay : {false, true}) {
    TestBattle stage("274b5fe1", {.replay = replay});
    ASSERT_TRUE(stage.runToClose());
    // The flag doubles as the expected value: locked on a first play, free on a replay.
    EXPECT_EQ(stage->controls.canTap("btnChat"), replay);
    EXPECT_EQ(stage->controls.canTapSkill(2), replay);
  }
}

}  // namespace
}  // namespace battlescript::test
