/*
 * Checks what the skill scripts do on their own timers and on the frame events of the killer's
 * animation. Most tests cast one skill through cued or castWith and compare the calls in its
 * transcript; castWith sends its events after the timers are over, so that the two kinds of call
 * do not mix. One test drives the runtime directly, and the last casts every skill in the
 * catalogue twice.
 */
#include <cstddef>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "battlescript/catalogue.hpp"
#include "battlescript/core/runtime.hpp"
#include "battlescript/headless/recording/recording_pvp.hpp"
#include "duel/skills/casts.hpp"

namespace battlescript::test {
namespace {

// No frame events are sent, so what the transcript holds comes from the entry and its timers.
Transcript timersOf(Name id) { return cued(id, "0 enter SkillStart\n10 end"); }

std::vector<Name> sentTo(Name id) {
  const std::span<const Name> events = frameEventsOf(id);
  return {events.begin(), events.end()};
}

// An id that is unknown or belongs to another kind of script gives an empty list rather than an
// error.
TEST(Skill, NamesTheFrameEventsOfItsAnimationInTheirOrder) {
  const struct {
    Name id;
    std::vector<Name> events;
  } cases[] = {
      {"c5e2c868", {"hurt1", "hurt2"}},
      {"066ddeb6", {"hurt"}},  // a figure's one hit
      {"5549aa54", {"move_1", "hurt1", "hurt2", "hurt3", "hurt4", "hurt5", "hurt6", "hurt10", "move_2"}},  // a gap
      {"336da760", {"move1", "hurt1", "hurt2", "hurt3", "move2"}},
      {"6e8eacfc",
       {"move_1", "hurt1", "hurt2", "hurt3", "hurt4", "hurt5", "hurt6", "hurt7", "hurt8", "hurt9", "hurt10",
        "move_2"}},  // sent, though he stays where he is
      {"bc602efd",
       {"hurt1", "hurt2", "hurt3", "hurt4", "hurt5", "hurt6", "hurt7", "hurt8", "hurt9", "hurt10", "hurt11"}},
      {"00d6ba01", {"hurt1"}},  // a transformation's one event
      {"5868f839", {}},         // a pose
      {"8b972da7", {}},         // a pose whose animation's events are dropped
      {"98ade9d1", {}},         // hits on timers
      {"a8c676e7", {}},
      {"e0a44137", {}},  // not a cinematic
      {"ba0d7367", {}},
      {"nonesuch", {}},
  };
  for (const auto& [id, events] : cases) EXPECT_EQ(sentTo(id), events) << id;
  EXPECT_THAT(sentTo("0932a7b4"), SizeIs(25));
  EXPECT_EQ(sentTo("0932a7b4").back(), "hurt25");
}

// A game that learns of its events at run time may build one with the slot of a frame event and the signature of a
// number. Its handler would read the number as a name.
TEST(Skill, TakesNoFrameEventWithAnotherEventsSignature) {
  std::ostringstream out;
  headless::Trace trace(out);
  const headless::Answers answers;
  const auto pvp = headless::recordingPvp({trace, headless::kPvpQueries, answers});
  Runtime<duel::Pvp> runtime(*pvp);
  runtime.observe(&trace);
  const RunningScript<duel::Pvp> skill = runtime.start(*findDuelScript("5cf83b96"));
  skill.enter(duel::SkillStart);
  // Lets the timers run out first, so that whatever is written after this point comes from the
  // events fired below.
  runtime.advanceBy(fromSeconds(kAfterTimers));
  const std::size_t before = out.str().size();

  // Name and slot are those of the real event and the signature alone differs, so a check of the
  // slot by itself would let it through.
  const EventInfo madeUp{duel::killerSetAnimationWithEvent.name, kSignature<int>,
                         duel::killerSetAnimationWithEvent.slot};
  EXPECT_FALSE(skill.tryFire(std::nullopt, madeUp, std::vector<Argument>{7}));
  // A refused event must leave no line in the trace either, not even that it was fired.
  EXPECT_EQ(out.str().substr(before), "");
  EXPECT_TRUE(skill.tryFire(std::nullopt, duel::killerSetAnimationWithEvent, std::vector<Argument>{"hurt"}));
  EXPECT_NE(out.str().substr(before), "");
}

// The number must be written exactly as listed: no leading zero, sign, trailing space or capital.
// 65 is 64 + 1 and 4294967297 is 2^32 + 1, so either would pass for hurt1 if it were reduced to 6
// or 32 bits.
TEST(Skill, AnswersOnlyTheFrameEventsThatItLists) {
  const struct {
    Name id;
    Name listed;
    std::vector<Name> others;
  } cases[] = {
      {"050a9532", "hurt10", {"hurt11", "hurt", "hurt0", "hurt01", "hurt1 ", "hurt-1", "Hurt1", "hur", "", "move_1"}},
      {"050a9532", "hurt1", {"hurt65", "hurt4294967297"}},  // 1 again, if the number wrapped round
      {"5549aa54", "hurt10", {"hurt7", "hurt8", "hurt9"}},
      {"066ddeb6", "hurt", {"hurt0", "hurt1"}},
      {"4ccdb6cb", "hurt3", {"hurt", "hurt4"}},
      {"2689e447", "hurt16", {"hurt17"}},  // no backswing either
  };
  for (const auto& [id, listed, others] : cases) {
    EXPECT_THAT(castWith(id, {listed}).calls("victimDecHpInSence"), SizeIs(1)) << id;
    for (const Name event : others) EXPECT_THAT(castWith(id, {event}).calls(), IsEmpty()) << id << ' ' << event;
  }
}

TEST(Skill, WithoutHitEventsDropsThemAll) {
  for (const Name id : {"050b3dc6", "2d3a0f83", "98ade9d1", "a18e3755"}) {
    EXPECT_THAT(castWith(id, {"hurt", "hurt1"}).calls(), IsEmpty()) << id;
  }
}

// All three events come at the same instant, so their parts could interleave. Each must finish its
// sounds and its damage before the next begins; hurt2 has an extra sound, 11131, in front of the
// common 11113.
TEST(Skill, DealsHitsThatArriveTogetherOneByOneEachAfterItsOwnSound) {
  std::vector<std::string> calls = castWith("ef8ce1f9", {"hurt2", "hurt1", "hurt2"}).calls();
  // Drops the other calls, leaving just the sounds and the damage whose order matters here.
  std::erase_if(calls, [](Name call) { return !call.starts_with("playSound") && !call.starts_with("victimDecHp"); });
  const std::string hit = "victimDecHpInSence(0.125, 5005)";
  EXPECT_THAT(calls, ElementsAre("playSound(11131)", "playSound(11113)", hit,  //
                                 "playSound(11113)", hit,                      //
                                 "playSound(11131)", "playSound(11113)", hit));
}

// Two events give two sounds in all: hurt4 has 11123 and hurt5 has 11124, and neither plays both.
TEST(Skill, PlaysASwingOrABackswingButNeverBoth) {
  EXPECT_THAT(castWith("58bf4865", {"hurt4", "hurt5"}).calls("playSound"),
              ElementsAre("playSound(11123)", "playSound(11124)"));
}

TEST(Skill, LeavesOutThePartsOfAHitThatItLacks) {
  // The full list is compared, so a missing sound or effect must leave no call behind. The hit
  // itself goes through a timer of zero delay.
  EXPECT_THAT(castWith("2d1d1630", {"hurt"}).calls(),
              ElementsAre(R"(RegEventDelayCustom(0, "hurt"))", "victimDecHpInSence(1, 5005)",
                          R"(victimAddAnimation("idle", true))"));
}

// The effect 338 belongs to hurt1 by its name and not by its arrival: sent second, it still gets
// 338, while hurt2 before it and hurt11 after it get 273.
TEST(Skill, GivesTheOpeningEffectToTheFirstHitEventWheneverItComesAndMarksThePortraitsOnEach) {
  const Transcript play = castWith("bc602efd", {"hurt2", "hurt1", "hurt11"});
  EXPECT_THAT(play.calls("victimAddEffect"),
              ElementsAre("victimAddEffect(1, 273)", "victimAddEffect(1, 338)", "victimAddEffect(1, 273)"));
  EXPECT_THAT(play.calls("addEffectOnMyRoleHead"), SizeIs(3));
  EXPECT_THAT(play.calls().back(), StartsWith("addEffectOnEnemyRoleHead"));
}

// The side is asked again on each cast, when the effect is due, so the answer changed at 5 turns
// idle1 into idle2 for the second cast.
TEST(Skill, MirrorsItsEffectForTheSideThatCasts) {
  const Transcript play = cued("08d4d518", R"(
      0 enter SkillStart
      5 answer isMySkill() = false
      5 enter SkillStart
      9 end)");
  EXPECT_THAT(play.callsAt(0.1), ElementsAre("isMySkill() = true", HasSubstr(R"("shang", "idle1")")));
  EXPECT_THAT(play.callsAt(5.1), ElementsAre("isMySkill() = false", HasSubstr(R"("shang", "idle2")")));
  EXPECT_THAT(timersOf("8095ee13").timesOf("isMySkill"), ElementsAre(0.1)) << "its other effects do not ask";
}

// Timers due at the same time must keep the order that the skill gives them. The whole list is
// compared, so an extra or missing handler at that instant fails as well as a swapped one.
TEST(Skill, RunsTheTimersOfOneInstantInItsOwnOrder) {
  const struct {
    Name id;
    double time;
    std::vector<std::string> handlers;
  } cases[] = {
      {"38ee6144", 0, {"fengbaoshifa", "fengbao", "shakeSence"}},
      {"af86a017", 1, {"shakeSence", "hudie"}},
      {"62b99c63", 0, {"shifayinxiao", "shifa"}},
      {"ef8ce1f9", 0, {"laohutou", "huidaoyinxiao", "huxiaoyinxiao"}},
      {"1803032a", 0, {"zoom", "quanpingtexiao"}},
      {"07eec23f", 0, {"skill", "taoyuanshangceng"}},
      {"d2d4dffb", 0, {"lvbu", "xuliyinxiao"}},
      {"fe54438e", 1.16, {"shakeSence", "shanguang", "hurt1"}},
      {"a8c676e7", 2.87, {"SBG05", "zoom01"}},
  };
  constexpr Name kTimer = "timer SkillStart.";
  for (const auto& [id, time, handlers] : cases) {
    const Transcript play = timersOf(id);
    std::vector<std::string> ran;
    for (const Transcript::Line& line : play.lines()) {
      if (line.time == time && line.text.starts_with(kTimer)) ran.push_back(line.text.substr(kTimer.size()));
    }
    EXPECT_EQ(ran, handlers) << id;
  }
}

// Two effects but one timer: splitting the handler would leave the calls alike and still fail the
// count.
TEST(Skill, PlaysEffectsThatShareAHandlerFromOneTimer) {
  const Transcript play = timersOf("2642b80d");
  EXPECT_THAT(play.timesOf("timer SkillStart.siwang"), SizeIs(1));
  EXPECT_THAT(play.calls("victimPlaySpine"), ElementsAre(HasSubstr("baiqi_skillhit1"), HasSubstr("baiqi_skillhit2")));
}

// A backdrop played with false as its last argument stays until it is removed by name. There are
// three of these and three removals, and BG05 goes before BG02.
TEST(Skill, RemovesTheBackdropsThatItKeepsAndNoOthers) {
  const Transcript play = timersOf("a8c676e7");
  EXPECT_THAT(play.calls("killerPlaySpine"), Contains(::testing::EndsWith(", false)")).Times(3));
  EXPECT_THAT(play.timesOf("removeNode"), ElementsAre(3.47, 5.47, 5.6));
  EXPECT_THAT(play.calls("removeNode"),
              ElementsAre(R"(removeNode("BG01Node"))", R"(removeNode("BG05Node"))", R"(removeNode("BG02Node"))"));
}

TEST(Skill, EachPausesFirstAndRunsAlikeOnEveryCast) {
  int skills = 0;
  for (const CatalogueEntry& script : allScripts()) {
    if (script.kind != ScriptKind::Skill) continue;
    SCOPED_TRACE(script.id);
    ++skills;
    const auto cast = [](double time) {
      // Each cast sends move_1 before move_2, so a dash saves a fresh point and the one left from
      // the cast before cannot show.
      return std::to_string(time) + " enter SkillStart\n" + frameEvent(time + 1, "move_1") +
             frameEvent(time + 2, "hurt1") + frameEvent(time + 3, "move_2");
    };
    const std::vector<std::string> once = cued(script.id, cast(0) + "20 end").calls();
    // Must come first and stop the test on failure, since front() on an empty list is undefined.
    ASSERT_THAT(once, Contains("setMengBanVisible(true)"));
    EXPECT_EQ(once.front(), "PauseWithOutKiller()");
    // Calls carry no times, so the second cast, starting at 20, can be compared directly with the
    // first. Any state left over that changes a call shows up here.
    EXPECT_EQ(cued(script.id, cast(0) + cast(20) + "40 end").from(20).calls(), once);
  }
  // Keeps the loop from passing because it found too few skills. Adding or removing a skill means
  // changing this number.
  EXPECT_EQ(skills, 131);
}

}  // namespace
}  // namespace battlescript::test
