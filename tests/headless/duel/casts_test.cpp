/*
 * Tests how the headless duel performs skill casts and transformations. Some tests go through the
 * whole script catalogue and compare what a script does on hand-written cues, or what is listed
 * for it, with what happens in a full duel. The others follow one script through a TestDuel from
 * the start of its show to the end and read heroes and scene on the way. Heroes 1 and 11 face each
 * other in the middle lane, and the lose option decides which of them is the victim.
 */
#include <cmath>
#include <cstddef>
#include <set>
#include <span>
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
  // The cast ends only at 20, by which time its timers have run out.
  return cued(id, cues + "20 end");
}

double sharesOfMiddleVictim(const Transcript& cast) {
  double sum = 0;
  // The middle victim is hurt by a call for him alone or by one for lane 1. The share follows the
  // prefix, and stod stops at whatever comes after the number.
  for (const Name hit : {"victimDecHpInSence(", "victimDecHpByPlace(1, "}) {
    for (const std::string& call : cast.calls(hit)) sum += std::stod(call.substr(hit.size()));
  }
  return sum;
}

// Arguments are cut off, since places differ with the side that casts; a multiset still counts
// repeated calls.
std::multiset<std::string> operationsOf(const Transcript& cast) {
  std::multiset<std::string> operations;
  for (const std::string& call : cast.calls()) operations.insert(call.substr(0, call.find('(')));
  return operations;
}

// The frame events that a skill answers, found by sending it each name that any animation gives one, in turn.
std::set<std::string> answeredFrameEvents(Name id) {
  std::vector<std::string> names = {"hurt"};
  for (int hit = 1; hit <= 63; ++hit) names.push_back("hurt" + std::to_string(hit));
  for (const char* move : {"move_1", "move_2", "move1", "move2"}) names.emplace_back(move);  // each out before back

  constexpr double kFirst = 20;  // after every timer of the cast
  std::string cues = "0 enter SkillStart\n";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Each name gets a second of its own, so the time of a line tells which name was sent: second
    // 23 is names[3], which is hurt3.
    cues +=
        std::to_string(kFirst + static_cast<double>(i)) + " fire killerSetAnimationWithEvent(\"" + names[i] + "\")\n";
  }
  const Transcript cast = cued(id, cues);
  const std::vector<Transcript::Line>& lines = cast.lines();

  std::set<std::string> answered;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // A name counts as answered when a call by the script directly follows its event.
    if (lines[i].time < kFirst || lines[i].isCall || !lines[i + 1].isCall) continue;
    // Rounded, because the time is a floating-point number and plain truncation could land on the
    // index below.
    answered.insert(names[static_cast<std::size_t>(std::lround(lines[i].time - kFirst))]);
  }
  return answered;
}

// The name of each frame event that the headless duel sends the script, in order, and how often the cast begins.
struct SentFrameEvents {
  std::vector<std::string> names;
  int casts = 0;
};

SentFrameEvents sentFrameEvents(const CatalogueEntry& cinematic) {
  // A skill's prefix runs up to the opening quote, so the two characters cut off at the end are
  // the closing quote and bracket. A transformation's event has no argument: there the two are its
  // brackets, and the name comes out empty.
  const std::string fire = cinematic.kind == ScriptKind::Skill ? "fire killerSetAnimationWithEvent(\""
                                                               : "fire transformSetAnimationWithEvent";
  const std::string enter = cinematic.kind == ScriptKind::Skill ? "enter SkillStart" : "enter TransformStart";
  SentFrameEvents sent;
  const Transcript play = played(cinematic.id).of(cinematic.id);
  for (const Transcript::Line& line : play.lines()) {
    if (line.isCall) continue;
    if (line.text == enter) ++sent.casts;
    if (line.text.starts_with(fire))
      sent.names.push_back(line.text.substr(fire.size(), line.text.size() - fire.size() - 2));
  }
  return sent;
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
    // The cued run, with no duel around it, supplies the calls and the damage that the full duel
    // must match.
    const Transcript whole = castWithEveryFrameEvent(skill.id);
    const double shares = sharesOfMiddleVictim(whole);
    if (shares > 0) ++damagingSkills;
    for (const bool lose : {false, true}) {
      SCOPED_TRACE(std::string(skill.id) + (lose ? " lost" : " won"));
      TestDuel duel(skill.id, {.lose = lose});
      ASSERT_TRUE(duel.runToShow());
      ASSERT_TRUE(duel.runToEndOfShow());
      // Hero 1 is the victim of a lost cast and hero 11 of a won one.
      EXPECT_NEAR(kDuelistHealth - duel.hero(lose ? 1 : 11).health, shares * kCastDamage, 1e-6);
      EXPECT_EQ(operationsOf(duel.transcript()), operationsOf(whole));
    }
  }
  // Keeps the loop from passing without having checked any damage; the number has to follow the
  // catalogue.
  EXPECT_EQ(damagingSkills, 104);
}

TEST(HeadlessCast, SendsEachCastEveryFrameEventThatTheSkillAnswersAndNoneThatItDoesNotList) {
  int waiting = 0;
  for (const CatalogueEntry& cinematic : allScripts()) {
    if (cinematic.kind != ScriptKind::Skill && cinematic.kind != ScriptKind::Transform) continue;
    SCOPED_TRACE(cinematic.id);
    const std::span<const Name> listed = frameEventsOf(cinematic.id);
    if (!listed.empty()) ++waiting;
    const SentFrameEvents sent = sentFrameEvents(cinematic);
    ASSERT_GT(sent.casts, 0);

    std::vector<std::string> expected;
    // A duel may cast a script more than once, and each cast must get the whole list in its order.
    for (int cast = 0; cast < sent.casts; ++cast) {
      for (const Name event : listed) expected.emplace_back(cinematic.kind == ScriptKind::Skill ? event : "");
    }
    EXPECT_EQ(sent.names, expected);
    // The probe below enters SkillStart, so transformations stop here.
    if (cinematic.kind != ScriptKind::Skill) continue;
    // This is the other direction: an event that the script answers but the list lacks would
    // otherwise go unnoticed.
    for (const std::string& event : answeredFrameEvents(cinematic.id)) EXPECT_THAT(sent.names, Contains(event));
  }
  EXPECT_EQ(waiting, 105);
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
    // The outer lanes are set aside for the cast, and only the victim has lost health.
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
  // The animation is over and he is idle again, but the show lasts until 9.4 seconds. Until then
  // he stands at 290, and only afterwards is he back at 240.
  EXPECT_EQ(duel.poseOf(1), "idle");
  EXPECT_EQ(duel.placeOf(1), (Point{290, 500}));
  ASSERT_TRUE(duel.runToEndOfShow());
  EXPECT_EQ(duel.now() - start, fromSeconds(9.4));
  EXPECT_EQ(duel.placeOf(1), (Point{240, 500}));
  EXPECT_EQ(duel.hero(1).anger, 50000);
}

TEST(HeadlessCast, StrikesOnlyTheLanesThatAreHeldAndKeepsNodesUntilTheyAreRemoved) {
  headless::DuelPlan plan = duelAround("a8c676e7");
  // Leaves one enemy lane empty. Each enemy who remains must take exactly one full hit, and none
  // of the caster's side any.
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
  // With 1 health he cannot survive the cast, yet all eight hits must land on him before he falls.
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
    // Seen from the other side, places are mirrored across a width of 640: 100 becomes 540 and 240
    // becomes 400.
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
  // Hero 12 is already losing health, which shows that the other lanes fight on during the show.
  EXPECT_LT(duel.hero(12).health, kDuelistHealth);
  ASSERT_TRUE(duel.runToEndOfShow());
  EXPECT_THAT(duel.transcript().timesOf("fire transformSetAnimationWithEvent()"), SizeIs(1));
  EXPECT_EQ(duel.hero(1).zOrder, duel::PVP_Z_ORDER_HERO);
  EXPECT_FALSE(duel->scene.maskShows);
}

}  // namespace
}  // namespace battlescript::test
