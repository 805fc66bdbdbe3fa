#include "battlescript/core/runtime.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace battlescript {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A host with one operation of its own, which writes down its word and then does whatever the test wants of it.
class Stage : public Host {
 public:
  using Host::armSeries;
  using Host::closeCaller;

  void say(Name word) {
    said.emplace_back(word);
    if (inOperation) inOperation(word);
  }

  std::vector<std::string> said;
  std::function<void(Name)> inOperation;
};

constexpr Phase<Stage> kFirst{{"First"}};
constexpr Phase<Stage> kSecond{{"Second"}};
constexpr Phase<Stage> kUndefined{{"Undefined"}};
constexpr Event<Stage> kPing{1, "Ping"};
constexpr Event<Stage, Name, int> kWord{2, "Word"};

static_assert(HandlerFor<void (*)(Stage&, Name, int), Stage, Name, int>);
static_assert(HandlerFor<void (*)(Stage&, Name), Stage, Name, int>, "trailing parameters may be left out");
static_assert(!HandlerFor<void (*)(Stage&, int), Stage, Name, int>);
static_assert(!HandlerFor<void (*)(Stage&, Name, bool), Stage, Name, int>, "nothing is converted");
static_assert(!HandlerFor<void (*)(Stage&, int), Stage>);
static_assert(!HandlerFor<void (*)(Host&), Stage>);

auto says(Name word) {
  return [word](Stage& stage) { stage.say(word); };
}

auto arms(std::vector<std::pair<double, Name>> timers) {
  return [timers = std::move(timers)](Stage& stage) {
    for (const auto& [seconds, step] : timers) stage.RegEventDelayCustom(seconds, step);
  };
}

class RuntimeTest : public ::testing::Test {
 protected:
  using Define = void (*)(Script<Stage>&);

  RunningScript<Stage> start(Define define) { return runtime->start({"test", "id", define}); }

  RunningScript<Stage> enter(Define define) {
    RunningScript<Stage> script = start(define);
    script.enter(kFirst);
    return script;
  }

  Stage host;
  std::optional<Runtime<Stage>> runtime{std::in_place, host};
};

TEST_F(RuntimeTest, TimersOfOneInstantRunInTheOrderOfTheirRegistration) {
  enter([](Script<Stage>& script) {
    auto& table = script.table(kFirst);
    table.on(Enter, arms({{0.3, "c"}, {0.1, "arms b"}, {0.3, "a"}, {0.3, "c"}, {0.2, "missing"}}));
    table.on("arms b", arms({{0.2, "b"}}));  // 0.1 + 0.2 is exactly 0.3 here
    for (const Name step : {"a", "b", "c"}) table.on(step, says(step));
  });
  runtime->advanceTo(299999us);
  EXPECT_THAT(host.said, IsEmpty());
  runtime->advanceBy(1us);
  EXPECT_THAT(host.said, ElementsAre("c", "a", "c", "b"));
}

TEST_F(RuntimeTest, ManyTimersArmedInAnyOrderRunEachAtItsTime) {
  std::vector<BattleTime> times;
  host.inOperation = [&](Name) { times.push_back(runtime->now()); };
  enter([](Script<Stage>& script) {
    script.table(kFirst).on(Enter, [](Stage& stage) {
      for (int i = 0; i < 101; ++i) stage.RegEventDelayCustom(i * 37 % 101, "step");  // each of 0 to 100, shuffled
    });
    script.table(kFirst).on("step", says("step"));
  });
  runtime->advanceTo(1h);
  ASSERT_EQ(times.size(), 101U);
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_EQ(times[i], std::chrono::seconds(i));
}

TEST_F(RuntimeTest, OddDelaysCountAsZeroOrNeverFallDue) {
  const auto script = enter([](Script<Stage>& s) {
    using Limits = std::numeric_limits<double>;
    s.table(kFirst).on(Enter, [](Stage& stage) {
      for (const double seconds : {0.0, -1.0, Limits::quiet_NaN(), -Limits::infinity()})
        stage.RegEventDelayCustom(seconds, "now");
      for (const double seconds : {1e13, 1e300, Limits::infinity()}) stage.RegEventDelayCustom(seconds, "never");
      stage.say("entered");
    });
    for (const Name step : {"now", "never"}) s.table(kFirst).on(step, says(step));
  });
  EXPECT_THAT(host.said, ElementsAre("entered", "now", "now", "now", "now"));
  EXPECT_FALSE(script.hasPendingTimers());
  runtime->advanceTo(kNever);
  runtime->advanceBy(kNever);
  EXPECT_EQ(host.said.size(), 5U);
}

TEST_F(RuntimeTest, AChainMakesTheSameCallsAtTheSameTimesWhateverTheClockSteps) {
  const auto timesWith = [](BattleTime step) {
    Stage stage;
    Runtime<Stage> clock(stage);
    std::vector<BattleTime> times;
    stage.inOperation = [&](Name) { times.push_back(clock.now()); };
    const Define chain = [](Script<Stage>& script) {
      script.table(kFirst).on(Enter, arms({{0.7, "beat"}}));
      script.table(kFirst).on("beat", [](Stage& s) {
        s.say("beat");
        s.RegEventDelayCustom(0.0333, "beat");
      });
    };
    clock.start({"test", "id", chain}).enter(kFirst);
    while (clock.now() < 85s) clock.advanceBy(step);
    return times;
  };
  const std::vector<BattleTime> times = timesWith(1ms);
  ASSERT_EQ(times.size(), 2532U);
  EXPECT_EQ(times.back(), 700ms + 2531 * 33300us);
  EXPECT_EQ(timesWith(17ms), times);
  EXPECT_EQ(timesWith(5s), times);
}

TEST_F(RuntimeTest, ASeriesKeepsItsFirstNumberAndStopsAtItsCount) {
  const auto script = enter([](Script<Stage>& s) {
    s.table(kFirst).on(Enter, [](Stage& stage) {
      stage.RegEventDelayCustom(3, "before");
      stage.armSeries(2, 3, 1, kSecond, "series");
      stage.armSeries(1, 0, 1, kSecond, "series");
      stage.armSeries(1, 5, 1, kUndefined, "series");
      stage.RegEventDelayCustom(3, "after");
    });
    for (const Name step : {"before", "after"}) s.table(kFirst).on(step, says(step));
    s.table(kSecond).on("series", says("series"));
  });
  runtime->advanceTo(4s);
  EXPECT_THAT(host.said, ElementsAre("series", "before", "series", "after"));
  EXPECT_EQ(runtime->nextDue(), 5s);
  runtime->advanceTo(1h);
  EXPECT_EQ(host.said.size(), 5U);
  EXPECT_FALSE(script.hasPendingTimers());
}

TEST_F(RuntimeTest, ATimerBelongsToTheTableWhoseHandlerArmedIt) {
  const auto script = enter([](Script<Stage>& s) {
    s.table(kFirst).on(Enter, [](Stage& stage) {
      stage.ChangeState(kSecond);
      stage.say("changed");
      stage.RegEventDelayCustom(1, "step");
    });
    s.table(kFirst).on("step", arms({{2, "last"}}));
    s.table(kFirst).on("last", says("first table"));
    s.table(kSecond).on(Enter, [](Stage& stage) {
      stage.say("entered");
      stage.RegEventDelayCustom(2, "last");
    });
    s.table(kSecond).on("last", says("second table"));
  });
  runtime->advanceTo(3s);
  EXPECT_THAT(host.said, ElementsAre("entered", "changed", "second table", "first table"));
  EXPECT_EQ(script.currentTable(), kSecond);
}

TEST_F(RuntimeTest, ATableFindsEachOfManyStepsWithLikeNames) {
  enter([](Script<Stage>& script) {
    auto& table = script.table(kFirst);
    const auto nameOf = [](int i) { return std::to_string(i) + "_step"; };
    for (int i = 0; i < 100; ++i) table.on(StepName(nameOf(i)), [i](Stage& stage) { stage.say(std::to_string(i)); });
    table.on(Enter, [nameOf](Stage& stage) {
      for (int i = 0; i < 200; ++i) stage.RegEventDelayCustom(0, StepName(nameOf(i)));
    });
  });
  ASSERT_EQ(host.said.size(), 100U);
  for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(host.said[i], std::to_string(i));
}

TEST_F(RuntimeTest, AnEventGoesToTheCurrentTableOrTheNamedOneOrNowhere) {
  const auto script = start([](Script<Stage>& s) {
    s.table(kFirst).on(kPing, says("first"));
    s.table(kSecond);
  });
  script.fire(kPing);
  script.enter(kFirst);
  script.enter(kUndefined);
  script.fire(kPing);
  EXPECT_THAT(host.said, ElementsAre("first"));

  script.enter(kSecond);
  script.fire(kPing);
  script.fire(kUndefined, kPing);
  script.fire(kFirst, kPing);
  EXPECT_THAT(host.said, ElementsAre("first", "first"));
}

TEST_F(RuntimeTest, AnEventChosenAtRunTimeIsSentOnlyWithArgumentsThatFit) {
  const auto script =
      enter([](Script<Stage>& s) { s.table(kFirst).on(kWord, [](Stage& stage, Name word) { stage.say(word); }); });
  using Arguments = std::vector<Argument>;
  EXPECT_FALSE(script.tryFire(std::nullopt, kWord, Arguments{"short"}));
  EXPECT_FALSE(script.tryFire(std::nullopt, kWord, Arguments{"flag", true}));
  EXPECT_TRUE(script.tryFire(std::nullopt, kWord, Arguments{"fits", 1}));
  EXPECT_THAT(host.said, ElementsAre("fits"));
}

void defineEcho(Script<Stage>& script) {
  auto& first = script.table(kFirst);
  first.on(kPing, [](Stage& stage) {
    stage.say("ping");
    stage.RegEventDelayCustom(0, "at once");
    stage.RegEventDelayCustom(1, "later");
    stage.say("returned");
  });
  for (const Name step : {"at once", "later"}) first.on(step, says(step));
  script.table(kSecond).on(kWord,
                           [](Stage& stage, Name word, int n) { stage.say(std::string(word) + std::to_string(n)); });
}

TEST_F(RuntimeTest, WhatTheHostSendsInsideAnOperationWaitsWithItsOwnArguments) {
  const auto script = enter(defineEcho);
  host.inOperation = [&](Name word) {
    if (word != "ping") return;
    std::string text = "a text too long for a string to hold in itself ";
    runtime->advanceBy(5s);
    script.enter(kSecond);
    script.fire(kWord, text, 7);
    text.assign(text.size(), '?');
  };
  script.fire(kPing);
  EXPECT_THAT(host.said,
              ElementsAre("ping", "returned", "at once", "a text too long for a string to hold in itself 7", "later"));
  EXPECT_EQ(runtime->now(), 5s);
}

TEST_F(RuntimeTest, AnExceptionReachesTheCallerAndTheNextCallTakesUpWhatWasLeft) {
  const auto script = enter(defineEcho);
  script.fire(kPing);
  script.fire(kPing);
  host.said.clear();
  host.inOperation = [&](Name) {
    if (host.said.size() > 1) return;
    script.fire(kSecond, kWord, "inside", 1);
    throw std::runtime_error("out of memory");
  };
  EXPECT_THROW(runtime->advanceTo(3s), std::runtime_error);
  EXPECT_TRUE(runtime->caller().closed());

  script.fire(kSecond, kWord, "outside", 2);
  EXPECT_THAT(host.said, ElementsAre("later", "later", "inside1", "outside2"));
  EXPECT_EQ(runtime->now(), 3s);
}

TEST_F(RuntimeTest, AScriptThatClosesFinishesItsHandlerAndRunsNothingMore) {
  const auto script = start([](Script<Stage>& s) {
    s.table(kFirst).on(Enter, [](Stage& stage) {
      stage.RegEventDelayCustom(0, "timer");
      stage.say(stage.closeCaller() ? "closed" : "again");
      stage.say(stage.closeCaller() ? "closed" : "again");
      stage.armSeries(1, 9, 0, kFirst, "timer");
      stage.ChangeState(kSecond);
    });
    s.table(kFirst).on("timer", says("timer"));
    s.table(kFirst).on(kPing, says("ping"));
    s.table(kSecond).on(Enter, says("second"));
  });
  host.inOperation = [&](Name) { script.fire(kPing); };
  script.enter(kFirst);
  script.enter(kSecond);
  runtime->advanceBy(1h);
  EXPECT_THAT(host.said, ElementsAre("closed", "again"));
  EXPECT_EQ(runtime->nextDue(), kNever);
}

TEST_F(RuntimeTest, AnEventThatWaitsIsDroppedWhenTheHostClosesTheScript) {
  const auto script = enter(defineEcho);
  host.inOperation = [&](Name) {
    script.fire(kSecond, kWord, "waiting", 1);
    script.close();
  };
  script.fire(kPing);
  EXPECT_THAT(host.said, ElementsAre("ping", "returned"));
}

void defineCounter(Script<Stage>& script) {
  int& count = script.keep(0);
  script.table(kFirst).on(Enter, arms({{1, "count"}}));
  script.table(kFirst).on("count", [&count](Stage& stage) {
    stage.say(std::to_string(++count));
    stage.RegEventDelayCustom(1, "count");
  });
}

TEST_F(RuntimeTest, ScriptsOnOneHostHaveTheirOwnValuesAndCloseOneByOne) {
  const auto early = enter(defineCounter);
  runtime->advanceTo(2s);
  const auto late = enter(defineCounter);
  std::vector<RunningScript<Stage>> callers;
  host.inOperation = [&](Name) { callers.push_back(runtime->caller()); };
  runtime->advanceTo(3s);
  early.close();
  runtime->advanceTo(4s);
  EXPECT_THAT(host.said, ElementsAre("1", "2", "3", "1", "2"));
  EXPECT_TRUE((callers == std::vector{early, late, late}));
}

TEST_F(RuntimeTest, AHostMayMakeItsNextRuntimeBeforeItDropsTheLast) {
  enter(defineCounter);
  Runtime<Stage> next(host);
  host.inOperation = [&](Name) { next.start({"test", "id", defineCounter}).enter(kFirst); };
  runtime->advanceTo(1s);
  EXPECT_EQ(runtime->nextDue(), 2s);

  host.inOperation = nullptr;
  runtime.reset();
  next.advanceTo(2s);
  EXPECT_THAT(host.said, ElementsAre("1", "1", "2"));
}

TEST_F(RuntimeTest, AScriptNeedsNoHandleAndAHandleNeedsNoRuntime) {
  enter(defineCounter);
  const auto kept = enter(defineCounter);
  runtime->advanceTo(1s);
  runtime.reset();
  kept.enter(kFirst);
  kept.fire(kPing);
  kept.close();
  host.RegEventDelayCustom(0, "count");
  EXPECT_TRUE(kept.closed());
  EXPECT_THAT(host.said, ElementsAre("1", "1"));
}

}  // namespace
}  // namespace battlescript
