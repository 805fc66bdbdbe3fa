/*
 * Checks the closing scene in which two treasures rise, the player may tap and one treasure is
 * handed over. Two tests build their battle straight from a stage definition, so the same steps
 * can run for both chapters with the expected values taken from a table. The others run a script
 * by its id, as a whole battle or on a timeline of replies that begins in State_End.
 */
#include "battlescript/stage/chapter/treasure_reveal.hpp"

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

using headless::PlayOptions;

// A stage definition together with what is expected of its closing scene.
struct Chapter {
  stage::StageSource source;
  // Names the scenery node to look for and also goes into the plan of the simulated battle.
  Name bigTreasure;
  // The number that the fight must have on record once the scene is over.
  int treasureNo;
  // Time from the appearance of the small treasure until it can be tapped.
  double riseSeconds;

  [[nodiscard]] headless::StagePlan plan() const { return {.treasure = bigTreasure}; }
};

const Chapter kOne{{"test", "chapter1", stage::defineChapterOneReveal}, "taipingyaoshu", 1, 3.4};
const Chapter kFour{{"test", "chapter4", stage::defineChapterFourReveal}, "hetuluoshu", 2, 2.7};

TEST(TreasureReveal, FollowsEveryFightOfChapterOneButOnlyAFirstWinOfChapterFour) {
  // Plays a whole battle and returns the recorded treasure, which is empty if none was handed
  // over. The checks inside are EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  const auto handedOver = [](const Chapter& chapter, PlayOptions options) {
    TestBattle battle(chapter.source, chapter.plan(), options);
    EXPECT_TRUE(battle.runToClose());
    EXPECT_EQ(battle->fight.isWin(), !options.lose);
    return battle->fight.treasureHandedOver;
  };
  // The replay is won and the lost play is a first one, so each option breaks just one of the two
  // conditions of chapter four.
  for (const PlayOptions options : {PlayOptions{.replay = true}, PlayOptions{.lose = true}}) {
    EXPECT_EQ(handedOver(kOne, options), 1);
    EXPECT_EQ(handedOver(kFour, options), std::nullopt);
  }
}

TEST(TreasureReveal, RaisesBothTreasuresAndTakesATapOnlyAtTheSecondGuide) {
  for (const Chapter& chapter : {kOne, kFour}) {
    SCOPED_TRACE(chapter.bigTreasure);
    TestBattle battle(chapter.source, chapter.plan());
    headless::Scenery& scenery = battle->scenery;
    const auto secondsUntil = [&battle](const std::function<bool()>& done) {
      const BattleTime start = battle.now();
      EXPECT_TRUE(battle.runUntil(done));
      return toSeconds(battle.now() - start);
    };

    ASSERT_TRUE(battle.runUntil([&] { return scenery.find("xiaoyuxi") != nullptr; }));
    // Both references are read again after the battle has run on, so the nodes must stay where
    // they are in memory while others are added.
    const headless::Node& small = *scenery.find("xiaoyuxi");
    const headless::Node& big = *scenery.find(chapter.bigTreasure);
    EXPECT_EQ(small.place.at(battle.now()), headless::kTreasurePoint);
    EXPECT_EQ(big.tapArea, Point{});

    // The rise ends when the tap area opens to 640 by 1136. The comparison allows for rounding
    // only, so a step earlier or later fails.
    EXPECT_DOUBLE_EQ(secondsUntil([&] { return small.tapArea == Point{640, 1136}; }), chapter.riseSeconds);
    for (const headless::Node* node : {&small, &big}) EXPECT_EQ(node->place.at(battle.now()), (Point{320, 586}));
    EXPECT_EQ(small.animator.current(battle.now()), "loop_1");
    EXPECT_EQ(big.animator.current(battle.now()), "loop_2");

    ASSERT_TRUE(battle.runUntil([&] { return scenery.find("jihuo") != nullptr; }));
    // The tap area is taken back as soon as the next node appears, and the battle closes one
    // second after that.
    EXPECT_EQ(small.tapArea, Point{});
    EXPECT_DOUBLE_EQ(secondsUntil([&] { return battle->closed(); }), 1);
    EXPECT_EQ(battle->fight.treasureHandedOver, chapter.treasureNo);
  }
}

TEST(TreasureReveal, PlaysBothTimelinesOnOneDarkOverlay) {
  TestBattle battle("979a6088");
  ASSERT_TRUE(battle.runUntil([&] { return battle->scenery.find("back") != nullptr; }));
  const headless::Node& overlay = *battle->scenery.find("back");
  EXPECT_EQ(overlay.animator.current(battle.now()), "play");
  ASSERT_TRUE(battle.runToClose());
  // The reference still points to the node found at the start, so the second timeline must have
  // run on that one and not on a new overlay.
  EXPECT_EQ(overlay.animator.current(battle.now()), "play1");
}

TEST(TreasureReveal, IgnoresRepliesThatAreNotItsOwn) {
  const Transcript play = cued("979a6088", R"(
      0 enter State_End
      1 fire StoryEnd(110451001)
      1 fire GuideStepEnd(210029)
      1 fire GuideStepEnd("task_pve_1_5_3_baowu")
      1 fire SpineEnd(1)
      1 fire SpineEnd(4)
      9 end)");
  // The calls made on entering State_End are left out, and the timeline runs on to 9 so that a
  // late reaction would show as well.
  EXPECT_THAT(play.from(1).calls(), IsEmpty());
}

TEST(TreasureReveal, HandsOverOnceIfAPlayEndsWithThreeBeforeItsTimer) {
  const Transcript play = cued("979a6088", R"(
      0   enter State_End
      1   fire GuideStepEnd(210031)
      1.5 fire SpineEnd(3)
      9   end)");
  // The end of the play hands the treasure over at 1.5, and the timer that falls due later must
  // not do so again.
  EXPECT_THAT(play.timesOf("FightEndToGovernment(2)"), ElementsAre(1.5));
}

}  // namespace
}  // namespace battlescript::test
