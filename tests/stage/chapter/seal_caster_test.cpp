/*
 * Checks a boss whose tower seals and slow-down both stop and restart his walk, each without
 * regard for the other. Further timelines show when a chain of seals outlives him and what ends
 * it, and what a second round loads. His life is given by answers, so he can be dead or back at
 * any chosen second.
 */
#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

TEST(SealCaster, TheSlowDownRunsBesideTheSealsAndTheLaterCallDecidesWhetherHeWalks) {
  // Both stands last 3 s. A slow-down at 127 resumes him at 130, inside the stagger that runs from
  // 128.6 to 131.6; one at 130 would hold him until 133, but the stagger's end at 131.6 already
  // sets him walking.
  const struct {
    std::string slowDownAt;
    std::vector<double> stops;
    std::vector<double> walks;
  } cases[] = {
      {"127", {127, 128.6}, {130, 131.6}},  // it ends his stagger early
      {"130", {128.6, 130}, {131.6, 133}},  // the third seal ends it early
  };
  for (const auto& [slowDownAt, stops, walks] : cases) {
    SCOPED_TRACE(slowDownAt);
    const Transcript play = cued("1d5773c7", "0 enter State_Begin\n120 fire onHpEvent(\"boss1\", 35)\n" + slowDownAt +
                                                 " fire onHpEvent(\"boss1\", 1)\n200 end");
    // Counting from second 1 keeps a pause made on entering the state out of the comparison.
    EXPECT_EQ(play.from(1).timesOf("PauseWalk"), stops);
    EXPECT_EQ(play.timesOf("ResumeWalk"), walks);
    EXPECT_THAT(play.calls("addCommonAttackCD"), SizeIs(8));
    EXPECT_THAT(play.timesOf("PlaySound(21010)"), ElementsAre(111.6, 121.6, 131.6, 141.6, 151.6, 161.6));
  }
}

TEST(SealCaster, TheFirstChainSurvivesHisDeathOnlyIfHeIsBackForItsNextStep) {
  // Gives the seconds at which the chain's timers run after his death at 135, if he is reported
  // alive again from the given time.
  const auto firstChainIfBackAt = [](const std::string& time) {
    const std::string death = R"(
        0   enter State_Begin
        135 answer isEnemyAlive("boss1") = false
        135 fire EnemyDie("boss1")
        )";
    return cued("1d5773c7", death + time + " answer isEnemyAlive(\"boss1\") = true\n200 end")
        .from(135)
        .timesOf("timer State_Begin.fengyin");
  };
  EXPECT_THAT(firstChainIfBackAt("140"), ElementsAre(141.6, 151.6, 161.6));
  // The timer set before his death still runs at 141.6, but it finds him dead and arms no
  // successor, so his return at 142 is too late.
  EXPECT_THAT(firstChainIfBackAt("142"), ElementsAre(141.6));
}

TEST(SealCaster, TheSecondChainDoesNotWaitForHimAndStopsWithTheFight) {
  const Transcript play = cued("051edc72", R"(
      0  enter State_Begin
      0  answer isEnemyAlive("boss1") = false
      0  fire EnemyDie("boss1")
      12 fire onHpEvent("boss1", 1)
      12 fire EnemyDie("boss1")
      30 enter State_End
      60 end)");
  // He is dead from the start and the seals come all the same. Entering State_End at 30 is what
  // ends them, as nothing follows up to 60.
  EXPECT_THAT(play.timesOf("PlaySound(21010)"), ElementsAre(10.1, 20.1, 25.1));
  EXPECT_THAT(play.callsAt(12), IsEmpty());
  EXPECT_TRUE(play.closed());
}

TEST(SealCaster, ASecondRoundBringsTheLavaAgainButNoSecondBoss) {
  const Transcript play = cued("f4bce4d2", R"(
      1 fire State_Common.loudRoundRes(1)
      2 fire State_Common.loudRoundRes(2)
      3 fire State_Common.loudRoundRes(3))");
  EXPECT_THAT(play.timesOf("AddSpine"), ElementsAre(1, 2));
  EXPECT_THAT(play.timesOf("AddIndestructibleEnemy"), ElementsAre(1));
}

}  // namespace
}  // namespace battlescript::test
