#include <set>
#include <string>
#include <vector>

#include "support/test_duel.hpp"

namespace battlescript::test {
namespace {

using headless::kCastDamage;
using headless::kDuelistHealth;

// A cast that is sent every frame event which any skill knows, once.
Transcript castWithEveryFrameEvent(Name id) {
  std::string cues = "0 enter SkillStart\n";
  const auto fire = [&cues](const std::string& name) {
    cues += "1 fire killerSetAnimationWithEvent(\"" + name + "\")\n";
  };
  for (const char* name : {"move_1", "move_2", "move1", "move2", "hurt"}) fire(name);
  for (int hit = 1; hit <= 25; ++hit) fire("hurt" + std::to_string(hit));
  return cued(id, cues + "20 end");
}

double sharesOfMiddleVictim(const Transcript& cast) {
  double sum = 0;
  for (const Name hit : {"victimDecHpInSence(", "victimDecHpByPlace(1, "}) {
    for (const std::string& call : cast.calls(hit)) sum += std::stod(call.substr(hit.size()));
  }
  return sum;
}

std::multiset<std::string> operationsOf(const Transcript& cast) {
  std::multiset<std::string> operations;
  for (const std::string& call : cast.calls()) operations.insert(call.substr(0, call.find('(')));
  return operations;
}

std::vector<std::string> nodesOf(TestDuel& duel) {
  std::vector<std::string> names;
  for (const auto& node : duel->scene.nodes()) names.push_back(node.name);
  return names;
}

TEST(HeadlessCast, MakesEveryCallOfItsSkillAndCostsTheVictimTheSumOfTheShares) {
  int damagingSkills = 0;
  for (const CatalogueEntry& skill : allScripts()) {
    if (skill.kind != ScriptKind::Skill) continue;
    const Transcript whole = castWithEveryFrameEvent(skill.id);
    const double shares = sharesOfMiddleVictim(whole);
    if (shares > 0) ++damagingSkills;
    for (const bool lose : {false, true}) {
      SCOPED_TRACE(std::string(skill.id) + (lose ? " lost" : " won"));
      TestDuel duel(skill.id, {.lose = lose});
      ASSERT_TRUE(duel.runToShow());
      ASSERT_TRUE(duel.runToEndOfShow());
      EXPECT_NEAR(kDuelistHealth - duel.hero(lose ? 1 : 11).health, shares * kCastDamage, 1e-6);
      EXPECT_EQ(operationsOf(duel.transcript()), operationsOf(whole));
    }
  }
  EXPECT_EQ(damagingSkills, 104);
}

TEST(HeadlessCast, HoldsTheFightAndLeavesTheSceneAsItFoundIt) {
  TestDuel duel("5549aa54");
  ASSERT_TRUE(duel.runToShow());
  duel.run(1.5);
  EXPECT_TRUE(duel->scene.maskShows);
  EXPECT_EQ(duel.hero(1).zOrder, 5001);
  EXPECT_EQ(duel.hero(1).scale.at(duel.now()), 1.17);
  EXPECT_EQ(duel->scene.zoom.at(duel.now()), 1.05);
  EXPECT_EQ(duel.placeOf(1), (Point{100, 500}));
  EXPECT_EQ(duel.poseOf(11), "behit");
  for (const headless::Duelist& hero : duel->heroes.all()) {
    EXPECT_EQ(hero.sidelined, hero.lane != duel::PVP_HERO_PLACE_MID);
    EXPECT_EQ(hero.health < kDuelistHealth, hero.number == 11);
  }

  ASSERT_TRUE(duel.runToEndOfShow());
  EXPECT_FALSE(duel->scene.maskShows);
  EXPECT_FALSE(duel->casts.pausesFight());
  EXPECT_EQ(duel->scene.zoom.at(duel.now()), 1);
  for (const headless::Duelist& hero : duel->heroes.all()) {
    EXPECT_FALSE(hero.sidelined);
    EXPECT_EQ(hero.zOrder, duel::PVP_Z_ORDER_HERO);
    EXPECT_EQ(hero.scale.at(duel.now()), 1);
    EXPECT_EQ(duel.poseOf(hero.number), "idle");
  }
}

TEST(HeadlessCast, OutlastsItsAnimationForItsLastTimerAndPutsAMovedKillerBack) {
  TestDuel duel("0932a7b4");
  ASSERT_TRUE(duel.runToShow());
  const BattleTime start = duel.now();
  duel.run(9);
  EXPECT_EQ(duel.poseOf(1), "idle");
  EXPECT_EQ(duel.placeOf(1), (Point{290, 500}));
  ASSERT_TRUE(duel.runToEndOfShow());
  EXPECT_EQ(duel.now() - start, fromSeconds(9.4));
  EXPECT_EQ(duel.placeOf(1), (Point{240, 500}));
  EXPECT_EQ(duel.hero(1).anger, 50000);
}

TEST(HeadlessCast, StrikesOnlyTheLanesThatAreHeldAndKeepsNodesUntilTheyAreRemoved) {
  headless::DuelPlan plan = duelAround("a8c676e7");
  plan.enemy.roster.pop_back();
  TestDuel duel(plan);
  ASSERT_TRUE(duel.runToShow());
  duel.run(5.4);
  EXPECT_THAT(nodesOf(duel), ElementsAre("BG02Node", "BG05Node"));
  ASSERT_TRUE(duel.runToEndOfShow());
  EXPECT_THAT(nodesOf(duel), IsEmpty());
  for (const headless::Duelist& hero : duel->heroes.all()) {
    EXPECT_DOUBLE_EQ(hero.health, hero.mine ? kDuelistHealth : kDuelistHealth - kCastDamage);
  }
}

TEST(HeadlessCast, LandsEveryHitOnAVictimWhoFallsOnlyWhenItIsOver) {
  TestDuel duel("38ee6144");
  duel.hero(11).health = 1;
  ASSERT_TRUE(duel.runToShow());
  ASSERT_TRUE(duel.runUntil([&duel] { return duel.hero(11).fallen; }));
  EXPECT_FALSE(duel->casts.onShow());
  EXPECT_THAT(duel.hero(11).hitEffects, SizeIs(8));
}

TEST(HeadlessCast, IsShownFromEitherSide) {
  for (const bool lose : {false, true}) {
    EXPECT_THAT(played("08d4d518", {.lose = lose}).calls("isMySkill"),
                ElementsAre(lose ? "isMySkill() = false" : "isMySkill() = true"));
    EXPECT_THAT(played("5f41df4b", {.lose = lose}).calls("killerMoveTo"),
                lose ? ElementsAre("killerMoveTo(0.1, 540, 500)", "killerMoveTo(0.1, 400, 500)")
                     : ElementsAre("killerMoveTo(0.1, 100, 500)", "killerMoveTo(0.1, 240, 500)"));
  }
}

TEST(HeadlessTransformation, LetsTheFightGoOnUnderTheMaskAndEndsWithItsAnimation) {
  TestDuel duel("00d6ba01");
  ASSERT_TRUE(duel.runToShow());
  duel.run(1);
  EXPECT_EQ(duel.poseOf(1), "bianshen1_2");
  EXPECT_EQ(duel.hero(1).zOrder, 5001);
  EXPECT_TRUE(duel->scene.maskShows);
  EXPECT_LT(duel.hero(12).health, kDuelistHealth);
  ASSERT_TRUE(duel.runToEndOfShow());
  EXPECT_THAT(duel.transcript().timesOf("fire transformSetAnimationWithEvent()"), SizeIs(1));
  EXPECT_EQ(duel.hero(1).zOrder, duel::PVP_Z_ORDER_HERO);
  EXPECT_FALSE(duel->scene.maskShows);
}

}  // namespace
}  // namespace battlescript::test
