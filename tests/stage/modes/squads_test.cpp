/*
 * Checks in three stages that the soldiers stand still and cannot be hurt before the fight, and
 * that its start releases them all.
 */
#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(Squads, EverySoldierWhoWaitedUnharmedSetsOffWithTheFight) {
  for (const auto& [id, soldiers] : {std::pair{"3fdbd496", 16}, {"83b9fadf", 12}, {"da188a96", 14}}) {
    SCOPED_TRACE(id);
    TestBattle stage(id);
    ASSERT_TRUE(stage.runUntil([&] { return stage->fight.stage() == headless::Fight::Stage::Construction; }));
    // The count is asserted first, because the loops below would pass on an empty field.
    ASSERT_THAT(stage->field.all(), SizeIs(soldiers));
    for (const headless::Enemy& soldier : stage->field.all()) {
      EXPECT_TRUE(soldier.invulnerable && !soldier.walking()) << soldier.name;
    }
    stage.runToFight();
    for (const headless::Enemy& soldier : stage->field.all()) {
      EXPECT_TRUE(!soldier.invulnerable && soldier.walking()) << soldier.name;
    }
  }
}

}  // namespace
}  // namespace battlescript::test
