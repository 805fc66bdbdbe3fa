/*
 * Tests towers in a fight with one tower on slot 1 and enemies placed by hand. Targets that stand
 * still let the tests tell kills by shots, by either skill and by a line that is deadly to cross.
 * The fixture is itself the battle, so a test orders the towers about directly and reads their
 * state between runs.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

using headless::kKillsToFullAnger;

void defineNothing(stage::StageScript& /*script*/) {}

// A fight that has just started, with a tower on slot 1 and no enemies but those that the test brings.
class OneTower : public ::testing::Test, public TestBattle {
 protected:
  OneTower() : TestBattle({"test", "testtest", defineNothing}, {.batches = 0, .scriptRunsFight = true}) {
    runToFight();
    towers.BuildFakeTower(1, 17200, 4000, 100, 0, 0, 0);
  }

  void addTarget(Name name) { battle.field.addSoldier(1, name, {230, 700}, 1).held = true; }
  bool lives(Name name) { return battle.enemies.isEnemyAlive(name); }

  // Has the tower kill this many nameless soldiers, then runs one more second for what the last
  // kill sets off. A failed ASSERT leaves only this helper, not the test that called it.
  void feedKills(int kills) {
    for (int i = 0; i < kills; ++i) addTarget("");
    ASSERT_TRUE(runUntil([this] { return !battle.field.anyToFight(); }));
    run(1);
  }

  headless::Towers& towers = battle.towers;
};

TEST_F(OneTower, EachWayOfBuildingKeepsToItsOwnSlots) {
  towers.BuildFakeTower(9, 1, 1, 1, 0, 0, 0);
  // This way of building refuses slot 8, as the plain one above refuses slot 9; a refused tower
  // leaves its slot empty.
  towers.BuildFakeTowerWithoutEight(8, 1, 1, 1, 0, 0, 0, false);
  EXPECT_EQ(towers.on(9), nullptr);
  EXPECT_EQ(towers.on(8), nullptr);

  towers.BuildFakeTowerWithoutEight(9, 15201, 1, 5000, 102, 0, 20, 0, false);
  ASSERT_NE(towers.on(9), nullptr);
  EXPECT_EQ(towers.on(9)->power, 5000);
  EXPECT_EQ(towers.on(9)->typeId, 102);
  EXPECT_GT(towers.on(9)->range, towers.on(1)->range);
  EXPECT_EQ(towers.on(9)->damage, towers.on(1)->damage);
}

TEST_F(OneTower, WithItsAttacksOffItStillCastsSkillAAtOneEnemyAndItsHeroSkillAtAll) {
  towers.setCommonAttackCD(1, 99999);
  for (const Name name : {"a", "b", "c"}) addTarget(name);
  run(10);
  EXPECT_EQ(towers.on(1)->shots, 0);

  towers.CastTowerSkillA(1);
  // Survivors are counted because the test leaves open which of the three skill A picks.
  EXPECT_EQ(lives("a") + lives("b") + lives("c"), 2);
  towers.CastHeroSkill(2);  // an empty slot
  EXPECT_TRUE(battle.field.anyToFight());
  towers.CastHeroSkill(1);
  EXPECT_FALSE(battle.field.anyToFight());
}

TEST_F(OneTower, FullAngerIsCountedAndSpentUnlessTheHeroSkillIsOff) {
  feedKills(kKillsToFullAnger);
  // Left on, the hero skill goes off by itself at full anger and takes it back to 0.
  EXPECT_EQ(towers.on(1)->anger, 0);

  towers.DisableHeroSkill(1);
  feedKills(kKillsToFullAnger + 1);
  EXPECT_GE(towers.on(1)->anger, kKillsToFullAnger);
  // One report for each of the two rounds; the kill beyond full adds none. The event's second
  // argument counts how often this tower has been full.
  EXPECT_THAT(transcript().timesOf("fire onTowerMaxAnger"), SizeIs(2));
  EXPECT_THAT(transcript().timesOf("fire onTowerMaxAnger(1, 2)"), SizeIs(1));

  addTarget("a");
  towers.CastHeroSkill(1);
  EXPECT_FALSE(lives("a")) << "the script may cast what the player may not";
}

TEST_F(OneTower, TheDeathLineTakesOnlyTheSoldiersWhoCrossIt) {
  // With the tower gone, only the line can kill. It spans 280 to 423 at height 825, below both
  // starts at 900, and the soldier in column 1 passes beside it.
  towers.DestroyTower(1);
  battle.fight.setDieLineInfo(280, 825, 423, 825);
  battle.field.addSoldier(1, "beside", {headless::columnOf(1), 900}, 1);
  battle.field.addSoldier(1, "across", {headless::columnOf(3), 900}, 3);
  run(5);
  EXPECT_TRUE(lives("beside"));
  EXPECT_FALSE(lives("across"));
}

}  // namespace
}  // namespace battlescript::test
