/*
 * Tries the headless battle with tiny scripts, in two groups. The BossFight tests start from a
 * running fight with one boss and act on the battle's parts directly, then let time pass and read
 * positions, animations or fired events. The Battle tests play whole stages to their close and
 * check when phases, rounds and the end come. Time moves only through the run calls, so an effect
 * must be given time before it is checked.
 */
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "support/test_battle.hpp"

// The contracts that the boss stages rely on, each tried with a script of a few lines.

namespace battlescript::test {
namespace {

using namespace stage;
using headless::StagePlan;

constexpr Name kBoss = "boss";
constexpr int kBossType = 999;
constexpr StagePlan kNoWaves{.batches = 0};

// Takes a plain function pointer, so a lambda passed here cannot capture anything; it must do its
// work through the script it is given.
StageSource scriptOf(void (*define)(StageScript&)) { return {"test", "testtest", define}; }

void defineBoss(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) { pve.AddIndestructibleEnemy(kBossType, kBoss, 320, 960); });
}

// A fight that has just started, with a boss who stands and a stage that does not end by itself.
class BossFight : public ::testing::Test, public TestBattle {
 protected:
  // With no waves the field would soon count as done, so scriptRunsFight keeps the stage open
  // while a test lets time pass. The body runs after the members are set up, and each test begins
  // with the fight under way.
  BossFight() : TestBattle(scriptOf(defineBoss), {.batches = 0, .scriptRunsFight = true}) { runToFight(); }

  headless::Enemy& boss() { return *battle.field.find(kBoss); }
  double bossY() { return enemies.getEnemyPos(kBoss).y; }

  // Gives the events fired so far whose text begins with the prefix, without the word "fire". They
  // are counted from the start of the battle and not from the last call, so a second look includes
  // what the first one saw. Running for zero seconds first delivers what is already due at this
  // instant.
  std::vector<std::string> fired(Name prefix) {
    run(0);
    std::vector<std::string> events;
    const Transcript play = transcript();
    for (const auto& line : play.lines()) {
      if (line.text.starts_with("fire " + std::string(prefix))) events.push_back(line.text.substr(5));
    }
    return events;
  }

  headless::Enemies& enemies = battle.enemies;
};

// Walking lowers y from 960. He needs a path as well as freedom from a hold: resuming without a
// path moves nothing, and a new path cancels the hold set before it.
TEST_F(BossFight, HeWalksOnlyOnAPathAndUnheldAndAPathEndsTheHold) {
  enemies.ResumeWalk(kBoss);
  enemies.PauseWalk(kBoss);
  run(2);
  EXPECT_EQ(bossY(), 960);

  enemies.MoveEnemyByPath(kBoss, 5);
  run(2);
  const double walkedTo = bossY();
  EXPECT_LT(walkedTo, 960);

  enemies.PauseWalk(kBoss);
  // Holds do not add up: this second one is undone together with the first by the single
  // ResumeWalk below.
  enemies.PauseWalk(kBoss);
  battle.bosses.PlayCustomAction(kBoss, "skilla", std::nullopt, std::nullopt);
  run(2);
  EXPECT_EQ(bossY(), walkedTo);

  // Moving him as a spine works even while he is held, and he then stays at 800 until he is
  // resumed.
  battle.scenery.MoveSpineTo(kBoss, 320, 800, 0.4);
  run(2);
  EXPECT_EQ(bossY(), 800);

  enemies.ResumeWalk(kBoss);
  run(1);
  EXPECT_LT(bossY(), 800);

  // A jump ends the walk: two seconds later he is still at 700, although nothing holds him.
  enemies.JumpEnemyTo(kBoss, 320, 700);
  run(2);
  EXPECT_EQ(bossY(), 700);
}

// An action replaced before its end is never reported, and neither is one played 0 times, which
// loops on. When an action does end he goes back to idle, or to walk once he has a path.
TEST_F(BossFight, OnlyAnActionThatEndsIsReportedAndHeThenStandsOrWalksAgain) {
  battle.bosses.PlayCustomAction(kBoss, "replaced", 1, PlayAnimCompleted);
  battle.bosses.PlayCustomAction(kBoss, "skilla", 1, PlayAnimCompleted);
  EXPECT_EQ(boss().lookAt(now()), "skilla");
  run(2);
  EXPECT_EQ(boss().lookAt(now()), "idle");
  enemies.MoveEnemyByPath(kBoss, 5);
  EXPECT_EQ(boss().lookAt(now()), "walk");

  battle.bosses.PlayCustomAction(kBoss, "endless", 0, PlayAnimCompleted);
  run(5);
  EXPECT_EQ(boss().lookAt(now()), "endless");
  EXPECT_THAT(fired("PlayAnimCompleted"), ElementsAre(R"(PlayAnimCompleted("boss", "skilla"))"));
}

// The lines are put in out of order and must fire from 800 down to 400. The one at 1000 lies above
// his start at 960, so he never crosses it. The high speed can carry him over several lines at
// once.
TEST_F(BossFight, TheYLinesThatHeCrossesFireOnceEachTheHighestFirstEvenInOneStep) {
  for (const int y : {400, 600, 1000, 800}) enemies.insertYEvent(kBoss, y);
  enemies.MoveEnemyByPath(kBoss, 5);
  enemies.setEnemyWalkSpeed(kBoss, 1000);
  run(5);
  EXPECT_THAT(fired("onEnemyYEvent"), ElementsAre(R"(onEnemyYEvent("boss", 800))", R"(onEnemyYEvent("boss", 600))",
                                                  R"(onEnemyYEvent("boss", 400))"));
}

// hurt returns true when the blow kills. The first blow is ignored, threshold included. The second
// would kill but passes the threshold, so he survives it and the event fires; the third finds no
// threshold left and kills him.
TEST_F(BossFight, HeTakesNoDamageUntilDestructibleAndSurvivesTheBlowThatPassesAThreshold) {
  boss().type.endurance = 0;
  enemies.insertHpEvent(kBoss, 1);
  EXPECT_FALSE(battle.field.hurt(boss(), 1e9));
  EXPECT_THAT(fired("onHpEvent"), IsEmpty());

  enemies.MakeDestructible(kBoss);
  EXPECT_FALSE(battle.field.hurt(boss(), 1e9));
  EXPECT_TRUE(battle.field.hurt(boss(), 1e9));
  EXPECT_THAT(fired("onHpEvent"), ElementsAre(R"(onHpEvent("boss", 1))"));
}

TEST_F(BossFight, OneArmingAnswersOneDeathAndHeComesBackWhereHeFell) {
  enemies.RegEventEnemyDie(kBoss);
  enemies.MoveEnemyByPath(kBoss, 5);
  run(3);
  const double fellAt = bossY();
  enemies.KillAllEnemy();
  enemies.WaitReborn(kBoss, 2);
  enemies.RegEventEnemyReborn(kBoss);
  // Just short of the two seconds he is still dead and lies where he fell. One second more brings
  // him back, and he walks on along his path from there.
  run(1.9);
  EXPECT_FALSE(enemies.isEnemyAlive(kBoss));
  EXPECT_EQ(bossY(), fellAt);
  run(1);
  EXPECT_THAT(fired("EnemyReborn"), SizeIs(1));
  EXPECT_LT(bossY(), fellAt);

  // This second death goes unreported, because the registration was used up by the first.
  enemies.KillEnemyByNpcId(kBossType, 0);
  EXPECT_FALSE(enemies.isEnemyAlive(kBoss));
  EXPECT_THAT(fired("EnemyDie"), SizeIs(1));
  // An unknown name is no error: it gives the zero point and counts as not alive.
  EXPECT_EQ(enemies.getEnemyPos("never created"), Point{});
  EXPECT_FALSE(enemies.isEnemyAlive("never created"));
}

// The guest has the boss's type but stands on the layout, so neither killing all nor killing by
// type reaches him. Once moved to the map he dies like the others.
TEST_F(BossFight, OnlyTheEnemiesOnTheMapAreKilledAllAtOnce) {
  battle.layout.AddEnemyOnCsbBg(kBossType, "guest", 0, 0, "layoutNode");
  enemies.KillAllEnemy();
  enemies.KillEnemyByNpcId(kBossType, 0);
  EXPECT_TRUE(enemies.isEnemyAlive("guest"));
  EXPECT_FALSE(enemies.isEnemyAlive(kBoss));
  battle.layout.MoveEnemyFromCsbToMap("guest");
  enemies.KillAllEnemy();
  EXPECT_FALSE(enemies.isEnemyAlive("guest"));
}

// The boss is still indestructible and so does not count: the event waits for the soldier and
// fires with the boss alive.
TEST_F(BossFight, AllHaveDiedOnceTheLastWhoCanBeDamagedHas) {
  battle.field.addSoldier(7, "", {320, 1100}, 1);
  enemies.RegEventEnemyAllDie();
  run(1);
  EXPECT_THAT(fired("EnemyAllDie"), IsEmpty());
  enemies.KillEnemyByNpcId(7, 0);
  run(5);
  EXPECT_THAT(fired("EnemyAllDie"), SizeIs(1));
  EXPECT_TRUE(boss().alive());
}

TEST_F(BossFight, ASealedTowerHoldsItsFireAndASlowedOneShootsLess) {
  headless::Towers& towers = battle.towers;
  enemies.MakeDestructible(kBoss);
  for (const int slot : {1, 2, 3}) towers.BuildFakeTower(slot, 1, 1, 1, 0, 0, 0);
  towers.FreezeTower(1, 10);
  // The shorter seal must not cut the longer one down: slot 1 still has no shot after 7.9 s.
  towers.FreezeTower(1, 2);
  // Slot 4 has no tower, and sealing it must do no harm.
  towers.FreezeTower(4, 10);
  towers.addCommonAttackCD(2, 10, 8);
  run(7.9);
  EXPECT_EQ(towers.on(1)->shots, 0);
  EXPECT_EQ(towers.on(2)->shots, 1);
  // The untouched tower sets the measure, with eight shots in 7.9 s. The slowed one manages one in
  // that time, then three more in the next three seconds once the slowing has worn off.
  EXPECT_EQ(towers.on(3)->shots, 8);
  run(3);
  EXPECT_EQ(towers.on(1)->shots, 1);
  EXPECT_EQ(towers.on(2)->shots, 4);
  EXPECT_LT(boss().health, boss().type.health);
}

// A name finds the newest node that bears it, so "loop" hides "old" until it is removed. Removing
// takes away one node at a time, and removing when none is left does nothing.
TEST_F(BossFight, NodesShareANameAndQueueTheirAnimations) {
  headless::Scenery& scenery = battle.scenery;
  const auto shown = [&] { return std::string(scenery.find("node")->animator.current(now())); };
  scenery.AddSpine(1, "old", true, 0, 0, "node", 0);
  scenery.AddSpine(2, "loop", true, 0, 0, "node", 0);
  run(2.5);
  scenery.PlaySpineAddAnim("node", "next", false);
  // A queued animation waits for the running loop to reach its end, so 0.4 s later "loop" still
  // shows.
  run(0.4);
  EXPECT_EQ(shown(), "loop");
  run(5);
  EXPECT_EQ(shown(), "next");
  // "next" has already finished, so there is nothing to wait for and the queued animation starts
  // immediately.
  scenery.PlaySpineAddAnim("node", "at once", false);
  EXPECT_EQ(shown(), "at once");
  scenery.PlaySpineAddAnim("node", "dropped", false);
  // Playing outright replaces the current animation and empties the queue, so "dropped" never
  // shows.
  scenery.PlaySpine("node", "replaced", false);
  run(5);
  EXPECT_EQ(shown(), "replaced");

  scenery.RemoveSpine("node");
  EXPECT_EQ(shown(), "old");
  scenery.RemoveSpine("node");
  scenery.RemoveSpine("node");
  EXPECT_THAT(scenery.all(), IsEmpty());
}

TEST_F(BossFight, AnArrayRepliesOnceWithItsLastStoryAndOnlyWhileTouchIsOn) {
  headless::Stories& stories = battle.stories;
  battle.controls.SetTouchEnable(false);
  StoryArray& array = stories.GetStoryArray();
  array.Add(1);
  array.Add(2);
  stories.ShowStoryByArray();
  // This gives a fresh, empty array. Showing it adds no story and no reply, as the lists below
  // confirm.
  stories.GetStoryArray();
  stories.ShowStoryByArray();
  run(10);
  EXPECT_THAT(fired("StoryEnd"), IsEmpty());
  // The stories wait while touch is off and go on from here. Both are read, but the one reply
  // carries the number of the last.
  battle.controls.SetTouchEnable(true);
  run(10);
  EXPECT_THAT(fired("StoryEnd"), ElementsAre("StoryEnd(2)"));
  EXPECT_THAT(stories.read, ElementsAre(1, 2));
}

// The animation is there as soon as the array is shown and goes with it, so the script need not
// remove the node.
TEST_F(BossFight, AnArrayShownWithAnAnimationTakesItAwayWhenItCloses) {
  headless::Stories& stories = battle.stories;
  stories.GetStoryArray().Add(1);
  stories.ShowStoryByArrayKARVaddSpine(1, "idle", true, 0, 0, "storyNode", 0);
  EXPECT_NE(battle.scenery.find("storyNode"), nullptr);
  run(5);
  EXPECT_THAT(fired("StoryEnd"), ElementsAre("StoryEnd(1)"));
  EXPECT_EQ(battle.scenery.find("storyNode"), nullptr);
}

TEST(Battle, TheLordFallsInAPlayToBeLostAndOnlyThen) {
  for (const CatalogueEntry& script : allScripts()) {
    // A stage whose script runs the fight decides its own result, so the plan to lose says nothing
    // about it.
    if (script.kind != ScriptKind::Stage || headless::planOf(script.id).scriptRunsFight) continue;
    for (const bool lose : {false, true}) {
      TestBattle stage(script.id, {.lose = lose});
      ASSERT_TRUE(stage.runToClose()) << script.id;
      EXPECT_EQ(stage->fight.isWin(), !lose) << script.id;
      EXPECT_EQ(stage->fight.getMasterHP() == 0, lose) << script.id;
    }
  }
}

// A game knows a stage's mode from its own data, as the battle does from its plan; the plan must not miss a stage
// whose script is written for a mode, nor give a mode to one that is not.
TEST(Battle, PlansTheModesOfExactlyTheStagesWrittenForThem) {
  int chapters = 0;
  int cardHands = 0;
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.kind != ScriptKind::Stage) continue;
    // Defines the script without playing it and looks for the phase that belongs to each mode,
    // which the plan must then match in both directions.
    Script<Pve> script(entry.id);
    findStage(entry.id)->define(script);
    const StagePlan plan = headless::planOf(entry.id);
    EXPECT_EQ(plan.chapterMode, script.find(State_War) != nullptr) << entry.id;
    EXPECT_EQ(plan.dealsCardHand, script.find(init_set) != nullptr) << entry.id;
    chapters += plan.chapterMode ? 1 : 0;
    cardHands += plan.dealsCardHand ? 1 : 0;
  }
  // Without these counts the loop would also pass if neither the scripts nor the plans had any
  // such mode.
  EXPECT_EQ(chapters, 2);
  EXPECT_EQ(cardHands, 2);
}

// The script is empty, so the phases come from the plan alone and are entered even though no table
// answers them.
TEST(Battle, EntersTheModesPhasesAsThePlanSays) {
  using Entries = std::pair<std::size_t, std::size_t>;  // of init_set and of State_War
  const auto entered = [](const StagePlan& plan) {
    TestBattle stage(scriptOf([](StageScript&) {}), plan);
    EXPECT_TRUE(stage.runToClose());
    const Transcript trace = stage.transcript();
    return Entries(trace.timesOf("enter init_set").size(), trace.timesOf("enter State_War").size());
  };
  EXPECT_EQ(entered(kNoWaves), Entries(0, 0));
  EXPECT_EQ(entered({.batches = 0, .dealsCardHand = true}), Entries(1, 0));
  EXPECT_EQ(entered({.batches = 0, .chapterMode = true}), Entries(0, 1));
}

// The player cannot press a locked button. The battle then starts the fight itself, but more than
// two seconds later than a player would have.
TEST(Battle, StartsTheFightItselfBehindALockedButton) {
  TestBattle free(scriptOf([](StageScript&) {}), kNoWaves);
  TestBattle locked(scriptOf([](StageScript& script) {
                      script.table(init_script).on(Enter, [](Pve& pve) { pve.SetNodeTouchEnable("btnStart", false); });
                    }),
                    kNoWaves);
  EXPECT_GT(locked.runToFight(), free.runToFight() + 2);
}

// The boss can never die, so waiting for an empty field would never end. The timer at 200 s must
// still run before the close, and the fight counts as won with him standing.
TEST(Battle, AnInvulnerableEnemyKeepsTheFightOpenOnlyWhileATimerIsPending) {
  TestBattle stage(
      scriptOf([](StageScript& script) {
        defineBoss(script);
        script.table(State_Begin).on(Enter, [](Pve& pve) { pve.RegEventDelayCustom(200, StepName{"last"}); });
      }),
      kNoWaves);
  ASSERT_TRUE(stage.runToClose());
  EXPECT_THAT(stage.transcript().timesOf("timer State_Begin.last"), SizeIs(1));
  EXPECT_TRUE(stage->fight.isWin());
}

// With no waves the fight could be won at once, but ten stories are still to be read. State_End
// must wait for the last of them.
TEST(Battle, IsNotWonWhileThePlayerStillReads) {
  TestBattle stage(scriptOf([](StageScript&) {}), kNoWaves);
  stage.runToFight();
  for (int story = 1; story <= 10; ++story) stage->stories.ShowStory(story);
  ASSERT_TRUE(stage.runToClose());
  EXPECT_LT(stage.transcript().timeOf("fire StoryEnd(10)"), stage.transcript().timeOf("enter State_End"));
}

TEST(Battle, LoadsTheSecondRoundOnlyWhenTheSoldiersOfTheFirstAreDead) {
  TestBattle stage(scriptOf([](StageScript&) {}), {.rounds = 2, .batches = 1, .batchInterval = 1});
  stage.runToFight();
  // Without towers nobody kills the soldiers, so the first round stays open for as long as the
  // test wants.
  stage->towers.DestroyAllTower();
  stage.run(10);
  EXPECT_THAT(stage.transcript().timesOf("fire State_Common.loudRoundRes(2)"), IsEmpty());
  stage->enemies.KillAllEnemy();
  ASSERT_TRUE(stage.runToClose());
  // The resources of a round are announced before the round itself starts.
  EXPECT_LT(stage.transcript().timeOf("fire State_Common.loudRoundRes(2)"),
            stage.transcript().timeOf("fire onRoundStart(2)"));
}

// The second round has no batches but still starts, and the stage ends after it instead of waiting
// for a batch.
TEST(Battle, GivesEachRoundTheBatchesOfItsOwnCountAndEndsAfterTheLast) {
  TestBattle stage(scriptOf([](StageScript&) {}), {.rounds = 2, .batchesOfRound = {2, 0}, .batchInterval = 1});
  ASSERT_TRUE(stage.runToClose());
  std::vector<std::string> waves;
  for (const auto& line : stage.transcript().lines()) {
    if (line.text.starts_with("fire onRound")) waves.push_back(line.text.substr(5));
  }
  EXPECT_THAT(waves,
              ElementsAre("onRoundStart(1)", "onRoundBatchStart(1, 1)", "onRoundBatchStart(1, 2)", "onRoundStart(2)"));
}

// Defining the table is enough, even with no handler in it: the battle then leaves the ending to
// the script. runToClose gives up and returns false, and waitingFor names what is missing.
TEST(Battle, NeverClosesForAScriptThatDefinesItsEndAndForgetsIt) {
  TestBattle stage(scriptOf([](StageScript& script) { script.table(State_End); }), kNoWaves);
  EXPECT_FALSE(stage.runToClose());
  EXPECT_EQ(stage->fight.waitingFor(), "the script to end the fight");
  EXPECT_FALSE(stage.transcript().closed());
}

// Keeping the fight on screen twice still brings one Baowu_Delay. Its handler sets a delay of five
// seconds, after which the first closing call wins; the two after it do not even appear among the
// calls.
TEST(Battle, AFightKeptOnScreenGetsOneCallToRevealAndClosesOnce) {
  TestBattle stage(scriptOf([](StageScript& script) {
                     script.table(State_End).on(Enter, [](Pve& pve) {
                       pve.FightEnd(false);
                       pve.FightEnd(false);
                     });
                     script.table(State_End).on(Baowu_Delay, [](Pve& pve) { pve.RegEventDelay(5); });
                     script.table(State_End).on(StepName{"Delay"}, [](Pve& pve) {
                       pve.FightEndToGovernment(1);
                       pve.FightEndToGovernment(2);
                       pve.FightEnd();
                     });
                   }),
                   kNoWaves);
  ASSERT_TRUE(stage.runToClose());
  EXPECT_THAT(stage.transcript().timesOf("fire State_End.Baowu_Delay"), SizeIs(1));
  EXPECT_THAT(stage.transcript().calls("FightEnd"),
              ElementsAre("FightEnd(false)", "FightEnd(false)", "FightEndToGovernment(1)"));
}

}  // namespace
}  // namespace battlescript::test
