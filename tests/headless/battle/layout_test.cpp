/*
 * Tests the cut-scene layout: enemies and scenery are put into it, timelines pan the view, and the
 * tests read where things stand once they are back on the map. The fixture is itself a running
 * battle with the layout already loaded.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

void defineNothing(stage::StageScript& /*script*/) {}

class CutScene : public ::testing::Test, public TestBattle {
 protected:
  CutScene() : TestBattle({"test", "testtest", defineNothing}, {.batches = 0, .scriptRunsFight = true}) {
    runToFight();
    layout.InitCsb("layout");
  }

  // Runs the battle for exactly the timeline's length, so that positions are read when the view
  // has come to rest.
  void play(Name timeline) {
    layout.PlayCsbAnimation(timeline, false);
    run(headless::timelineOf(timeline).seconds);
  }

  static constexpr Name kUp = "animation2";
  static constexpr Name kDown = "animation3";
  const double panned = headless::timelineOf(kUp).viewY;
  headless::Layout& layout = battle.layout;
};

TEST_F(CutScene, WhatIsInTheLayoutMovesWithTheViewAndKeepsItsPlaceOnScreenWhenItLeaves) {
  layout.AddEnemyOnCsbBg(100, "boss", 320, 1600, "scene");
  layout.EnemyWalkBy("boss", 1, 0, -80, "scene");
  battle.scenery.AddSpine(1, "idle", true, 100, 700, "ruin", 0);
  layout.MoveSpineToCsbBg("ruin", "scene");
  play(kUp);
  layout.MoveEnemyFromCsbToMap("boss");
  layout.MoveNodeFromCsdToMap("ruin");
  // The walk of -80 turns 1600 into 1520 inside the layout, and leaving it takes off the pan.
  EXPECT_EQ(battle.enemies.getEnemyPos("boss").y, 1520 - panned);
  EXPECT_EQ(battle.scenery.getNodePos("ruin").y, 700 - panned);

  // He goes in at 1520 - panned while the view is up, and panning down gives him the difference
  // back. The ruin is on the map by now and stays where it was left.
  layout.MoveEnemyFromMapToCsb("boss", "scene");
  play(kDown);
  layout.MoveEnemyFromCsbToMap("boss");
  EXPECT_EQ(battle.enemies.getEnemyPos("boss").y, 1520);
  EXPECT_EQ(battle.scenery.getNodePos("ruin").y, 700 - panned);
}

TEST_F(CutScene, AnEnemyInTheLayoutNeitherWalksAPathNorComesToHarm) {
  battle.towers.BuildFakeTower(1, 1, 1, 1, 0, 0, 0);
  layout.AddEnemyOnCsbBg(105, "soldier", 200, 700, "scene");
  battle.enemies.MakeDestructible("soldier");
  // Neither this order nor the tower's fire has any effect until he is moved to the map.
  battle.enemies.MoveEnemyByPath("soldier", 1);
  run(5);
  EXPECT_EQ(battle.enemies.getEnemyPos("soldier"), (Point{200, 700}));
  EXPECT_TRUE(battle.enemies.isEnemyAlive("soldier"));

  layout.MoveEnemyFromCsbToMap("soldier");
  run(5);
  EXPECT_FALSE(battle.enemies.isEnemyAlive("soldier"));
}

TEST_F(CutScene, ATimelineReportsItsEndOnceAndNotAtAllIfAnotherReplacesIt) {
  const double start = toSeconds(now());
  layout.PlayCsbAnimation(kUp, false);
  run(1);
  layout.PlayCsbAnimation(kDown, false);
  run(10);
  // The first timeline, cut off after 1 second, leaves no entry; the second counts its full length
  // from its own start.
  EXPECT_THAT(transcript().timesOf("fire AnimationEnd"),
              ElementsAre(::testing::DoubleNear(start + 1 + headless::timelineOf(kDown).seconds, 0.001)));
}

}  // namespace
}  // namespace battlescript::test
