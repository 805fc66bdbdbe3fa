/*
 * Checks the ends and openings of fights with casting bosses, by cues, by a full play and by a
 * battle run step by step.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(HasteCaster, EndsTheFightWhenTheOthersAreDeadThoughACastIsPending) {
  const Transcript play = cued("6b93b68b", R"(
      0    enter State_Begin
      37.5 fire EnemyAllDie()
      60   end)");
  EXPECT_TRUE(play.closed());
  EXPECT_THAT(play.timesOf("CastSkillWithPos"), ElementsAre(13.2));
}

TEST(HasteCaster, GivesTouchBackBeforeHisStoriesEvenOnAReplay) {
  const Transcript play = played("e9e1fec4", {.replay = true});
  // The list is in order and complete, so touch is given back before the stories are even
  // gathered.
  EXPECT_THAT(play.callsAt(play.timeOf("enter State_Construct")),
              ElementsAre("SetTouchEnable(false)", StartsWith("RegEventDelayCustom"), "SetTouchEnable(true)",
                          "GetStoryArray()", StartsWith("Add("), StartsWith("Add("), "ShowStoryByArray()"));
}

TEST(King, StandsThroughHisSealAndIsGoneAfterHisLastSpeech) {
  TestBattle battle("a48e1409");
  battle.runToFight();
  battle.run(142);
  EXPECT_TRUE(battle->enemies.isEnemyAlive("zj"));
  // The extra brackets keep the macro from taking the comma inside the braces for one between its
  // arguments.
  EXPECT_EQ(battle->enemies.getEnemyPos("zj"), (Point{320, 604}));
  battle.run(0.2);
  EXPECT_FALSE(battle->enemies.isEnemyAlive("zj"));
}

}  // namespace
}  // namespace battlescript::test
