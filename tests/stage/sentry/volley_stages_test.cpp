/*
 * Counts the archers who have shot at three moments, to show that none shoots before the fight and
 * that they join in groups.
 */
#include <algorithm>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

TEST(VolleyStages, TheArchersWaitForTheFightAndAllShootSoonAfter) {
  TestBattle stage("001c4e8d");
  const auto archersWhoHaveShot = [&stage] {
    const auto& all = stage->sentries.all();
    return std::count_if(all.begin(), all.end(), [](const headless::Sentry& sentry) {
      return sentry.kind == headless::Sentry::Kind::Archer && sentry.shots > 0;
    });
  };
  stage.runToFight();
  EXPECT_EQ(archersWhoHaveShot(), 0);
  stage.run(0.5);
  // The counts add up: five have shot by 0.5 seconds, and all twelve by 1.2.
  EXPECT_EQ(archersWhoHaveShot(), 5);
  stage.run(0.7);
  EXPECT_EQ(archersWhoHaveShot(), 12);
}

}  // namespace
}  // namespace battlescript::test
