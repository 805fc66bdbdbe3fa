/*
 * Checks how bosses who walk and buff fit their skills around each other, around the batches that
 * release them and around their own death.
 */
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(WalkingBuffer, SkipsSkillAUntilSkillBIsQuiteOver) {
  // Skill B runs from 9.5 s to 17.4 s: at 17 s he walks again, but is still busy.
  const Transcript play = cued("5f6fbabb", R"(
      0   enter State_Begin
      9.5 fire onEnemyYEvent("someone else", 1)
      35  end)");
  EXPECT_THAT(play.timesOf("CastSkillWithNpc(3009"), ElementsAre(9.5));
  EXPECT_THAT(play.callsAt(17), ElementsAre(R"(isEnemyAlive("boss1") = true)"));
  // Skill A pauses him at 5 s and buffs at 6 s, then is due every 12 s. The turn at 17 s falls
  // before 17.4 s and is dropped, not put off, so the next buff comes at 30 s.
  EXPECT_THAT(play.timesOf("addBuffWithoutEnemy"), ElementsAre(6, 30));
}

TEST(WalkingBuffer, OnceDeadFinishesTheSkillThatHeBeganAndBeginsNoOther) {
  const Transcript play = cued("5f6fbabb", R"(
      0   enter State_Begin
      5.5 answer isEnemyAlive("boss1") = false
      8   fire onEnemyYEvent("boss1", 350)
      35  end)");
  // He dies between the pause at 5 s and the buff at 6 s, which still comes.
  EXPECT_THAT(play.timesOf("addBuffWithoutEnemy"), ElementsAre(6));
  EXPECT_THAT(play.timesOf("PauseWalk"), ElementsAre(5));
}

TEST(HeldBuffer, WalksOnAfterSkillAOnlyWhileReleasedAndAlive) {
  const Transcript play = cued("16e881a5", R"(
      0    enter State_Begin
      1    fire onRoundBatchStart(5, 4)
      10   fire onRoundBatchStart(2, 5)
      37.5 answer isEnemyAlive("boss1") = false
      60   end)");
  EXPECT_THAT(play.timesOf("addBuffWithoutEnemy"), ElementsAre(6, 22, 38));
  // No walk follows the buff at 6 s, before his release at 10 s, nor the one at 38 s, after his
  // death.
  EXPECT_THAT(play.timesOf("ResumeWalk"), ElementsAre(16, 17, 22));
}

TEST(HeldBuffer, SealsWhileHeldButNotOnceDead) {
  const Transcript play = cued("348b0e0a", R"(
      0   enter State_Begin
      30  answer isEnemyAlive("boss1") = false
      200 end)");
  EXPECT_THAT(play.timesOf("FreezeTowerWihtEffect"), ElementsAre(25, 25, 25, 25));
}

TEST(BannerBuffer, BuffsTheFirstFourBatchesAndFollowsTheFifth) {
  std::string cues = "0 enter State_Begin\n";
  for (int batch = 1; batch <= 6; ++batch) {
    cues += std::to_string(batch * 20) + " fire onRoundBatchStart(1, " + std::to_string(batch) + ")\n";
  }
  const Transcript play = cued("0f715ebc", cues + "150 end");
  // Batch n starts at 20n s. Batches 2 to 4 are buffed 11.6 s later, but the first buff counts
  // from the start of the fight, not from 20 s.
  EXPECT_THAT(play.timesOf("addBuffWithoutEnemy"), ElementsAre(11.6, 51.6, 71.6, 91.6));
  EXPECT_THAT(play.timesOf("MoveEnemyByPath"), ElementsAre(107.3));
}

}  // namespace
}  // namespace battlescript::test
