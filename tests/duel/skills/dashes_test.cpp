/*
 * Checks the skills in which the killer steps out to strike and then returns. The first move event
 * saves where he stands and the second sends him back there, so the tests feed positions as
 * answers to getKillerPoint and compare the moves that follow. The saved point belongs to the
 * script and outlives a single cast.
 */
#include <string>

#include "duel/skills/casts.hpp"

namespace battlescript::test {
namespace {

constexpr Name kDash = "5f41df4b";

// An answer holds from its time until the next one, so a test must also cue the new position after
// a move.
std::string killerAt(double time, const std::string& point) {
  return std::to_string(time) + " answer getKillerPoint() = (" + point + ")\n";
}

// The halves meet at x = 320, which itself belongs to the right one: 319.9 goes to 100 and 320 to
// 540. The row is 500 wherever he started.
TEST(Dash, GoesToTheMiddleRowOfHisOwnHalfAndBackToWhereHeStood) {
  const struct {
    std::string from;
    std::string out;
  } cases[] = {
      {"200, 650", "100, 500"}, {"319.9, 500", "100, 500"}, {"320, 500", "540, 500"}, {"440, 350", "540, 500"}};
  for (const auto& [from, out] : cases) {
    const Transcript play = cued(kDash, "0 enter SkillStart\n" + killerAt(0, from) + frameEvent(1, "move_1") +
                                            killerAt(2, out) + frameEvent(3, "move_2"));
    EXPECT_THAT(play.calls("killerMoveTo"),
                ElementsAre("killerMoveTo(0.1, " + out + ")", "killerMoveTo(0.1, " + from + ")"));
  }
}

// The second move_1 overwrites 200, 650 with 100, 500. Going back does not use the point up, so
// both returns lead there.
TEST(Dash, GoesBackToThePointSavedLastAsOftenAsHeIsTold) {
  const Transcript play =
      cued(kDash, "0 enter SkillStart\n" + killerAt(0, "200, 650") + frameEvent(1, "move_1") + killerAt(2, "100, 500") +
                      frameEvent(2, "move_1") + frameEvent(3, "move_2") + frameEvent(4, "move_2"));
  EXPECT_THAT(play.from(3).calls(), ElementsAre("killerMoveTo(0.1, 100, 500)", "killerMoveTo(0.1, 100, 500)"));
}

TEST(Dash, DoesNotGoBackBeforeHeHasSteppedOut) { EXPECT_THAT(castWith(kDash, {"move_2"}).calls(), IsEmpty()); }

// The cast entered at 5 sends no stepping-out event of its own, so its return at 9 can only use
// the point saved at 1.
TEST(Dash, KeepsTheSavedPointWhenTheCastIsEnteredAgain) {
  for (const Name id : {kDash, Name("5cf83b96")}) {
    const Transcript twice = cued(id, "0 enter SkillStart\n" + killerAt(0, "200, 650") + frameEvent(1, "move_1") +
                                          killerAt(2, "100, 500") + "5 enter SkillStart\n" + frameEvent(9, "move_2"));
    EXPECT_THAT(twice.calls("killerMoveTo"), ElementsAre("killerMoveTo(0.1, 100, 500)", "killerMoveTo(0.1, 200, 650)"))
        << id;
  }
  const Transcript cleaving =
      cued("336da760", "0 enter SkillStart\n" + killerAt(0, "440, 350") + frameEvent(1, "move1") +
                           "5 enter SkillStart\n" + frameEvent(9, "move2"));
  EXPECT_THAT(cleaving.calls("killerMoveTo"),
              ElementsAre("killerMoveTo(0.1, 540, 500)", "killerMoveTo(0.1, 440, 350)"));
}

TEST(Dash, MovesOnlyOnItsOwnSpellingOfTheEvents) {
  EXPECT_THAT(castWith(kDash, {"move1", "move2"}).calls(), IsEmpty());
  EXPECT_THAT(castWith("336da760", {"move_1", "move_2"}).calls(), IsEmpty());
  EXPECT_THAT(castWith("336da760", {"move1", "move2"}).calls("killerMoveTo"), SizeIs(2));
  EXPECT_THAT(castWith("6e8eacfc", {"move_1", "move_2", "move1", "move2"}).calls(), IsEmpty());
}

// The sound follows each hurt2 by 0.2 s, here at 2.2 and 4.2. The other dash plays it once at 0.1,
// whatever hits arrive.
TEST(Dash, RedrawsTheBowAfterEachSecondShotAndNeverAtTheStart) {
  const std::string cues = "0 enter SkillStart\n" + frameEvent(1, "hurt1") + frameEvent(2, "hurt2") +
                           frameEvent(3, "hurt3") + frameEvent(4, "hurt2") + "9 end";
  EXPECT_THAT(cued("5cf83b96", cues).timesOf("playSound(10141)"), ElementsAre(2.2, 4.2));
  EXPECT_THAT(cued(kDash, cues).timesOf("playSound(10141)"), ElementsAre(0.1));
}

}  // namespace
}  // namespace battlescript::test
