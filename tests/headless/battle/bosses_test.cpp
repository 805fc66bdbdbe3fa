/*
 * Tests a boss's skills in a fight that holds only him and the soldiers a test adds. Each test
 * gives him circles or a devouring skill, lets battle time run, and reads the types of the
 * surviving soldiers to see whom he reached. The soldiers do not walk by themselves, so radius,
 * type and duration decide who dies.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

using headless::Enemy;

// A battle with nothing in it but a boss, and the soldiers that a test puts there.
class BossAmongSoldiers : public ::testing::Test {
 protected:
  static constexpr Point kCentre{320, 600};

  static void define(stage::StageScript& /*script*/) {}

  void SetUp() override {
    battle.runToFight();
    battle->field.addScripted(259992, "boss", kCentre);
  }

  // Each soldier stands still, is safe from the player, and is told from the others by his type.
  void addSoldier(int npcId, double distance) {
    Enemy& soldier = battle->field.addSoldier(npcId, "", kCentre + Point{distance, 0}, 1);
    soldier.held = true;
    soldier.shieldedUntil = kNever;
  }

  std::vector<int> livingSoldiers() {
    std::vector<int> types;
    for (const Enemy& enemy : battle->field.all()) {
      // The boss has a name and so is left out. The types come in the order of the field's list,
      // which ElementsAre depends on.
      if (enemy.alive() && enemy.name.empty()) types.push_back(enemy.npcId);
    }
    return types;
  }

  Enemy& boss() { return *battle->field.find("boss"); }

  stage::StageSource source{"test", "empty", define};
  TestBattle battle{source, {.batches = 0, .scriptRunsFight = true}};
};

TEST_F(BossAmongSoldiers, DrainsThoseWhomHeDrawsInForAsLongAsHisAurasLast) {
  boss().health = 1;
  addSoldier(1, 190);
  addSoldier(2, 210);
  // The soldier at 190 is inside the radius of 200 but outside the deadly one of 60, which reaches
  // him only once he has been drawn in. The one at 210 is out of reach of both.
  battle->bosses.insertXiXingEnemy("boss", 200, 10);
  battle->bosses.insertDieCircleEnemy("boss", 60, 10);
  EXPECT_THAT(livingSoldiers(), ElementsAre(1, 2));
  battle.run(10);
  EXPECT_THAT(livingSoldiers(), ElementsAre(2));
  EXPECT_GT(boss().health, 1);

  addSoldier(3, 10);
  battle.run(1);
  EXPECT_THAT(livingSoldiers(), ElementsAre(2, 3));
}

TEST_F(BossAmongSoldiers, BurstsBesideADrainThatRunsOn) {
  addSoldier(1, 190);
  battle->bosses.insertDieCircleEnemy("boss", 80, 10);
  // This circle lasts 0.1 seconds: it kills soldier 1 at 190 but is over when soldier 2 arrives
  // there, while the circle of 80 still takes soldier 3 at 70.
  battle->bosses.insertDieCircleEnemy("boss", 200, 0.1);
  battle.run(1);
  addSoldier(2, 190);
  addSoldier(3, 70);
  battle.run(1);
  EXPECT_THAT(livingSoldiers(), ElementsAre(2));
}

TEST_F(BossAmongSoldiers, EatsOneOfTheRightTypeAtATimeAndSealsATowerWithHim) {
  battle->towers.BuildFakeTower(1, 1, 1, 102, 0, 0, 0);
  const headless::Tower& tower = *battle->towers.on(1);
  for (const int npcId : {1, 2, 2}) addSoldier(npcId, 100);
  battle->bosses.insertFreezeSkillEnemy("boss", 2, 8, 5, 200, 99999);

  battle.run(5.5);
  EXPECT_THAT(livingSoldiers(), ElementsAre(1, 2));
  EXPECT_LT(tower.sealedUntil, battle.now()) << "the ball is still in the air";
  battle.run(1);
  EXPECT_NEAR(toSeconds(tower.sealedUntil - battle.now()), 8, 0.5);

  battle->field.kill(boss());
  // The first soldier was eaten within 5.5 seconds, so 20 would be ample for the other one of type
  // 2 if the skill outlived the boss.
  battle.run(20);
  EXPECT_THAT(livingSoldiers(), ElementsAre(1, 2));
}

}  // namespace
}  // namespace battlescript::test
