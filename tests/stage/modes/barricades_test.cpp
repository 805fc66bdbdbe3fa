/*
 * Checks how barricade stages close, what their phases show and which events they ignore. Closing
 * times and ignored events are read from transcripts, and the pieces and the bar from a battle
 * that is stepped through its phases in order.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(Barricades, AWonFightClosesASecondAfterItsEnd) {
  const Transcript play = played("f2b46b0c");
  const double end = play.timeOf("enter State_End");
  EXPECT_LT(play.timeOf("fire PhaseEnd(2)"), end);
  EXPECT_DOUBLE_EQ(play.timeOf("closed"), end + 1);
}

TEST(Barricades, ALostFightClosesAtOnce) {
  const Transcript play = played("f2b46b0c", {.lose = true});
  EXPECT_EQ(play.timeOf("closed"), play.timeOf("enter State_End"));
}

TEST(Barricades, EachPhaseShowsItsPieceAndItsBarUntilItCloses) {
  struct Phase {
    Name node;
    Point bar;
    Name standing;
    Name falling;
  };
  constexpr Phase kPhases[] = {{"Barricade2", {-1, 125}, "idle2", "xiaoshi"},
                               {"Barricade3", {2, 125}, "idle2", "xiaoshi"},
                               {"Barricade5", {2, -10}, "gun", "sui"}};
  TestBattle stage("3a26809a");
  stage.runToFight();
  for (const Phase& phase : kPhases) {
    SCOPED_TRACE(phase.node);
    // Looks the node up afresh at each call and asks for its animation at the current time, so one
    // lambda serves all three checks of a phase.
    const auto animation = [&] { return stage->scenery.find(phase.node)->animator.current(stage.now()); };
    EXPECT_EQ(animation(), "idle");
    ASSERT_TRUE(stage.runUntil([&] { return stage->waves.barricadeBar == phase.bar; }));
    stage.run(2);
    EXPECT_EQ(animation(), phase.standing);
    ASSERT_TRUE(stage.runUntil([&] { return !stage->waves.barricadeBar; }));
    // Moves no time on, but runs what is still due at the moment when the bar went.
    stage.run(0);
    EXPECT_EQ(animation(), phase.falling);
  }
}

TEST(Barricades, UnknownPhasesAndPhasesAfterTheFightAreIgnored) {
  // PhaseEnd(2) is a phase that the stage knows, and is ignored here only because State_End came
  // half a second earlier.
  const Transcript play = cued("f2b46b0c", R"(
      0   enter State_Begin
      1   fire MasetArrived(3)
      1   fire PhaseEnd(-1)
      2   enter State_End
      2.5 fire PhaseEnd(2))");
  EXPECT_THAT(play.callsAt(1), IsEmpty());
  EXPECT_THAT(play.callsAt(2.5), IsEmpty());
}

}  // namespace
}  // namespace battlescript::test
