#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "support/test_duel.hpp"

// Every reply that an operation of the duel host promises: it comes once, with the arguments of its call, to the script
// that made the call, at its time.

namespace battlescript::test {
namespace {

using duel::DuelScript;
using duel::DuelSource;
using duel::DuelTable;
using duel::Pvp;
using ::testing::DoubleNear;

struct Step {
  double at;  ///< seconds after the table is entered
  void (*act)(Pvp&);
};

/// A script that takes its steps in one table.
struct Steps {
  Name id;
  Phase<Pvp> table;
  std::vector<Step> steps;
};

constexpr std::array<StepName, 4> kSteps = {StepName{"step0"}, StepName{"step1"}, StepName{"step2"}, StepName{"step3"}};

void defineSteps(DuelScript& script, const Steps& each) {
  DuelTable& table = script.table(each.table);
  table.on(Enter, [&each](Pvp& pvp) {
    for (std::size_t i = 0; i < each.steps.size(); ++i) {
      if (each.steps[i].at == 0) {
        each.steps[i].act(pvp);
      } else {
        pvp.RegEventDelayCustom(each.steps[i].at, kSteps.at(i));
      }
    }
  });
  for (std::size_t i = 0; i < each.steps.size(); ++i) {
    table.on(kSteps.at(i), [&each, i](Pvp& pvp) { each.steps[i].act(pvp); });
  }
  // The duel stays open after its fight, for the replies that are still to come.
  script.table(duel::FightEnd);
}

/// The events of the scripts from the first time that one of them enters its table on, each with its seconds since
/// then and the script that it went to.
std::vector<std::string> repliesIn(const TestDuel& duel, Name table) {
  const Transcript play = duel.transcript();
  const double start = play.timeOf("enter " + std::string(table));
  std::vector<std::string> replies;
  const Transcript since = play.from(start);
  for (const Transcript::Line& line : since.lines()) {
    if (line.isCall || !line.text.starts_with("fire ")) continue;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "+%.3f ", line.time - start);
    replies.push_back(seconds + line.script + ' ' + line.text.substr(5));
  }
  return replies;
}

void talk1(Pvp& pvp) { pvp.onPlayTalk(1); }
void talk2(Pvp& pvp) { pvp.onPlayTalk(2); }
void talk3(Pvp& pvp) { pvp.onPlayTalk(3); }

// The player reads one talk at a time, in the order in which they were shown, whichever script showed them.
TEST(DuelHostReplies, TalksEndOneAfterTheOtherEachOnceToItsScript) {
  struct Case {
    Name what;
    std::vector<Step> first;
    std::vector<Step> second;
    std::vector<std::string> replies;
  };
  const Case cases[] = {
      {"a talk", {{0, talk1}}, {}, {"+1.000 first StoryEnd(1)"}},
      {"talks shown together",
       {{0, talk1}, {0, talk2}, {0, talk3}},
       {},
       {"+1.000 first StoryEnd(1)", "+2.000 first StoryEnd(2)", "+3.000 first StoryEnd(3)"}},
      {"a talk shown while another is open",
       {{0, talk1}, {0.5, talk2}},
       {},
       {"+1.000 first StoryEnd(1)", "+2.000 first StoryEnd(2)"}},
      {"a talk shown once the last has ended",
       {{0, talk1}, {3, talk2}},
       {},
       {"+1.000 first StoryEnd(1)", "+4.000 first StoryEnd(2)"}},
      {"one talk shown twice", {{0, talk1}, {0, talk1}}, {}, {"+1.000 first StoryEnd(1)", "+2.000 first StoryEnd(1)"}},
      {"talks at twice the speed",
       {{0, [](Pvp& pvp) { pvp.setGameSpeed(2); }}, {0, talk1}, {0, talk2}},
       {},
       {"+2.000 first StoryEnd(1)", "+4.000 first StoryEnd(2)"}},
      {"talks of two scripts",
       {{0, talk1}, {1.5, talk3}},
       {{0, talk2}},
       {"+1.000 first StoryEnd(1)", "+2.000 second StoryEnd(2)", "+3.000 first StoryEnd(3)"}},
  };
  for (const Case& each : cases) {
    const Steps first{"first", duel::beforInit, each.first};
    const Steps second{"second", duel::beforInit, each.second};
    const DuelSource firstSource("test", first, defineSteps);
    const DuelSource secondSource("test", second, defineSteps);
    TestDuel duel({.flowScripts = {&firstSource, &secondSource}});
    duel.run(10);
    EXPECT_THAT(repliesIn(duel, "beforInit"), ElementsAreArray(each.replies)) << each.what;
  }
}

// Each frame event of the animation on show, once, at its time; one that another animation has replaced, none.
TEST(DuelHostReplies, FrameEventsComeOnceAtTheirTimesForTheAnimationOnShow) {
  struct Case {
    Name what;
    Steps cinematic;
    std::vector<std::string> replies;
  };
  // Under the ids of cinematics whose animations have two frame events, and one.
  const Case cases[] = {
      {"a skill's animation",
       {"c5e2c868", duel::SkillStart, {{0, [](Pvp& pvp) { pvp.killerSetAnimationWithEvent("skill", false); }}}},
       {R"(+1.000 c5e2c868 killerSetAnimationWithEvent("hurt1"))",
        R"(+1.200 c5e2c868 killerSetAnimationWithEvent("hurt2"))"}},
      {"a skill's animation, replaced by the figure of a constellation",
       {"c5e2c868",
        duel::SkillStart,
        {{0, [](Pvp& pvp) { pvp.killerSetAnimationWithEvent("skill", false); }},
         {1.1, [](Pvp& pvp) { pvp.ConstellationSetAnimationWithEvent(1, "figure", false, 0); }}}},
       {R"(+1.000 c5e2c868 killerSetAnimationWithEvent("hurt1"))",
        R"(+2.100 c5e2c868 killerSetAnimationWithEvent("hurt1"))",
        R"(+2.300 c5e2c868 killerSetAnimationWithEvent("hurt2"))"}},
      {"a skill's animation, replaced by one without events",
       {"c5e2c868",
        duel::SkillStart,
        {{0, [](Pvp& pvp) { pvp.killerSetAnimationWithEvent("skill", false); }},
         {0.5, [](Pvp& pvp) { pvp.killerSetAnimation("still", false); }}}},
       {}},
      {"a transformation",
       {"00d6ba01",
        duel::TransformStart,
        {{0, [](Pvp& pvp) { pvp.transformSetAnimationWithEvent("bianshen", false); }}}},
       {"+1.000 00d6ba01 transformSetAnimationWithEvent()"}},
  };
  for (const Case& each : cases) {
    const DuelSource source("test", each.cinematic, defineSteps);
    headless::DuelPlan plan;
    (each.cinematic.table == duel::SkillStart ? plan.own.skill : plan.own.transformation) = &source;
    TestDuel duel(plan);
    ASSERT_TRUE(duel.runToShow()) << each.what;
    ASSERT_TRUE(duel.runToEndOfShow()) << each.what;
    duel.run(5);
    EXPECT_THAT(repliesIn(duel, each.cinematic.table.text), ElementsAreArray(each.replies)) << each.what;
  }
}

void startFight(Pvp& pvp) { pvp.startFight(); }

// The fight waits for the call of each script that opens it, and starts once, at the last.
TEST(DuelHostReplies, TheFightStartsOnceAtTheLastCallThatItWaitsFor) {
  const Steps early{"early", duel::initEnd, {{0, startFight}, {0, startFight}, {3, startFight}}};
  const Steps late{"late", duel::XuZhanStart, {{2, startFight}}};
  const DuelSource earlySource("test", early, defineSteps);
  const DuelSource lateSource("test", late, defineSteps);
  TestDuel duel({.flowScripts = {&earlySource, &lateSource}});
  ASSERT_TRUE(duel.runTo(TestDuel::Stage::Fighting));
  EXPECT_EQ(duel.now(), fromSeconds(2));
  duel.run(5);
  EXPECT_EQ(duel->flow.fightsStarted, 1);
}

// A result closes every script of the duel at that instant, pending timers and all, and is given once.
TEST(DuelHostReplies, AResultClosesEveryScriptAtOnceAndOnce) {
  const Steps judge{"judge", duel::FightEnd, {{0.5, [](Pvp& pvp) {
                                                 pvp.doResult();
                                                 pvp.doResult();
                                               }}}};
  const Steps other{"other", duel::beforInit, {{300, talk1}}};
  const DuelSource judgeSource("test", judge, defineSteps);
  const DuelSource otherSource("test", other, defineSteps);
  TestDuel duel({.flowScripts = {&judgeSource, &otherSource}});
  ASSERT_TRUE(duel.runTo(TestDuel::Stage::Closed));
  duel.run(400);
  const Transcript play = duel.transcript();
  const double result = play.timeOf("enter FightEnd") + 0.5;
  EXPECT_THAT(play.calls("doResult"), ElementsAre("doResult()"));
  EXPECT_THAT(play.timesOf("closed"), ElementsAre(DoubleNear(result, 1e-6), DoubleNear(result, 1e-6)));
  EXPECT_THAT(play.from(result + 0.001).lines(), IsEmpty());
  EXPECT_EQ(duel.timesOver, 1);
}

// Both sides cast here, and each side's count of a kind of event starts at 1.
TEST(DuelHostReplies, FightEventsCountForEachSideOnItsOwn) {
  const DuelSource flow("test", "flow", [](DuelScript& script) {
    script.table(duel::stratFight).on(Enter, [](Pvp& pvp) {
      pvp.AddHeroAnger(duel::kEnemySide, headless::kDuelistFullAnger);
    });
  });
  headless::DuelPlan plan = duelAround("5cf83b96");
  plan.flowScripts = {&flow};
  plan.enemy.skill = findDuelScript("27ae57ba");
  TestDuel duel(plan);
  ASSERT_TRUE(duel.runTo(TestDuel::Stage::Closed));
  std::vector<std::string> events;
  for (const Transcript::Line& line : duel.transcript().of("flow").lines()) {
    if (line.text.starts_with("fire onFightEvent")) events.push_back(line.text.substr(5));
  }
  EXPECT_THAT(events, ElementsAre("onFightEvent(true, 1, 1)", "onFightEvent(false, 1, 1)", "onFightEvent(false, 0, 1)",
                                  "onFightEvent(false, 0, 2)", "onFightEvent(false, 0, 3)"));
}

}  // namespace
}  // namespace battlescript::test
