/*
 * Checks when stages tell their stories, and what joins the battle around them. TestBattle is used
 * where the order within a play matters, and a whole play's transcript where it only matters
 * whether a story was told.
 */
#include <array>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(ChapterMode, TellsEveryStoryOnceBeforeTheFightStarts) {
  TestBattle opening("5b7ad817");
  // The node has to be seen once before the fight, or its absence afterwards would prove nothing.
  ASSERT_TRUE(opening.runUntil([&] { return opening->scenery.find("SwitchSpineKARV") != nullptr; }));
  opening.runToFight();
  EXPECT_THAT(opening->stories.read, ElementsAre(1100000001, 1100000002, 1100000003, 1100000004, 1100000005));
  EXPECT_EQ(opening->scenery.find("SwitchSpineKARV"), nullptr);
  EXPECT_EQ(opening.transcript().timeOf("enter State_Begin"), opening.transcript().timeOf("BackStartWar"));

  TestBattle neverHandedBack("3936cb15");
  neverHandedBack.runToFight();
  EXPECT_THAT(neverHandedBack->stories.read, ElementsAre(1100000006));
}

TEST(StoryStages, TellTheirStoryOnThePlaysThatItIsFor) {
  // A story counts as told if the transcript of the whole play holds at least one ShowStoryByArray
  // call.
  const auto tells = [](Name id, headless::PlayOptions options) {
    return !played(id, options).calls("ShowStoryByArray").empty();
  };
  const auto onFirstWinReplayAndLoss = [&](Name id) {
    return std::array{tells(id, {}), tells(id, {.replay = true}), tells(id, {.lose = true})};
  };
  EXPECT_THAT(onFirstWinReplayAndLoss("e87274d6"), ElementsAre(true, false, true));
  EXPECT_THAT(onFirstWinReplayAndLoss("f60628d6"), ElementsAre(true, false, false));
  EXPECT_THAT(onFirstWinReplayAndLoss("4a67f033"), ElementsAre(true, true, true));
}

TEST(StoryStages, ReinforcementsJoinDuringTheFight) {
  TestBattle stage("db478f23");
  stage.runToFight();
  // With nobody there at the start, the three found at the close must have joined during the
  // fight.
  EXPECT_THAT(stage->sentries.all(), IsEmpty());
  ASSERT_TRUE(stage.runToClose());
  ASSERT_THAT(stage->sentries.all(), SizeIs(3));
  EXPECT_GT(stage->sentries.all().back().shots, 0);
}

TEST(GuestStages, TheGuestStandsFromTheStartOfAReplayAndComesAfterHisStoryBefore) {
  TestBattle replay("8dd50abd", {.replay = true});
  EXPECT_NE(replay->towers.on(9), nullptr);

  TestBattle first("8dd50abd");
  // The run stops as soon as a story has been read, so the guest is still missing here and stands
  // a tenth of a second later.
  ASSERT_TRUE(first.runUntil([&] { return !first->stories.read.empty(); }));
  EXPECT_EQ(first->towers.on(9), nullptr);
  first.run(0.1);
  EXPECT_NE(first->towers.on(9), nullptr);
}

}  // namespace
}  // namespace battlescript::test
