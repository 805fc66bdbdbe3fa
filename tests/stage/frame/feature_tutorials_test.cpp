/*
 * Checks stages that teach a feature, mostly in simulated battles where the tutorial can stop and
 * restart the fight. The tests wait for a state of the battle, such as the freeze or the end of
 * the fight, and then compare towers, enemies and scenery with what was there before. One timeline
 * covers events that are hard to time in a running battle.
 */
#include <vector>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(TowerSkillTutorial, FreezesTheBattleFromTheFirstFullAngerUntilThatTowerHasCast) {
  TestBattle stage("0f43ac97");
  // Gives the height of each enemy in field order, so two lists are equal only if nobody has
  // moved, come or gone.
  const auto heights = [&stage] {
    std::vector<double> all;
    for (const headless::Enemy& enemy : stage->field.all()) all.push_back(enemy.place.at(stage.now()).y);
    return all;
  };
  ASSERT_TRUE(stage.runUntil([&] { return stage->fight.frozen(); }));
  // Counts up to the first tower with full anger. This ends because the freeze comes with such a
  // tower, and it needs a tower on every slot before it.
  int angry = 1;
  while (stage->towers.on(angry)->anger < headless::kKillsToFullAnger) ++angry;

  const std::vector<double> frozenAt = heights();
  // With no enemy on the field the comparison below would prove nothing.
  ASSERT_THAT(frozenAt, Not(IsEmpty()));
  stage.run(1);
  EXPECT_EQ(heights(), frozenAt);

  ASSERT_TRUE(stage.runUntil([&] { return !stage->fight.frozen(); }));
  EXPECT_EQ(stage->towers.on(angry)->anger, 0);
  EXPECT_TRUE(stage.runToClose());
}

TEST(TowerSkillTutorial, StartsOnItsLastStoryAndGuidesOnlyOnce) {
  const Transcript play = cued("0f43ac97", R"(
      0 enter State_Construct
      1 fire StoryEnd(200)
      2 fire StoryEnd(201)
      3 enter State_Begin
      4 fire onTowerMaxAnger(7, 1)
      5 fire onTowerMaxAnger(1, 2))");
  EXPECT_THAT(play.timesOf("onStartGame"), ElementsAre(2));
  // The second full anger, at 5 and on another slot, brings no call at all.
  EXPECT_THAT(play.from(4).calls(), ElementsAre("pauseAllChildrenSchedule()", "runClickSkillGuid(7)"));
}

TEST(TowerChangeTutorial, ChangesTheTowerOnEveryPlayAndBuildsTheBridgeOnTheFirst) {
  for (const bool replay : {false, true}) {
    TestBattle stage("af57b0af", {.replay = replay});
    ASSERT_TRUE(stage.runToClose());
    EXPECT_EQ(stage->towers.on(5)->heroId, 17200);
    EXPECT_EQ(stage->scenery.find("zaoqiao") == nullptr, replay);
  }
}

TEST(SkillCTutorial, StopsTheSkillThatOutlastsTheFight) {
  TestBattle stage("494a5af3");
  bool ranToTheEnd = false;
  ASSERT_TRUE(stage.runUntil([&] {
    if (stage->fight.stage() == headless::Fight::Stage::Over) return true;
    // Overwritten at every look until the fight is over, so it keeps the state of the skill at the
    // last look before the end.
    ranToTheEnd = stage->player.skillCRuns();
    return false;
  }));
  EXPECT_TRUE(ranToTheEnd);
  EXPECT_FALSE(stage->player.skillCRuns());
  // The battle is still open, so it is the end of the fight that stops the skill and not the
  // closing.
  EXPECT_FALSE(stage->closed());
}

}  // namespace
}  // namespace battlescript::test
