/*
 * Plays cue lists against two stages and checks, by the times of their calls, what a boss's height
 * and death set off.
 */
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(AuraBossWithArchers, AnswersOnlyHisOwnLineAndNeverAsksWhetherHeLives) {
  const Transcript play = cued("88c78f96", R"(
      0  enter State_Begin
      5  fire onEnemyYEvent("boss1", 409)
      10 answer isEnemyAlive("boss1") = false
      10 fire onEnemyYEvent("someone else", 408)
      30 end)");
  // The height counts, not the name: "boss1" at 409 sets off nothing at 5 s, while "someone else"
  // at 408 does so at once.
  EXPECT_THAT(play.timesOf("insertDieCircleEnemy"), ElementsAre(10, 20.1));
  EXPECT_THAT(play.calls("isEnemyAlive"), IsEmpty());
}

TEST(AuraBossWithDrops, OnceDeadFinishesHisDropsButRaisesNoAura) {
  const Transcript play = cued("d2f96034", R"(
      0   enter State_Begin
      0   answer getEnemyPos("boss1") = (300, 600)
      10  fire onEnemyYEvent("boss1", 600)
      13  answer isEnemyAlive("boss1") = false
      40  end)");
  EXPECT_THAT(play.calls("FlyBallAddEnemyToPath"), SizeIs(15));
  // The last two drops come before the question whether he lives, so his death at 13 s can't stop
  // them, but the answer false ends everything after.
  EXPECT_THAT(play.callsAt(16.33),
              ElementsAre(StartsWith("getEnemyPos"), HasSubstr("(270, 1110), (270, 1110)"),
                          HasSubstr("(325, 1110), (325, 1110)"), StartsWith("RegEventDelayCustom(0, "),
                          R"(isEnemyAlive("boss1") = false)"));
  EXPECT_THAT(play.from(16.34).calls(), IsEmpty());
}

}  // namespace
}  // namespace battlescript::test
