/*
 * Checks bosses who stop on their way to shout, with timelines for the exact steps and whole plays
 * for the closing story. Their stops are counted from the event that reports them loaded, so a
 * timeline has to fire it with the right name before anything else can be measured.
 */
#include <fmt/core.h>

#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(ShoutingWalker, ComesAfterTheBannerHasGoneAndCountsHisStopsFromHisLoad) {
  const Transcript play = cued("2450d4c3", R"(
      0  enter State_Begin
      31 fire LoadEnemyCompleted("someone else")
      33 fire LoadEnemyCompleted("boss")
      33 answer getEnemyPos("boss") = (200, 900)
      60 end)");
  EXPECT_THAT(play.callsAt(30), ElementsAre(StartsWith("RemoveSpine"), StartsWith("AddIndestructibleEnemy")));
  // The stops come 6.5 s and 13 s after his load at 33. Counting from the other enemy's load at 31
  // would give 37.5 and 44.
  EXPECT_THAT(play.timesOf("PauseWalk"), ElementsAre(39.5, 46));
  // He is reported at (200, 900) both times, so the first shout is offset by (20, 50) and the
  // second by (20, 0).
  EXPECT_THAT(play.calls("ShoutOnMap"), ElementsAre(HasSubstr("220, 950, 2)"), HasSubstr("220, 900, 2)")));
}

TEST(ShoutingWalker, KilledBetweenHisStopsShoutsNoMoreAndArmsNothing) {
  struct Case {
    Name id;
    Name boss;
    int diesAt;
    // Calls that still come after his death, before the script next asks whether he lives.
    std::vector<std::string> unguarded;
  };
  const Case cases[] = {
      {"25cc5d80", "boss", 70, {}},
      {"4404dd96", "dj", 70, {R"(PauseWalk("dj"))", R"(RegEventDelayCustom(2, "Delay_5"))"}},
      {"7129724e", "msds", 60, {R"(PauseWalk("msds"))", R"(RegEventDelayCustom(1, "Delay_6"))"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string dead = fmt::format(R"(isEnemyAlive("{}") = false)", c.boss);
    const Transcript play =
        cued(c.id, fmt::format("0 enter State_Begin\n57 fire LoadEnemyCompleted(\"{}\")\n{} answer {}\n200 end", c.boss,
                               c.diesAt, dead));
    std::vector<std::string> expected = c.unguarded;
    expected.push_back(dead);
    EXPECT_THAT(play.calls("ShoutOnMap"), SizeIs(1));
    // The whole list is compared, so the question must be the last call up to second 200.
    EXPECT_EQ(play.from(c.diesAt).calls(), expected);
  }
}

TEST(ShoutingWalker, TellsHisClosingStoryOnlyAfterAFirstWin) {
  // Without options a play is a first one and is won; each line below changes one of the two.
  EXPECT_THAT(played("38019f15").calls("ShowStoryByArray"), SizeIs(1));
  EXPECT_THAT(played("38019f15", {.replay = true}).calls("ShowStoryByArray"), IsEmpty());
  EXPECT_THAT(played("38019f15", {.lose = true}).calls("ShowStoryByArray"), IsEmpty());
}

}  // namespace
}  // namespace battlescript::test
