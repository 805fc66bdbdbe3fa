/*
 * Checks duels that break off their first fight and start a second with other heroes. The cued
 * tests send fight events by hand to pin down which one triggers the switch and that it happens
 * once; the full duels then check that the state of the first fight does not leak into the second.
 */
#include "support/test_duel.hpp"

namespace battlescript::test {
namespace {

// The third own death at 7 switches. The enemies' third at 5 and the second own one at 6 do not,
// nor does the repeat at 8. Entering stratFight again at 20 rearms nothing, so the events at 21
// and 22 have no effect.
TEST(SecondDuel, TheChampionsTakeOverOnceAtTheThirdOwnDeath) {
  const Transcript play = cued("a3288d1e", R"(
      0  enter stratFight
      1  fire onFightEvent(true, 1, 1)
      2  fire onFightEvent(false, 1, 1)
      3  fire StoryEnd(6)
      4  fire onFightEvent(false, 1, 2)
      5  fire onFightEvent(false, 0, 3)
      6  fire onFightEvent(true, 0, 2)
      7  fire onFightEvent(true, 0, 3)
      8  fire onFightEvent(true, 0, 3)
      10 fire StoryEnd(4)
      20 enter stratFight
      21 fire onFightEvent(false, 1, 1)
      22 fire onFightEvent(true, 0, 3))");
  EXPECT_THAT(play.timesOf("onPlayTalk"), ElementsAre(2, 7));
  EXPECT_THAT(play.timesOf("setEnd"), ElementsAre(7));
  EXPECT_THAT(play.timesOf("startFight"), ElementsAre(13.3));
}

// The switch at 3 plays its talk two seconds later, and the talk's end at 6 leads to the new fight
// at 7.1. The deaths of both sides at 4 come too late to switch again. The timer due at 8.1 still
// shows hero 13, although FightEnd was entered at 7.5.
TEST(SecondDuel, TheRematchComesOnceAtTheFirstDeathOnEitherSide) {
  for (const std::string side : {"true", "false"}) {
    const Transcript play = cued("711f9984", R"(
        0 enter stratFight
        1 fire onFightEvent(true, 1, 1)
        2 fire onFightEvent(true, 0, 2)
        3 fire onFightEvent()" + side + R"(, 0, 1)
        4 fire onFightEvent(true, 0, 1)
        4 fire onFightEvent(false, 0, 1)
        6 fire StoryEnd(10)
        7.5 enter FightEnd
        9 end)");
    EXPECT_THAT(play.timesOf("setEnd"), ElementsAre(3));
    EXPECT_THAT(play.timesOf("onPlayTalk(10)"), ElementsAre(5));
    EXPECT_THAT(play.timesOf("startFight"), ElementsAre(7.1));
    EXPECT_THAT(play.timesOf("setHeroVisibleByNum(13, true)"), ElementsAre(8.1)) << "even though the duel is decided";
  }
}

TEST(SecondDuel, ALostFirstFightDecidesNothingAndThePreloadedHeroesFightAfresh) {
  TestDuel duel("a3288d1e");
  EXPECT_EQ(duel.hero(11).id, duel.hero(13).id);
  ASSERT_TRUE(duel.runTo(TestDuel::Stage::BrokenOff));
  // The own side has been wiped out here, yet no winner may be recorded: playerWon stays empty
  // into the second fight.
  EXPECT_EQ(duel->heroes.firstStanding(duel::kOwnSide), nullptr);

  ASSERT_TRUE(duel.runTo(TestDuel::Stage::Fighting));
  EXPECT_EQ(duel->flow.playerWon, std::nullopt);
  EXPECT_THAT(duel->heroes.all(), SizeIs(2));
  EXPECT_EQ(duel.hero(1).id, 40007);
  EXPECT_EQ(duel.hero(1).health, headless::kDuelistHealth);
  EXPECT_EQ(duel->heroes.side(duel::kEnemySide).portrait, 40008);
  EXPECT_EQ(duel.placeOf(1), (Point{100, 500}));
  EXPECT_EQ(duel->scene.background.at(duel.now()), Point{});

  ASSERT_TRUE(duel.runTo(TestDuel::Stage::Closed));
  EXPECT_THAT(duel->flow.talks, ElementsAre(6, 4, 5));
}

TEST(SecondDuel, TheRematchHearsOfTheSecondFightsFirstDeathAndDoesNotSwitchAgain) {
  for (const bool lose : {false, true}) {
    TestDuel duel("711f9984", {.lose = lose});
    ASSERT_TRUE(duel.runTo(TestDuel::Stage::Closed));
    // The losing side has a first death in each of the two fights, so the same event comes twice
    // but starts one rematch.
    EXPECT_THAT(duel.transcript().timesOf(lose ? "fire onFightEvent(true, 0, 1)" : "fire onFightEvent(false, 0, 1)"),
                SizeIs(2));
    EXPECT_EQ(duel->flow.fightsStarted, 2);
  }
}

}  // namespace
}  // namespace battlescript::test
