/*
 * Drives casting bosses by cues and compares the times of their calls. The cases turn on what
 * survives a boss's death, on steps that are armed again or overlap, and on heights that anyone
 * may reach.
 */
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(FiveSkillCaster, KilledBetweenHisWalkAndHisSealClearsTheFieldLaterAndSealsNothing) {
  const Transcript play = cued("1d87022f", R"(
      0   enter State_Begin
      195 answer isEnemyAlive("boss") = false
      195 fire EnemyDie("boss")
      300 end)");
  // The field is cleared 1.8 s after the death. The one later call is a question, and the answer
  // false ends the matter there.
  EXPECT_THAT(play.timesOf("KillAllEnemy"), ElementsAre(196.8));
  EXPECT_THAT(play.from(197).calls(), ElementsAre(R"(isEnemyAlive("boss") = false)"));
}

TEST(FiveSkillCaster, FollowsUpEachOfTwoCastsThatOverlap) {
  const Transcript play = cued("2ccd8d8f", R"(
      0  enter State_Begin
      2  fire onRoundBatchStart(1, 2)
      60 end)");
  EXPECT_THAT(play.timesOf("CastSkillWithNpc"), ElementsAre(22, 24));
}

TEST(FiveSkillCaster, TakesHisBatchStepsAgainInALaterRound) {
  const Transcript play = cued("215d20bb", R"(
      0   enter State_Begin
      50  fire onRoundBatchStart(1, 5)
      90  fire onRoundBatchStart(5, 1)
      100 fire onRoundBatchStart(2, 5)
      200 end)");
  // Batch 5 gives the sound after 10 s and the walk after 30 s, in round 1 from 50 s and in round
  // 2 from 100 s. Round 5 with batch 1, the same numbers swapped, sets off nothing.
  EXPECT_THAT(play.timesOf("PlaySound"), ElementsAre(60, 110));
  EXPECT_THAT(play.timesOf("MoveEnemyByPath"), ElementsAre(80, 130));
  EXPECT_THAT(play.timesOf("Shout"), ElementsAre(60, 80, 110, 130));
}

TEST(FiveSkillCaster, WithABannerSkipsOnlyHisFirstTwoCastsOnceDead) {
  const Transcript play = cued("72221ba2", R"(
      0   answer isEnemyAlive("boss") = false
      0   enter State_Begin
      20  fire onRoundBatchStart(2, 2)
      40  fire onRoundBatchStart(2, 3)
      60  fire onRoundBatchStart(2, 4)
      100 end)");
  // Batches 3 and 4, at 40 s and 60 s, are each followed by one kind of cast after 10 s and the
  // other after 20 s, dead or not. Batch 2 at 20 s brings neither.
  EXPECT_THAT(play.timesOf("CastSkillWithPos"), ElementsAre(50, 70));
  EXPECT_THAT(play.timesOf("CastSkillWithNpc"), ElementsAre(60, 80));
}

TEST(AlternatingCaster, CastsOnAfterHisDeath) {
  const Transcript play = cued("f3a75154", R"(
      0   enter State_Begin
      205 answer isEnemyAlive("boss") = false
      205 fire EnemyDie("boss")
      380 end)");
  EXPECT_THAT(play.from(205).timesOf("CastSkill"), ElementsAre(235.5, 280.5, 325.5, 370.5));
  EXPECT_THAT(play.calls("FreezeTower"), IsEmpty());
}

TEST(SkillChainCaster, SealsAtHisTwoHeightsWhoeverReachesThem) {
  const Transcript play = cued("4efe7966", R"(
      0 enter State_Begin
      1 fire onEnemyYEvent("boss", 700)
      2 fire onEnemyYEvent("someone else", 600)
      3 fire onEnemyYEvent("boss", 850)
      4 end)");
  EXPECT_THAT(play.callsAt(1), IsEmpty());
  // The lower height may be reached first: 600 seals at 2 s, and 850 still seals at 3 s with other
  // arguments.
  EXPECT_THAT(play.callsAt(2), Contains("FreezeTowerWihtEffect(5, 4, 10005)"));
  EXPECT_THAT(play.callsAt(3), Contains("FreezeTowerWihtEffect(5, 2, 10005)"));
}

}  // namespace
}  // namespace battlescript::test
