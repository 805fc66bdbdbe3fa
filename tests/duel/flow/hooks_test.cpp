/*
 * Checks that a duel script has handed over its setup by the time the fight starts, and which
 * talk's end closes the duel.
 */
#include "support/test_duel.hpp"

namespace battlescript::test {
namespace {

TEST(DuelHooks, HandOverTheListsAndTheSilverBeforeTheFightStarts) {
  TestDuel duel("1b58e250");
  EXPECT_EQ(duel.transcript().of("1b58e250").calls().back(), "startFight()");
  EXPECT_THAT(duel->flow.points, SizeIs(8));
  EXPECT_THAT(duel->flow.healthMarks, SizeIs(10));
  EXPECT_EQ(duel->flow.silver.medium, 4);
}

// The StoryEnd(116) at 1 comes before FightEnd is entered, and 115 is another talk, so neither
// closes the duel. The 116 at 4 does.
TEST(DuelHooks, KeepTheDuelOpenUntilTheClosingTalkItselfHasEnded) {
  const Transcript play = cued("c7b224aa", R"(
      0 enter initEnd
      1 fire StoryEnd(116)
      2 enter FightEnd
      3 fire StoryEnd(115)
      4 fire StoryEnd(116))");
  EXPECT_THAT(play.calls(), ElementsAre("onPlayTalk(116)", "doResult()"));
  EXPECT_THAT(play.timesOf("closed"), ElementsAre(4));
}

}  // namespace
}  // namespace battlescript::test
