/*
 * Checks the charge that opens a duel, first as a cued script with exact call times and then in a
 * full headless duel. Both take away heroes so that a lane has no pair, and expect the charge to
 * end at 5.1 s regardless.
 */
#include "support/test_duel.hpp"

namespace battlescript::test {
namespace {

TEST(OpeningCharge, ALaneThatOneSideHoldsGetsNoClashButStillEndsTheCharge) {
  const Transcript play = cued("e0a44137", R"(
      0 answer isHaveHeroOnPlace(0, false) = false
      0 answer isHaveHeroOnPlace(2, true) = false
      0 enter startPvpMove
      9 end)");
  EXPECT_THAT(play.callsAt(3.06),
              ElementsAre("isHaveHeroOnPlace(0, true) = true", "isHaveHeroOnPlace(0, false) = false"));
  // Lane 0 lacks its false side and lane 2 its true side, so lane 1 alone gets a clash, one call
  // for each side.
  EXPECT_THAT(play.calls("heroSetFight"), ElementsAre("heroSetFight(1, false, true)", "heroSetFight(1, true, true)"));
  EXPECT_THAT(play.timesOf("froceGetFightTimeLine"), ElementsAre(3.03));
  EXPECT_THAT(play.timesOf("setInitPkMove(false)"), ElementsAre(3.03, 3.93, 5.1));
  // Lane 2 is asked about its true side alone: that answer is already false, so the other side is
  // not queried.
  EXPECT_THAT(play.callsAt(5.1),
              ElementsAre(R"(heroSetAnimation(2, true, "idle", true))", R"(heroSetAnimation(2, false, "idle", true))",
                          "setPKEnd(true)", "setInitPkMove(false)", "isHaveHeroOnPlace(2, true) = false"));
}

TEST(OpeningCharge, BringsEveryHeroToHisPostAndOnlyThoseWithAFoeToBlows) {
  headless::DuelPlan plan = duelAround("e0a44137");
  // Without the last own hero the bottom lane has an enemy but no foe for him.
  plan.own.roster.pop_back();
  TestDuel duel(plan);
  duel.run(2);
  EXPECT_EQ(duel.placeOf(2), (Point{-400, 650}));
  EXPECT_EQ(duel.placeOf(11), (Point{856, 500}));

  duel.run(3);
  EXPECT_TRUE(duel->flow.charging());
  duel.run(0.1);
  EXPECT_FALSE(duel->flow.charging());
  EXPECT_EQ(duel->scene.background.at(duel.now()), (Point{-2560, 0}));
  for (const headless::Duelist& hero : duel->heroes.all()) {
    SCOPED_TRACE(hero.number);
    const bool hasFoe = hero.lane != duel::PVP_HERO_PLACE_DOWN;
    EXPECT_EQ(duel.placeOf(hero.number), (Point{hero.mine ? 240.0 : 400.0, duel::rowOf(hero.lane)}));
    EXPECT_EQ(hero.fighting, hasFoe);
    EXPECT_EQ(hero.health < headless::kDuelistHealth, hasFoe);
  }
}

}  // namespace
}  // namespace battlescript::test
