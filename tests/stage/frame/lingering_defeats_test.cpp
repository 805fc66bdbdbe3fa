/*
 * Checks what stays on the screen for a while: arrows that share a name, and the pause between a
 * lost fight and its closing. Both are measured in played battles, against the start of the fight
 * or the entry into State_End.
 */
#include <string>
#include <vector>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(LingeringDefeat, ArrowsOfOneNameNeitherTakeEachOtherAwayNorStayBehind) {
  TestBattle stage("b4ec1f5b");
  const double start = stage.runToFight();
  const auto arrowsAt = [&](double seconds) {
    // The seconds count from the start of the fight, while run takes a span, so the difference to
    // the current time is run. The times asked for must therefore rise.
    stage.run(start + seconds - toSeconds(stage.now()));
    std::vector<std::string> arrows;
    // Takes in every scenery node, so the counts hold only while nothing but arrows is there.
    for (const headless::Node& node : stage->scenery.all()) arrows.emplace_back(node.animator.current(stage.now()));
    return arrows;
  };
  EXPECT_THAT(arrowsAt(39), ElementsAre("xiangshang"));
  EXPECT_THAT(arrowsAt(41), IsEmpty());
  EXPECT_THAT(arrowsAt(59), SizeIs(2));
  EXPECT_THAT(arrowsAt(61), IsEmpty());
}

TEST(LingeringDefeat, AWinClosesAtOnceAndALossThreeSecondsLater) {
  for (const bool lose : {false, true}) {
    const Transcript play = played("3975c4c3", {.lose = lose});
    EXPECT_NEAR(play.timeOf("closed") - play.timeOf("enter State_End"), lose ? 3 : 0, 0.001);
    EXPECT_EQ(play.calls("Shake").empty(), !lose);
  }
}

}  // namespace
}  // namespace battlescript::test
