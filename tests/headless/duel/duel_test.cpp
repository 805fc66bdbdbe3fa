/*
 * Plays whole duels on simulated time and checks how they open, run and close. Each test puts
 * scripts into a duel, from the catalogue or defined inline, advances it to a stage or a
 * condition, and then reads its state or its transcript. Plans hold flow scripts by pointer, so
 * the inline sources are declared before the duel and outlive it. Steps that the later checks
 * depend on are asserted, so a duel that never gets there ends the test at once.
 */
#include <map>
#include <string>
#include <vector>

#include "support/test_duel.hpp"

namespace battlescript::test {
namespace {

using duel::DuelScript;
using duel::DuelSource;
using duel::Pvp;
using Stage = TestDuel::Stage;

TEST(HeadlessDuel, IsWonOrLostAsAskedWithACastOfTheWinnerAndClosesEveryScript) {
  for (const CatalogueEntry& script : allScripts()) {
    if (script.kind == ScriptKind::Stage) continue;
    for (const bool lose : {false, true}) {
      SCOPED_TRACE(std::string(script.id) + (lose ? " lost" : " won"));
      TestDuel duel(script.id, {.lose = lose});
      // The cast awaited is the winner's: with lose false isMySkill must be true, with lose true
      // it must be false.
      ASSERT_TRUE(duel.runUntil([&] { return duel->casts.onShow() && duel->casts.isMySkill() != lose; }));
      ASSERT_TRUE(duel.runTo(Stage::Closed));
      // Ten more seconds let a late event or a second result reach the transcript and the counter
      // checked below.
      duel.run(10);
      EXPECT_EQ(duel->flow.playerWon, !lose);
      EXPECT_EQ(duel.timesOver, 1);

      const Transcript play = duel.transcript();
      std::map<std::string, std::string> lastLines;
      // Later lines overwrite earlier ones, so the map ends up with the final line of each script.
      for (const Transcript::Line& line : play.lines()) lastLines[line.script] = line.text;
      EXPECT_THAT(lastLines, ::testing::Each(::testing::Pair(::testing::_, "closed")));
      if (script.kind != ScriptKind::Duel) {
        EXPECT_THAT(play.timesOf("enter"), SizeIs(1)) << "shown once";
      }
    }
  }
}

TEST(HeadlessDuel, WaitsForTheStartOfEveryScriptThatOpensIt) {
  TestDuel duel({.flowScripts = {findDuelScript("1b58e250"), findDuelScript("3b2a20b0")}});
  ASSERT_TRUE(duel.runTo(Stage::Fighting));
  EXPECT_EQ(duel.now(), fromSeconds(1.8));
}

TEST(HeadlessDuel, StaysOpenForAScriptThatOwesItACallAndSaysWhichOne) {
  struct Case {
    Name waitingFor;
    void (*define)(DuelScript&);
  };
  // Each script defines a table but leaves out the call that the duel waits for next, so runTo
  // gives up and returns false.
  const Case cases[] = {
      {"startFight", [](DuelScript& script) { script.table(duel::XuZhanStart); }},
      {"the end of the charge", [](DuelScript& script) { script.table(duel::startPvpMove); }},
      {"the second fight",
       [](DuelScript& script) {
         script.table(duel::stratFight).on(duel::onFightEvent, [](Pvp& pvp) { pvp.setEnd(true); });
       }},
      {"doResult", [](DuelScript& script) { script.table(duel::FightEnd); }},
  };
  for (const Case& each : cases) {
    const DuelSource source("test", "stuck", each.define);
    TestDuel duel({.flowScripts = {&source}});
    EXPECT_FALSE(duel.runTo(Stage::Closed)) << each.waitingFor;
    EXPECT_THAT(duel->flow.waitingFor(), HasSubstr(std::string(each.waitingFor)));
    EXPECT_EQ(duel.timesOver, 0);
  }
}

TEST(HeadlessDuel, SendsEachEventToTheScriptThatCausedItAndFightEventsToTheFlow) {
  const DuelSource flow("test", "flow", [](DuelScript& script) {
    script.table(duel::stratFight).on(duel::onFightEvent, [](Pvp& pvp, bool /*side*/, int type) {
      // The talk numbers tell the two scripts apart: the flow shows talk 1 and the skill talk 2,
      // so each StoryEnd reveals whether it went back to its own script.
      if (type == duel::pvpFightEventType_HeroSkill) pvp.onPlayTalk(1);
    });
  });
  // Under the id of a skill whose animation has two frame events.
  const DuelSource skill("test", "c5e2c868", [](DuelScript& script) {
    script.table(duel::SkillStart).on(Enter, [](Pvp& pvp) {
      pvp.PauseWithOutKiller();
      // The next line replaces this animation before its frames come, so its events must not
      // arrive: hurt1 and hurt2 are expected once each, not twice.
      pvp.killerSetAnimationWithEvent("replaced at once", false);
      pvp.killerSetAnimationWithEvent("skill", false);
      pvp.onPlayTalk(2);
    });
  });
  headless::DuelPlan plan{.flowScripts = {&flow}};
  plan.own.skill = &skill;
  TestDuel duel(plan);
  ASSERT_TRUE(duel.runToShow());
  ASSERT_TRUE(duel.runToEndOfShow());

  const Transcript play = duel.transcript();
  std::map<std::string, std::vector<std::string>> events;
  for (const Transcript::Line& line : play.lines()) {
    if (line.text.starts_with("fire ")) events[line.script].push_back(line.text.substr(5));
  }
  EXPECT_THAT(events["flow"], ElementsAre("onFightEvent(true, 1, 1)", "StoryEnd(1)"));
  EXPECT_THAT(events["c5e2c868"],
              ::testing::UnorderedElementsAre("StoryEnd(2)", R"(killerSetAnimationWithEvent("hurt1"))",
                                              R"(killerSetAnimationWithEvent("hurt2"))"));
}

TEST(HeadlessDuel, StoppingAllActionsEndsTheCastButNotTheFlowsTimers) {
  const DuelSource flow("test", "flow", [](DuelScript& script) {
    duel::DuelTable& fight = script.table(duel::stratFight);
    fight.on(duel::onFightEvent, [](Pvp& pvp) {
      // The timer is armed before everything is stopped, and its handler makes the flow's only
      // call of doResult, so reaching Closed shows that the timer survived.
      pvp.RegEventDelayCustom(5, StepName{"later"});
      pvp.setEnd(true);
      pvp.stopAllActionAndSelecter();
    });
    fight.on(StepName{"later"}, [](Pvp& pvp) { pvp.doResult(); });
  });
  headless::DuelPlan plan = duelAround("c5e2c868");
  plan.flowScripts = {&flow};
  TestDuel duel(plan);
  ASSERT_TRUE(duel.runTo(Stage::BrokenOff));
  EXPECT_FALSE(duel->scene.maskShows);
  ASSERT_TRUE(duel.runTo(Stage::Closed));
  EXPECT_THAT(duel.transcript().timesOf("fire killerSetAnimationWithEvent"), IsEmpty());
}

TEST(HeadlessDuel, HasRoomForThreeASideAndBringsInOnlyHeroesThatWereLoaded) {
  headless::DuelPlan plan = duelAround("711f9984");
  plan.own.roster = {7, 8, 9};
  TestDuel duel(plan);
  EXPECT_THAT(duel->heroes.all(), SizeIs(6));
  EXPECT_EQ(duel.hero(1).id, 7);

  duel->heroes.PreloadHeroToUseHero();
  // Six heroes become four, and number 1 changes its id from 7 to 41117: the roster is replaced,
  // not added to.
  EXPECT_THAT(duel->heroes.all(), SizeIs(4));
  EXPECT_EQ(duel.hero(1).id, 41117);
  EXPECT_EQ(duel.hero(12).lane, duel::PVP_HERO_PLACE_UP);
}

}  // namespace
}  // namespace battlescript::test
