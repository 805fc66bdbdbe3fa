/*
 * Plays hand-written timelines of events and answers to single boss scripts and compares the
 * seconds at which their calls come out. A script learns of a death from the answer to
 * isEnemyAlive, so each timeline sets that answer no later than it fires the event.
 */
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(AlternatingSealer, SealsInTurnUntilHeDiesAndCastsOnAfterIt) {
  const Transcript play = cued("1c9d2860", R"(
      0   enter State_Begin
      0   fire onRoundBatchStart(1, 5)
      60  answer isEnemyAlive("boss1") = false
      60  fire EnemyDie("boss1")
      130 end)");
  EXPECT_THAT(play.timesOf("FreezeTower(2,"), ElementsAre(37.3, 57.3));
  EXPECT_THAT(play.timesOf("FreezeTower(1,"), ElementsAre(47.3));
  // The seals come every 10 s, so the next is due at 67.3. That step asks, hears no and seals
  // neither tower.
  EXPECT_THAT(play.from(60).timesOf("isEnemyAlive"), ElementsAre(67.3));
  // These casts come 30.5 s apart and go on without asking whether he lives.
  EXPECT_THAT(play.from(60).timesOf("CastSkillWithPos"), ElementsAre(66.5, 97, 127.5));
  EXPECT_THAT(play.timesOf("Shake"), ElementsAre(60));
  EXPECT_THAT(play.timesOf("KillAllEnemy"), ElementsAre(61.8));
}

TEST(AlternatingSealer, FinishesTheCastDuringWhichHeDiesAndStartsNoOther) {
  const Transcript play = cued("79f746be", R"(
      0    enter State_Begin
      5    fire onRoundBatchStart(1, 2)
      10.2 answer isEnemyAlive("boss1") = false
      60   end)");
  // He is dead from 10.2, yet the cast already under way goes off at 10.5.
  EXPECT_THAT(play.timesOf("CastSkillWithPos"), ElementsAre(10.5));
}

TEST(BatchSealer, SealsAgainInALaterRoundWhileHeLives) {
  const Transcript play = cued("4c125742", R"(
      0   enter State_Begin
      0   fire onRoundBatchStart(1, 5)
      50  fire onRoundBatchStart(2, 1)
      90  answer isEnemyAlive("boss1") = false
      100 fire onRoundBatchStart(2, 5)
      200 end)");
  // The second sound comes 30 s after the batch at 50. None comes at 130, since he is dead from
  // 90, but the move 40 s after the batch at 100 does.
  EXPECT_THAT(play.timesOf("PlaySound"), ElementsAre(30, 80));
  EXPECT_THAT(play.timesOf("MoveEnemyByPath"), ElementsAre(40, 140));
}

}  // namespace
}  // namespace battlescript::test
