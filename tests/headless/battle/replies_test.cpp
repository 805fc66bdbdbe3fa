/*
 * Checks the host's replies against a table of cases, each a list of script steps and the exact
 * events expected back. defineCase turns the steps into a stage script, repliesTo plays it in a
 * fresh battle and writes down the events as text, and the parameterised test compares both lists
 * in full and in order. Times are battle seconds since the first step, on ticks of 0.1 seconds, so
 * a reply that is one tick off fails. A separate test covers loads made before the fight.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "support/test_battle.hpp"

// Every reply that an operation of the battle host promises: it comes once, with the arguments of its call, into the
// table that it is owed to, at its time, and nothing comes where nothing is promised.

namespace battlescript::test {
namespace {

using namespace stage;
using Step = void (*)(Pve&);

constexpr Name kBoss = "zj";
constexpr int kBossType = 999;
constexpr double kStepGap = 3;

// One row of the table. It needs at least one step, which runs as the fight is entered, and has
// room for four, since kLaterSteps holds three names. An empty list of replies demands that
// nothing comes.
struct Case {
  Name id;
  Name what;
  /// Run at the start of the fight, `kStepGap` seconds apart.
  std::vector<Step> steps;
  /// The events that the fight then gets, each with its seconds since the first step.
  std::vector<std::string> replies;
};

void addBoss(Pve& pve) { pve.AddIndestructibleEnemy(kBossType, kBoss, 320, 960); }

constexpr StepName kLaterSteps[] = {StepName{"step1"}, StepName{"step2"}, StepName{"step3"}};

void defineCase(StageScript& script, const Case& each) {
  StageTable& fight = script.table(State_Begin);
  // The handlers hold the case by reference, so it must outlive the battle; cases() keeps its rows
  // in a static.
  fight.on(Enter, [&each](Pve& pve) {
    each.steps.front()(pve);
    for (std::size_t i = 1; i < each.steps.size(); ++i) {
      // All later steps are timed from this one moment, so step i runs at 3 * i seconds.
      pve.RegEventDelayCustom(kStepGap * static_cast<double>(i), kLaterSteps[i - 1]);
    }
  });
  for (std::size_t i = 1; i < each.steps.size(); ++i) {
    // The index is copied, because the loop variable is gone by the time the step runs.
    fight.on(kLaterSteps[i - 1], [&each, i](Pve& pve) { each.steps[i](pve); });
  }
}

// The events that the host sends by itself, whatever the script does.
bool isTheHostsOwn(const std::string& text) {
  for (const Name own : {"fire onRoundStart", "fire onRoundBatchStart", "fire State_Common.loudRoundRes"}) {
    if (text.starts_with(own)) return true;
  }
  return false;
}

std::vector<std::string> repliesTo(const Case& each) {
  const StageSource source("test", each, defineCase);
  TestBattle stage(source, {.batches = 0, .scriptRunsFight = true});
  const double start = stage.runToFight();
  // The last step runs at 3 * (size - 1), so 23 seconds follow it, in which a late or a second
  // reply would show up.
  stage.run(kStepGap * static_cast<double>(each.steps.size()) + 20);
  std::vector<std::string> replies;
  const Transcript fight = stage.transcript().from(start);
  for (const Transcript::Line& line : fight.lines()) {
    if (line.isCall || !line.text.starts_with("fire ") || isTheHostsOwn(line.text)) continue;
    char since[32];
    // Three decimals let times be compared as text: 3.5 seconds after the start is written as
    // +3.500. The substr below cuts off the five characters of the fire prefix.
    std::snprintf(since, sizeof since, "+%.3f ", line.time - start);
    replies.push_back(since + line.text.substr(5));
  }
  return replies;
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      // Stories, title layers and guides. The player starts on one at the tick on which it is shown.
      {"test0001", "a story", {[](Pve& pve) { pve.ShowStory(7); }}, {"+0.900 StoryEnd(7)"}},
      {"test0002",
       "stories one after the other",
       {[](Pve& pve) {
         // Stories queue up. Each lasts 1 second, and the tick on which the first is shown already
         // counts, so the ends come at 0.9 and 1.9.
         pve.ShowStory(7);
         pve.ShowStory(8);
       }},
       {"+0.900 StoryEnd(7)", "+1.900 StoryEnd(8)"}},
      {"test0009",
       "a story read at twice the speed",
       {[](Pve& pve) {
         // Reading takes the player the same real second, in which the battle clock covers 2 at
         // double speed, so the end comes at 2 - 0.1.
         pve.setGameSpeed(2);
         pve.ShowStory(7);
       }},
       {"+1.900 StoryEnd(7)"}},
      {"test0003",
       "an array, once for its last story",
       {[](Pve& pve) {
         StoryArray& array = pve.GetStoryArray();
         // Three stories take 3 seconds less the first tick, and only the one added last, 2, is
         // reported.
         for (const int story : {3, 1, 2}) array.Add(story);
         pve.ShowStoryByArray();
       }},
       {"+2.900 StoryEnd(2)"}},
      {"test0004",
       "an array in the chapter's look",
       {[](Pve& pve) {
         StoryArray& array = pve.GetStoryArray();
         array.Add(5);
         array.Add(6);
         pve.ShowStoryByArrayKARV();
       }},
       {"+1.900 StoryEnd(6)"}},
      {"test0005",
       "an array with its animation",
       {[](Pve& pve) {
         pve.GetStoryArray().Add(9);
         pve.ShowStoryByArrayKARVaddSpine(1, "idle", true, 0, 0, "node", 0);
       }},
       {"+0.900 StoryEnd(9)"}},
      {"test0006",
       "a new array that is left empty",
       {[](Pve& pve) {
         pve.GetStoryArray().Add(4);
         // This second call starts a new array and drops story 4, so none of the three ways of
         // showing it has anything to report.
         pve.GetStoryArray();
         pve.ShowStoryByArray();
         pve.ShowStoryByArrayKARV();
         pve.ShowStoryByArrayKARVaddSpine(1, "idle", true, 0, 0, "node", 0);
       }},
       {}},
      {"test0007",
       "title layers in both looks",
       {[](Pve& pve) {
         pve.showChapterLayer(3);
         // The other look reports under the same event name and waits its turn behind the first
         // layer.
         pve.showChapterLayerKARV(4);
       }},
       {"+0.900 showChapterLayer(3)", "+1.900 showChapterLayer(4)"}},
      {"test0008",
       "a panel, which answers nothing and holds up the story behind it",
       {[](Pve& pve) {
         // The panel takes up a second, so the story ends at 1.9 instead of 0.9.
         pve.showSpineInfo(1, "panel", false);
         pve.ShowStory(7);
       }},
       {"+1.900 StoryEnd(7)"}},

      {"test0101",
       "a guide task",
       {[](Pve& pve) { pve.RunGuideTask("task_1"); }},
       {R"(+1.400 GuideStepEnd("task_1"))"}},
      {"test0102",
       "the guide to skill A",
       {[](Pve& pve) { pve.ShowGuideSkillAPrologue(); }},
       {"+1.400 GuideStepEnd(100016)"}},
      {"test0103",
       "the guide to a tower",
       {[](Pve& pve) {
         pve.BuildFakeTower(3, 1, 1, 1, 0, 0, 0);
         pve.ShowGuideTower(3);
       }},
       {"+1.400 GuideStepEnd(100017)"}},
      {"test0104",
       "the guide to a tower's skill",
       {[](Pve& pve) { pve.runClickSkillGuid(4); }},
       {"+1.400 GuideStepEnd(4)"}},
      {"test0105",
       "steps with a move, a circle and no pause, in turn",
       {[](Pve& pve) {
         pve.setMaxHandCardCount(1);
         pve.addCardToCardMap(9);
         pve.sendCard();
         // The three steps are asked for at once but run in turn for 1.5 seconds each: the first
         // ends at 1.4, a tick short, the others at 2.9 and 4.4.
         pve.ShowGuideStepWithMove(11, true);
         pve.ShowGuideStepWithRect(320, 600, 50, 12, true);
         pve.ShowGuideStepWithOutPause(13);
       }},
       {"+1.400 GuideStepEnd(11)", "+2.900 GuideStepEnd(12)", "+4.400 GuideStepEnd(13)"}},
      {"test0106", "the tower-change guide, which answers nothing", {[](Pve& pve) { pve.changeTowerGuide(7, 2); }}, {}},

      // Loads and actions
      {"test0201",
       "a load, into the current table or the named one",
       {[](Pve& pve) {
         pve.AddIndestructibleEnemy(kBossType, "a", 320, 960, LoadEnemyCompleted);
         // Index 2 is the third numbered callback, LoadEnemyCompleted3, and the reply carries the
         // name of the table it was sent to. The load of "c" below names no callback and gets no
         // reply.
         pve.AddIndestructibleEnemy(kBossType, "b", 320, 960, kNumberedLoadCallbacks[2], State_Common);
         pve.AddIndestructibleEnemy(kBossType, "c", 320, 960);
         pve.AddIndestructibleEnemyTarvo(kBossType, "d", 320, 960, LoadEnemyCompleted);
       }},
       {R"(+0.100 LoadEnemyCompleted("a"))", R"(+0.100 State_Common.LoadEnemyCompleted3("b"))",
        R"(+0.100 LoadEnemyCompleted("d"))"}},
      {"test0202",
       "an action played once and three times",
       {addBoss,
        [](Pve& pve) {
          // No count means one play, which begins at 3 and ends at 4. The triple play begins at 6
          // and ends at 9, with one reply for all three rounds. An enemy who does not exist gives
          // none.
          pve.PlayCustomAction(kBoss, "skilla", std::nullopt, PlayAnimCompleted);
          pve.PlayCustomAction("nobody", "skilla", 1, PlayAnimCompleted);
        },
        [](Pve& pve) { pve.PlayCustomAction(kBoss, "skillb", 3, PlayAnimCompleted); }},
       {R"(+4.000 PlayAnimCompleted("zj", "skilla"))", R"(+9.000 PlayAnimCompleted("zj", "skillb"))"}},
      {"test0203",
       "an action that is replaced, loops or loses its enemy",
       {addBoss,
        [](Pve& pve) {
          pve.PlayCustomAction(kBoss, "replaced", 1, PlayAnimCompleted);
          pve.EnemySetAnimation(kBoss, "other", false);
          // A count of 0 loops without end, so there is no end to report. The next step replaces
          // it with an action that his death cuts short, which is not reported either.
          pve.PlayCustomAction(kBoss, "endless", 0, PlayAnimCompleted);
        },
        [](Pve& pve) {
          pve.PlayCustomAction(kBoss, "cut short", 1, PlayAnimCompleted);
          pve.KillAllEnemy();
        }},
       {}},

      // Lives
      {"test0301",
       "one death for one arming",
       {[](Pve& pve) {
          addBoss(pve);
          // One arming answers one death: the kill at 3 spends it, and after his return at 4 the
          // kill at 6 goes unreported.
          pve.RegEventEnemyDie(kBoss);
        },
        [](Pve& pve) {
          pve.KillAllEnemy();
          pve.WaitReborn(kBoss, 1);
        },
        [](Pve& pve) { pve.KillEnemyByNpcId(kBossType, 0); }},
       {R"(+3.000 EnemyDie("zj"))"}},
      {"test0302",
       "a death armed while the enemy waits to come back",
       {addBoss,
        [](Pve& pve) {
          pve.KillAllEnemy();
          pve.WaitReborn(kBoss, 1);
          // The kill just before is not reported afterwards, but the arming outlasts the wait and
          // answers the kill at 6.
          pve.RegEventEnemyDie(kBoss);
        },
        [](Pve& pve) { pve.KillAllEnemy(); }},
       {R"(+6.000 EnemyDie("zj"))"}},
      {"test0303",
       "one return for one arming, by itself or brought on",
       {[](Pve& pve) {
          addBoss(pve);
          // This arming is spent by the return at 4, so the return at 7 is silent.
          pve.RegEventEnemyReborn(kBoss);
        },
        [](Pve& pve) {
          pve.KillAllEnemy();
          pve.WaitReborn(kBoss, 1);
        },
        [](Pve& pve) {
          pve.KillAllEnemy();
          pve.WaitReborn(kBoss, 1);
        },
        [](Pve& pve) {
          pve.KillAllEnemy();
          pve.RegEventEnemyReborn(kBoss);
          pve.WaitReborn(kBoss, 10);
          // Brought back at once, he is reported at 9. The wait of 10 seconds gives no second
          // reply at 19, though the battle runs on to 32.
          pve.RebornEnemy(kBoss, 0, "map");
        }},
       {"+4.000 EnemyReborn()", "+9.000 EnemyReborn()"}},
      {"test0304",
       "all dead, once for each arming",
       {[](Pve& pve) {
          pve.AddEnemyToPath("", 0, 1, 1000, 0, 7);
          // Armed while the soldier lives, it answers his death at 3. Armed again at 6 with nobody
          // left, it answers at once.
          pve.RegEventEnemyAllDie();
        },
        [](Pve& pve) { pve.KillEnemyByNpcId(7, 0); }, [](Pve& pve) { pve.RegEventEnemyAllDie(); }},
       {"+3.000 EnemyAllDie()", "+6.000 EnemyAllDie()"}},
      {"test0305",
       "lines crossed on the walk down",
       {[](Pve& pve) {
         addBoss(pve);
         // The line at 1000 lies above his start at 960 and is not met on the way down. The one at
         // 900 is added twice and replies twice. Replies follow the walk, not the order of
         // insertion. He starts 90 beside the column, which makes him reach 900 a tick later than
         // in the next case.
         for (const int y : {800, 900, 1000, 900}) pve.insertYEvent(kBoss, y);
         pve.MoveEnemyByPath(kBoss, 1);
         pve.setEnemyWalkSpeed(kBoss, 10);
       }},
       {R"(+0.600 onEnemyYEvent("zj", 900))", R"(+0.600 onEnemyYEvent("zj", 900))",
        R"(+1.500 onEnemyYEvent("zj", 800))"}},
      {"test0308",
       "a line that a step ends on",
       {[](Pve& pve) {
         // On the column of path 1, at ten times his speed, he walks 12 a tick: 960 - 5 * 12 is 900.
         pve.AddIndestructibleEnemy(kBossType, kBoss, 230, 960);
         // Ending a step exactly on the line counts as crossing it, so the reply comes on the
         // fifth tick and not on the sixth.
         pve.insertYEvent(kBoss, 900);
         pve.MoveEnemyByPath(kBoss, 1);
         pve.setEnemyWalkSpeed(kBoss, 10);
       }},
       {R"(+0.500 onEnemyYEvent("zj", 900))"}},

      {"test0306",
       "health thresholds, each as the fight wears him down to it",
       {[](Pve& pve) {
         addBoss(pve);
         pve.MakeDestructible(kBoss);
         // Each insertion counts for itself, so 99 replies twice. The run ends before he is down
         // to 50, which therefore stays silent.
         for (const int hp : {99, 98, 99, 50}) pve.insertHpEvent(kBoss, hp);
       }},
       {R"(+1.700 onHpEvent("zj", 99))", R"(+1.700 onHpEvent("zj", 99))", R"(+3.200 onHpEvent("zj", 98))"}},
      {"test0307",
       "a tower's anger, full after its sixth kill",
       {[](Pve& pve) {
         // One soldier more than it takes to fill the anger: a seventh kill must bring no second
         // report.
         for (int soldier = 0; soldier < 7; ++soldier) pve.AddEnemyToPath("", 0, 1, 900, 100, 7);
         pve.BuildFakeTower(4, 1, 1, 1, 0, 0, 0);
         pve.DisableHeroSkill(4);
       }},
       {"+9.100 onTowerMaxAnger(4, 1)"}},

      // Animations, timelines and the duel
      {"test0401",
       "a spine play to its end",
       {[](Pve& pve) {
          pve.AddSpine(1, "idle", true, 0, 0, "node", 0);
          // The number in the reply is the sum of the last two arguments, 100 + 5. A missing node
          // gives no reply, nor do the looped, replaced and removed plays of the later steps,
          // which would show as 305, 405 and 505.
          pve.PlaySpineWithEnd("node", "once", false, 100, 5);
          pve.PlaySpineWithEnd("nowhere", "once", false, 200, 5);
        },
        [](Pve& pve) { pve.PlaySpineWithEnd("node", "looped", true, 300, 5); },
        [](Pve& pve) {
          pve.PlaySpineWithEnd("node", "replaced", false, 400, 5);
          pve.PlaySpine("node", "other", false);
        },
        [](Pve& pve) {
          pve.PlaySpineWithEnd("node", "removed", false, 500, 5);
          pve.RemoveSpine("node");
        }},
       {"+1.000 SpineEnd(105)"}},
      {"test0402",
       "a timeline to its end",
       {[](Pve& pve) {
          // With no layout loaded yet, this play has no end to report.
          pve.PlayCsbAnimation("before the layout", false);
          pve.InitCsb("layout");
          pve.PlayCsbAnimation("once", false);
        },
        [](Pve& pve) {
          pve.PlayCsbAnimation("replaced", false);
          pve.PlayCsbAnimation("looped", true);
        }},
       {"+2.000 AnimationEnd()"}},
      {"test0403",
       "the prologue's duel, started twice",
       {[](Pve& pve) {
         pve.StartProloguePvp();
         // A second start neither adds a reply nor delays the first.
         pve.StartProloguePvp();
       }},
       {"+1.000 PvpEnd()"}},
      {"test0404",
       "a fight kept on screen twice",
       {[](Pve&) {},
        [](Pve& pve) {
          // The first call is answered half a second later, in the table State_End; the repeat
          // below and the one at 6 add nothing.
          pve.FightEnd(false);
          pve.FightEnd(false);
        },
        [](Pve& pve) { pve.FightEnd(false); }},
       {"+3.500 State_End.Baowu_Delay()"}},
  };
  return all;
}

// A load that the map starts late still replies before construction begins, and so does one of round 1.
TEST(BattleHostReplies, TheMapWaitsForEveryLoadItStarted) {
  const StageSource source("test", "testtest", [](StageScript& script) {
    StageTable& map = script.table(init_script);
    // Static, so that the lambdas below can use it without a capture.
    static constexpr StepName kLate{"late"};
    map.on(Enter, [](Pve& pve) { pve.RegEventDelayCustom(0.95, kLate); });
    map.on(kLate, [](Pve& pve) { pve.AddIndestructibleEnemy(kBossType, "late", 320, 960, LoadEnemyCompleted); });
    script.table(State_Common).on(loudRoundRes, [](Pve& pve) {
      pve.AddIndestructibleEnemy(kBossType, "round", 320, 960, LoadEnemyCompleted, State_Common);
    });
  });
  TestBattle stage(source, {.batches = 0, .scriptRunsFight = true});
  stage.runToFight();
  const Transcript play = stage.transcript();
  const double construction = play.timeOf("enter State_Construct");
  EXPECT_LT(play.timeOf(R"(fire LoadEnemyCompleted("late"))"), construction);
  EXPECT_LT(play.timeOf(R"(fire State_Common.LoadEnemyCompleted("round"))"), construction);
}

// The parameter is an index into cases(), not the case itself.
class Replies : public ::testing::TestWithParam<std::size_t> {};

TEST_P(Replies, ComeOnceWithTheirArgumentsAtTheirTime) {
  const Case& each = cases()[GetParam()];
  EXPECT_THAT(repliesTo(each), ElementsAreArray(each.replies)) << each.what;
}

// The id of a case becomes part of its test's name, so ids must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(BattleHost, Replies, ::testing::Range<std::size_t>(0, cases().size()),
                         [](const auto& each) { return std::string(cases()[each.param].id); });

}  // namespace
}  // namespace battlescript::test
