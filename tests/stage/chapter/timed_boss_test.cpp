/*
 * Puts a number of boss scripts through short timelines to pin how they differ in the handling of
 * scenery, deaths, seals and rounds. What matters is often which calls do not come, so several
 * checks compare whole lists of calls.
 */
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(TimedBoss, HasHisSceneSetBeforeHimAndForRoundOneOnly) {
  const Transcript play = cued("e16a497a", R"(
      0 enter init_script
      1 fire State_Common.loudRoundRes(1)
      2 fire State_Common.loudRoundRes(2))");
  // Every call is in this list, so their order counts and the load of round 2 must add nothing.
  EXPECT_THAT(play.calls(), ElementsAre(HasSubstr("yun"), HasSubstr("xiayu"), HasSubstr("State_Common")));
}

TEST(TimedBoss, HasHisDeathArmedAndAnsweredOnlyWhereHisStageWrapsItUp) {
  struct Case {
    Name id;
    // One arming with an empty answer means that the script listens for the death and then does
    // nothing.
    std::size_t armings;
    std::vector<std::string> answer;
  };
  const Case cases[] = {
      {"8f27a75d", 1, {"KillAllEnemy()", "Shake(18)"}},
      {"51ca7f30", 1, {"Shake(18)"}},
      {"c5ed0a93", 1, {}},
      {"9a3705ef", 0, {}},
  };
  for (const Case& c : cases) {
    // The name belongs to no particular boss, so the answer cannot hang on it.
    const Transcript play = cued(c.id, "0 enter State_Begin\n100 fire EnemyDie(\"anyone\")");
    EXPECT_THAT(play.calls("RegEventEnemyDie"), SizeIs(c.armings)) << c.id;
    EXPECT_EQ(play.callsAt(100), c.answer) << c.id;
  }
}

TEST(RainCaster, OnceDeadSkipsHisSealButNotTheCastAfterIt) {
  const Transcript play = cued("e408bfb3", R"(
      0  enter State_Begin
      25 answer isEnemyAlive("zj") = false
      60 end)");
  EXPECT_THAT(play.calls("FreezeTower"), IsEmpty());
  // These two steps cast without asking, although he is dead from 25.
  EXPECT_THAT(play.from(25).timesOf("CastSkill"), ElementsAre(30.5, 49.5));
}

TEST(BallistaCaster, RunsHisTwoChainsSideBySideAndTheSecondInEveryRound) {
  const Transcript play = cued("9f0051de", R"(
      0    enter State_Begin
      20   fire onRoundBatchStart(1, 4)
      34.5 fire onRoundBatchStart(1, 5)
      140  fire onRoundBatchStart(2, 5)
      200  end)");
  // Each fifth batch moves him 6 s later, while the fourth batch at 20 moves nobody.
  EXPECT_THAT(play.timesOf("MoveEnemyByPath"), ElementsAre(40.5, 146));
  // The second chain casts 16 s after each fifth batch, at 50.5 and 156. The other 50.5 belongs to
  // the chain that runs from the start, so the double entry is intended.
  EXPECT_THAT(play.timesOf("CastSkillWithPos"), ElementsAre(5.5, 50.5, 50.5, 85.5, 130.5, 156));
}

}  // namespace
}  // namespace battlescript::test
