/*
 * Checks the prologue, a long script that passes through guides, stories, a wave fight, a boss and
 * a duel run by other scripts. Whole plays pin its logged steps and its silence during the duel,
 * and timelines give it right and wrong replies. The fixture runs a simulated battle up to a
 * logged step and then looks at enemies, towers and scenery. The logged steps serve as landmarks,
 * so a change in their numbering shifts those tests as well.
 */
#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "support/test_battle.hpp"

namespace battlescript::test {
namespace {

using ::testing::DoubleNear;

constexpr Name kPrologue = "2f77dcc0";
// Npc ids by which the fixture tells the kinds of soldiers apart.
constexpr int kKnight = 102;
constexpr int kArmoured = 103;
constexpr int kShield = 105;

TEST(Prologue, LogsItsStepsOnceEachInRisingOrderWithTheDuelBetweenItsTwoHalves) {
  std::vector<std::string> expected;
  // Adds one line for each step with both ends included, so 1013 to 1052 gives 40 lines and 3001
  // to 3007 gives 7.
  const auto expectSteps = [&expected](int first, int last) {
    for (int step = first; step <= last; ++step) expected.push_back("LogGuidePveStep(" + std::to_string(step) + ")");
  };
  expectSteps(1013, 1052);
  expected.insert(expected.end(), {"StartProloguePvp()", "fire PvpEnd()"});
  expectSteps(3001, 3007);
  expected.insert(expected.end(), {"FightEnd()", "closed"});

  for (const headless::PlayOptions options : {headless::PlayOptions{}, {.replay = true}, {.lose = true}}) {
    // The duel's scripts write to the same transcript, so only the prologue's own lines are kept.
    const Transcript play = played(kPrologue, options).of(kPrologue);
    std::vector<std::string> milestones;
    for (const auto& line : play.lines()) {
      for (const Name prefix : {"LogGuidePveStep", "StartProloguePvp", "fire PvpEnd", "FightEnd", "closed"}) {
        if (line.text.starts_with(prefix)) milestones.push_back(line.text);
      }
    }
    // One expected list serves all three options, so neither a replay nor a loss may add, drop or
    // move a step.
    EXPECT_EQ(milestones, expected);
  }
}

TEST(Prologue, WaitsInSilenceThroughAWholeDuelWhoeverWinsIt) {
  for (const bool lose : {false, true}) {
    const Transcript play = played(kPrologue, {.lose = lose});
    const auto& lines = play.lines();
    const auto start = std::ranges::find(lines, "StartProloguePvp()", &Transcript::Line::text);
    const auto end = std::ranges::find(lines, "fire PvpEnd()", &Transcript::Line::text);
    // If the start is missing its iterator is the end of the lines and the first condition fails,
    // so the loop below always has a range it can walk.
    ASSERT_TRUE(start < end && end != lines.end());

    std::set<Name> families;
    std::vector<std::string> duel;
    for (auto line = start + 1; line != end; ++line) {
      const CatalogueEntry& script = *findScript(line->script);
      // All skills go under one label, because which of them are cast is not the point. The set is
      // sorted, which gives the order expected below.
      families.insert(script.kind == ScriptKind::Skill ? "a skill" : script.family);
      duel.push_back(line->text);
    }
    EXPECT_THAT(families, ElementsAre("a skill", "opening-charge", "second-duel"));
    EXPECT_THAT(duel, Contains("doResult()").Times(1));
    // The prologue's lines and the lines of the duel must add up to the whole transcript, so no
    // line is left over from another script.
    EXPECT_EQ(play.of(kPrologue).lines().size() + duel.size(), lines.size()) << "a duel script ran outside the duel";
  }
}

TEST(Prologue, TellsTheTimelinesOfItsLastActApart) {
  const Transcript play = cued(kPrologue, R"(
      0  enter State_Begin
      12 fire GuideStepEnd(100017)
      20 fire StoryEnd(116)
      30 fire EnemyReborn()
      34 fire AnimationEnd()  # of the timeline that the act before it played
      40 fire AnimationEnd()
      50 fire AnimationEnd()
      60 fire PvpEnd()
      70 fire AnimationEnd())");
  EXPECT_EQ(play.callsAt(35).at(0), R"(RemoveSpine("gantanhao"))") << "the mark goes before the view moves";
  // The event carries no name, so the script has to go by its own progress. The end at 34 is
  // passed over, the one at 40 brings on the villagers, the one at 50 a story half a second later,
  // and the one at 70, after the duel, the last story.
  EXPECT_THAT(play.timesOf(R"(PlaySpine("nodeVillagers", "lgz")"), ElementsAre(40));
  EXPECT_THAT(play.timesOf("Add(135)"), ElementsAre(50.5));
  EXPECT_THAT(play.timesOf("Add(127)"), ElementsAre(70));
}

TEST(Prologue, WaitsThroughGuidesAndStoriesThatAreNotTheOnesItNeeds) {
  const Transcript play = cued(kPrologue, R"(
      0  enter State_Begin
      12 fire GuideStepEnd(100018)
      12 fire GuideStepEnd("100017")
      13 fire GuideStepEnd(100017)
      20 fire StoryEnd(1)
      30 fire StoryEnd(119)
      31 fire StoryEnd(133))");
  // Another number does not count, nor does the right number given as text.
  EXPECT_THAT(play.callsAt(12), IsEmpty());
  EXPECT_THAT(play.timesOf("RegEventEnemyAllDie"), ElementsAre(20));
  // The story that ends at 30 leaves him as he is; only 133 releases him.
  EXPECT_THAT(play.timesOf(R"(MakeDestructible("lvbu"))"), ElementsAre(31));
}

// What the acts leave on the map of the headless battle.
class PrologueOnStage : public ::testing::Test, public TestBattle {
 protected:
  // The fixture is itself a battle, and googletest makes a new one for each test, so no test sees
  // what another has done.
  PrologueOnStage() : TestBattle(kPrologue) {}

  void runToStep(int step) {
    const std::vector<int>& log = battle.fight.tutorialLog;
    // A later step also ends the wait, and a step already logged ends it at once. A failed ASSERT
    // leaves only this function, so the calling test goes on.
    ASSERT_TRUE(runUntil([&] { return !log.empty() && log.back() >= step; }));
  }

  // Looks him up at each call and needs him on the field even when he is dead, as some tests ask
  // for just that.
  headless::Enemy& luBu() { return *battle.field.find("lvbu"); }

  template <class Predicate>
  std::ptrdiff_t count(int npcId, Predicate holds) {
    // The dead are left out before the predicate is asked, so it judges living soldiers only.
    return std::ranges::count_if(battle.field.all(), [&](const headless::Enemy& enemy) {
      return enemy.npcId == npcId && enemy.alive() && holds(enemy);
    });
  }

  std::ptrdiff_t living(int npcId) {
    return count(npcId, [](const auto& /*enemy*/) { return true; });
  }
};

TEST_F(PrologueOnStage, TheFightStartsOnlyWhenTheScriptHasSetTheMap) {
  const double start = runToFight();
  EXPECT_THAT(transcript().timesOf("BeginFight"), ElementsAre(DoubleNear(start, 0.001)));
  EXPECT_TRUE(luBu().invulnerable);
  EXPECT_EQ(luBu().layoutNode, "");
  EXPECT_LT(luBu().place.at(now()).y, headless::kMapHeight);
  // These eight have been taken off their layout node and can be hurt. The armoured ones still
  // hang on theirs at step 1036.
  EXPECT_EQ(count(kShield, [](const auto& soldier) { return !soldier.invulnerable && soldier.layoutNode.empty(); }), 8);
  EXPECT_NE(battle.towers.on(1), nullptr);
  EXPECT_EQ(battle.towers.on(2), nullptr);
  EXPECT_FALSE(battle.controls.canTapSkill(1));
  EXPECT_EQ(battle.scenery.find("nodeLeader")->layoutNode, "");
  EXPECT_EQ(battle.scenery.find("nodeLeader")->zOrder, 20001);
}

TEST_F(PrologueOnStage, LuBuChargesWhenTheWavesAreDeadAndHisArmouredSoldiersComeToNoHarm) {
  runToStep(1036);
  EXPECT_EQ(living(kShield) + living(kKnight), 0);
  EXPECT_EQ(count(kArmoured, [](const auto& soldier) { return !soldier.layoutNode.empty(); }), 8);

  runToStep(1037);
  EXPECT_EQ(battle.towers.on(1), nullptr);
  EXPECT_LT(luBu().place.at(now()).y, 650);  // from 700, by his dash

  // The count is kept as a number, to show that this tower does not fire a single shot up to step
  // 1044.
  const int shotsBefore = battle.towers.on(4)->shots;
  runToStep(1044);
  EXPECT_EQ(battle.towers.on(4)->shots, shotsBefore);
  // All eight walk with full health, so nothing has hit them on the way.
  EXPECT_EQ(count(kArmoured, [](const auto& each) { return each.walking() && each.health == each.type.health; }), 8);
}

TEST_F(PrologueOnStage, HeOutlastsMaChaosShowAndComesBackToLeaveNothingStanding) {
  runToStep(1044);
  EXPECT_THAT(transcript().timesOf("timer State_Begin_03.Delay_lvbu_behit_end"), SizeIs(1));
  // A copy, since his place is looked up again after he has come back.
  const Point fellAt = luBu().place.at(now());
  run(1.9);
  EXPECT_FALSE(luBu().alive());
  // He is still dead at 1.9 s and walks at 2 s, so his return falls within this last tenth. It
  // finds him where he fell and the armoured soldiers gone.
  run(0.1);
  EXPECT_TRUE(luBu().walking());
  EXPECT_EQ(luBu().place.at(now()), fellAt);
  EXPECT_EQ(living(kArmoured), 0);

  run(1);
  // One second later he stands again, with full health and the three towers gone.
  EXPECT_FALSE(luBu().walking());
  EXPECT_EQ(luBu().health, luBu().type.health);
  for (const int slot : {1, 2, 4}) EXPECT_EQ(battle.towers.on(slot), nullptr) << slot;
}

TEST_F(PrologueOnStage, AfterTheDuelHeIsGoneWithoutADeathAndOneRuinStays) {
  ASSERT_TRUE(runToClose());
  EXPECT_FALSE(luBu().alive());
  // This one event stems from his earlier fall, so his final exit reports no death.
  EXPECT_THAT(transcript().timesOf("fire EnemyDie"), SizeIs(1));
  // One of these names differs from the ruin that stays only by its last digit, so the lookup has
  // to match whole names.
  for (const Name ruin : {"gongtafeixu", "paotafeixu1", "juntafaxu"}) EXPECT_EQ(battle.scenery.find(ruin), nullptr);
  ASSERT_NE(battle.scenery.find("paotafeixu"), nullptr);
  EXPECT_EQ(battle.scenery.find("paotafeixu")->layoutNode, "map2_2");
  EXPECT_FALSE(battle.controls.canTap("btnMenu"));
  EXPECT_EQ(battle.fight.gameShowStep, 6);
}

}  // namespace
}  // namespace battlescript::test
