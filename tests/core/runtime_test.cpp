#include "battlescript/core/runtime.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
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
    heard.emplace_back(word);
    if (inOperation) inOperation(word);
  }

  void onScriptClosed(Name scriptId) override { heard.push_back("closed " + std::string(scriptId)); }

  static std::span<const EventInfo> events();

  std::vector<std::string> said;
  std::vector<std::string> heard;  // what was said, and the notices of closes among it
  std::function<void(Name)> inOperation;
};

// Writes down what the runtime shows it, in the same list as the host's.
class Watcher : public Observer {
 public:
  explicit Watcher(std::vector<std::string>& log) : log_(log) {}

  void delivering(const Delivery& delivery) override {
    log_.push_back("deliver " + std::string(delivery.table) + "." + std::string(delivery.handler));
  }
  void closed(BattleTime /*time*/, Name script) override { log_.push_back("watched close " + std::string(script)); }

 private:
  std::vector<std::string>& log_;
};

constexpr Phase<Stage> kFirst{{"First"}};
constexpr Phase<Stage> kSecond{{"Second"}};
constexpr Phase<Stage> kUndefined{{"Undefined"}};
constexpr EventInfo kStageEvents[] = {{"Ping", kSignature<>, 1}, {"Word", kSignature<Name, int>, 2}};
consteval std::span<const EventInfo> eventsOf(const Stage*) { return kStageEvents; }
constexpr Event<Stage> kPing{1, "Ping"};
constexpr Event<Stage, Name, int> kWord{2, "Word"};

std::span<const EventInfo> Stage::events() { return kStageEvents; }

static_assert(HandlerFor<void (*)(Stage&, Name, int), Stage, Name, int>);
static_assert(HandlerFor<void (*)(Stage&, Name), Stage, Name, int>, "trailing parameters may be left out");
static_assert(!HandlerFor<void (*)(Stage&, int), Stage, Name, int>);
static_assert(!HandlerFor<void (*)(Stage&, Name, bool), Stage, Name, int>, "nothing is converted");
static_assert(!HandlerFor<void (*)(Stage&, int), Stage>);
static_assert(!HandlerFor<void (*)(Host&), Stage>);

// A step written where it is armed or handled, as these tests may.
constexpr StepName operator""_step(const char* text, std::size_t size) { return StepName(Name(text, size)); }

auto says(Name word) {
  return [word](Stage& stage) { stage.say(word); };
}

auto arms(std::vector<std::pair<double, Name>> timers) {
  return [timers = std::move(timers)](Stage& stage) {
    for (const auto& [seconds, step] : timers) stage.RegEventDelayCustom(seconds, StepName(step));
  };
}

class RuntimeTest : public ::testing::Test {
 protected:
  using Define = void (*)(Script<Stage>&);

  [[nodiscard]] RunningScript<Stage> start(Define define) { return runtime->start({"test", "id", define}); }

  // The fixture keeps a handle, so that the script lives to the end of the test.
  RunningScript<Stage> enter(Define define) {
    RunningScript<Stage> script = start(define);
    script.enter(kFirst);
    return held.emplace_back(script);
  }

  Stage host;
  std::optional<Runtime<Stage>> runtime{std::in_place, host};
  std::vector<RunningScript<Stage>> held;
};

TEST_F(RuntimeTest, TimersOfOneInstantRunInTheOrderOfTheirRegistration) {
  enter([](Script<Stage>& script) {
    auto& table = script.table(kFirst);
    table.on(Enter, arms({{0.3, "c"}, {0.1, "arms b"}, {0.3, "a"}, {0.3, "c"}, {0.2, "missing"}}));
    table.on("arms b"_step, arms({{0.2, "b"}}));  // 0.1 + 0.2 is exactly 0.3 here
    for (const Name step : {"a", "b", "c"}) table.on(StepName(step), says(step));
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
      for (int i = 0; i < 101; ++i) stage.RegEventDelayCustom(i * 37 % 101, "step"_step);  // each of 0 to 100, shuffled
    });
    script.table(kFirst).on("step"_step, says("step"));
  });
  runtime->advanceTo(1h);
  ASSERT_EQ(times.size(), 101U);
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_EQ(times[i], std::chrono::seconds(i));
}

// Tens of thousands of timers are kept another way than a few; what a game sees of them is the same.
TEST_F(RuntimeTest, ATimerAmongTensOfThousandsIsSeenAndGoesWithItsScript) {
  const auto crowd = enter([](Script<Stage>& script) {
    script.table(kFirst).on(Enter, [](Stage& stage) {
      for (int i = 0; i < 40'000; ++i) stage.RegEventDelayCustom(1 + i * 1e-4, "tick"_step);  // from 1 s to 5 s
    });
    script.table(kFirst).on("tick"_step, [](Stage&) {});
  });
  const auto lone = enter([](Script<Stage>& script) {
    script.table(kFirst).on(Enter, arms({{10, "mark"}}));
    script.table(kFirst).on("mark"_step, says("mark"));
  });
  EXPECT_TRUE(lone.hasPendingTimers());
  runtime->advanceTo(2s);  // 30,000 still wait
  crowd.close();
  EXPECT_TRUE(lone.hasPendingTimers());
  EXPECT_EQ(runtime->nextDue(), 10s);
  runtime->advanceTo(20s);
  EXPECT_FALSE(lone.hasPendingTimers());
  EXPECT_THAT(host.said, ElementsAre("mark"));
}

TEST_F(RuntimeTest, OddDelaysCountAsZeroOrNeverFallDue) {
  const auto script = enter([](Script<Stage>& s) {
    using Limits = std::numeric_limits<double>;
    s.table(kFirst).on(Enter, [](Stage& stage) {
      for (const double seconds : {0.0, -1.0, Limits::quiet_NaN(), -Limits::infinity()})
        stage.RegEventDelayCustom(seconds, "now"_step);
      for (const double seconds : {1e13, 1e300, Limits::infinity()}) stage.RegEventDelayCustom(seconds, "never"_step);
      stage.say("entered");
    });
    for (const Name step : {"now", "never"}) s.table(kFirst).on(StepName(step), says(step));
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
      script.table(kFirst).on("beat"_step, [](Stage& s) {
        s.say("beat");
        s.RegEventDelayCustom(0.0333, "beat"_step);
      });
    };
    const RunningScript<Stage> script = clock.start({"test", "id", chain});
    script.enter(kFirst);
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
      stage.RegEventDelayCustom(3, "before"_step);
      stage.armSeries(2, 3, 1, kSecond, "series"_step);
      stage.armSeries(1, 0, 1, kSecond, "series"_step);
      stage.armSeries(1, 5, 1, kUndefined, "series"_step);
      stage.RegEventDelayCustom(3, "after"_step);
    });
    for (const Name step : {"before", "after"}) s.table(kFirst).on(StepName(step), says(step));
    s.table(kSecond).on("series"_step, says("series"));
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
      stage.RegEventDelayCustom(1, "step"_step);
    });
    s.table(kFirst).on("step"_step, arms({{2, "last"}}));
    s.table(kFirst).on("last"_step, says("first table"));
    s.table(kSecond).on(Enter, [](Stage& stage) {
      stage.say("entered");
      stage.RegEventDelayCustom(2, "last"_step);
    });
    s.table(kSecond).on("last"_step, says("second table"));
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

// Each pair has one hash, so that only the texts tell the steps apart: short, of a word, and longer.
TEST_F(RuntimeTest, StepsWhoseNamesShareAHashStayApart) {
  enter([](Script<Stage>& script) {
    auto& table = script.table(kFirst);
    for (const char* name : {"Dlo6pf", "Delay_ae9On", "State_Begin_aaac0th"}) table.on(StepName(name), says(name));
    table.on(Enter, arms({{0, "DlsIta"},
                          {0, "Dlo6pf"},
                          {0, "Delay_aA8aa"},
                          {0, "Delay_ae9On"},
                          {0, "State_Begin_aaaGApa"},
                          {0, "State_Begin_aaac0th"}}));
  });
  static_assert(StepName::hashOf("Dlo6pf") == StepName::hashOf("DlsIta"));
  static_assert(StepName::hashOf("Delay_ae9On") == StepName::hashOf("Delay_aA8aa"));
  static_assert(StepName::hashOf("State_Begin_aaac0th") == StepName::hashOf("State_Begin_aaaGApa"));
  EXPECT_THAT(host.said, ElementsAre("Dlo6pf", "Delay_ae9On", "State_Begin_aaac0th"));
}

// A table may know a constant name by the place of its text, but a text that changes in its place names a new step.
TEST_F(RuntimeTest, ATextChangedInItsPlaceArmsTheStepOfItsNewText) {
  static constexpr StepName kConstant{"Dlo6pf"};
  enter([](Script<Stage>& script) {
    auto& table = script.table(kFirst);
    for (const char* name : {"Dlo6pf", "DlsIta"}) table.on(StepName(name), says(name));
    table.on(Enter, [](Stage& stage) {
      std::string text = "Dlo6pf";
      stage.RegEventDelayCustom(0, StepName(text));
      text = "DlsIta";  // the same place, size and hash
      stage.RegEventDelayCustom(0, StepName(text));
      stage.RegEventDelayCustom(0, kConstant);
      stage.RegEventDelayCustom(0, kConstant);
      stage.RegEventDelayCustom(0, StepName(text));
    });
  });
  EXPECT_THAT(host.said, ElementsAre("Dlo6pf", "DlsIta", "Dlo6pf", "Dlo6pf", "DlsIta"));
}

// Constants may begin at one place, the text of one the head of the other's: the place alone does not tell them apart.
TEST_F(RuntimeTest, ConstantsThatBeginAtOnePlaceStayApart) {
  static constexpr Name kText{"Delay_10"};
  static constexpr StepName kLong{kText};
  static constexpr StepName kShort{kText.substr(0, 7)};
  enter([](Script<Stage>& script) {
    auto& table = script.table(kFirst);
    table.on(kLong, says("Delay_10"));
    table.on(kShort, says("Delay_1"));
    table.on(Enter, [](Stage& stage) {
      stage.RegEventDelayCustom(0, kLong);
      stage.RegEventDelayCustom(0, kShort);
      stage.RegEventDelayCustom(0, kLong);
    });
  });
  EXPECT_THAT(host.said, ElementsAre("Delay_10", "Delay_1", "Delay_10"));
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

// A game may make the name of a table or an event at run time, in a buffer of its own that it reuses or frees as soon
// as the call returns. Inside an operation the phase or event waits, and must still find its table and name both when
// its turn comes.
TEST_F(RuntimeTest, ATableNamedAtRunTimeIsKeptWhileItsEventWaits) {
  std::vector<std::string> log;
  Watcher watcher(log);
  runtime->observe(&watcher);
  const auto script = start([](Script<Stage>& s) {
    s.table(kFirst).on(Enter, says("entered"));
    s.table(kFirst).on(kPing, says("pinged first"));
    s.table(kFirst).on(kWord, [](Stage& stage, Name word) { stage.say(word); });
    s.table(kSecond).on(Enter, says("operation"));
  });
  const auto sendsFromABufferOfItsOwn = [&](Name) {
    host.inOperation = nullptr;
    const auto fromBuffer = [](std::string& buffer, Name text) {
      buffer = text;
      return TableName{buffer};
    };
    auto buffer = std::make_unique<std::string>();
    script.enter(Phase<Stage>{fromBuffer(*buffer, "First")});
    script.fire(fromBuffer(*buffer, "First"), kPing);
    std::string word = "spoken";
    auto eventName = std::make_unique<std::string>(kWord.name);
    const EventInfo readFromAFile{*eventName, kWord.signature, kWord.slot};
    EXPECT_TRUE(script.tryFire(fromBuffer(*buffer, "First"), readFromAFile, std::vector<Argument>{Name(word), 1}));
    word = "changed";
    buffer->assign("Nowhere, a name longer than the buffer held");
    buffer.reset();
    eventName->assign(eventName->size(), '?');
    eventName.reset();
  };
  host.inOperation = sendsFromABufferOfItsOwn;
  script.enter(kSecond);
  EXPECT_THAT(host.said, ElementsAre("operation", "entered", "pinged first", "spoken"));
  EXPECT_THAT(log,
              ElementsAre("deliver Second.Enter", "deliver First.Enter", "deliver First.Ping", "deliver First.Word"));
}

// A handler reads its arguments as its event's signature says. An event that the host does not send, or that takes
// the slot of one and the signature of another, would have it read a number as a text.
TEST_F(RuntimeTest, AnEventChosenAtRunTimeIsSentOnlyIfItIsOneOfTheHostsOwn) {
  std::vector<std::string> log;
  Watcher watcher(log);
  runtime->observe(&watcher);
  const auto script = enter([](Script<Stage>& s) {
    s.table(kFirst).on(kPing, says("ping"));
    s.table(kFirst).on(kWord, [](Stage& stage, Name word) { stage.say(word); });
  });
  log.clear();
  const std::string wordName = "Word";
  const struct {
    EventInfo event;
    std::vector<Argument> arguments;
    bool sent;
  } cases[] = {
      {kWord, {"word", 1}, true},
      {{Name(wordName), kWord.signature, kWord.slot}, {"same name elsewhere", 1}, true},
      {kPing, {}, true},
      {{"Word", kSignature<int, int>, kWord.slot}, {7, 1}, false},  // the signature of another event
      {{"Ping", kSignature<>, kWord.slot}, {}, false},              // the name and signature of another
      {{"Ping", kSignature<Name, int>, kWord.slot}, {"word", 1}, false},
      {{"Word", kWord.signature, kPing.slot}, {"word", 1}, false},
      {{"Spoken", kWord.signature, kWord.slot}, {"word", 1}, false},  // another name: an observer would be misled
      {{"Enter", kSignature<>, Enter.slot}, {}, false},
      {{"Later", kSignature<>, 3}, {}, false},
      {{"Later", kSignature<>, kEventSlots - 1}, {}, false},
      {{"Unheard", kSignature<int>, kUnhandledSlot}, {5}, true},  // no script handles it, and an observer sees it
  };
  for (const auto& each : cases) {
    EXPECT_EQ(script.tryFire(std::nullopt, each.event, each.arguments), each.sent) << each.event.name;
  }
  EXPECT_THAT(host.said, ElementsAre("word", "same name elsewhere", "ping"));
  EXPECT_THAT(log,
              ElementsAre("deliver First.Word", "deliver First.Word", "deliver First.Ping", "deliver First.Unheard"));
  runtime->observe(nullptr);  // the fixture's script outlives the watcher
}

TEST_F(RuntimeTest, AClosedScriptSaysThatNothingWasSent) {
  auto script = enter([](Script<Stage>& s) { s.table(kFirst).on(kPing, says("ping")); });
  ASSERT_TRUE(script.tryFire(std::nullopt, kPing, {}));
  script.close();
  EXPECT_FALSE(script.tryFire(std::nullopt, kPing, {}));
  EXPECT_FALSE(script.tryFire(kFirst, kPing, {}));
  EXPECT_FALSE(RunningScript<Stage>().tryFire(std::nullopt, kPing, {}));
  EXPECT_THAT(host.said, ElementsAre("ping"));
}

// A script compares a guide, which is a number or a text, with a number.
TEST(Argument, EqualsOnlyAnArgumentOfItsKindAndValue) {
  const std::string elsewhere = "wave";
  const struct {
    Argument a, b;
    bool equal;
  } cases[] = {
      {7, 7, true},
      {7, 8, false},
      {1, true, false},
      {true, true, true},
      {"wave", Name(elsewhere), true},
      {"wave", "wavy", false},
      {"", 0, false},
      {Argument(), 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.b == c.a, c.equal);
  }
}

void defineEcho(Script<Stage>& script) {
  auto& first = script.table(kFirst);
  first.on(kPing, [](Stage& stage) {
    stage.say("ping");
    stage.RegEventDelayCustom(0, "at once"_step);
    stage.RegEventDelayCustom(1, "later"_step);
    stage.say("returned");
  });
  for (const Name step : {"at once", "later"}) first.on(StepName(step), says(step));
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
      stage.RegEventDelayCustom(0, "timer"_step);
      stage.say(stage.closeCaller() ? "closed" : "again");
      stage.say(stage.closeCaller() ? "closed" : "again");
      stage.armSeries(1, 9, 0, kFirst, "timer"_step);
      stage.ChangeState(kSecond);
    });
    s.table(kFirst).on("timer"_step, says("timer"));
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
  script.table(kFirst).on("count"_step, [&count](Stage& stage) {
    stage.say(std::to_string(++count));
    stage.RegEventDelayCustom(1, "count"_step);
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
  RunningScript<Stage> moved;
  host.inOperation = [&](Name) {
    moved = next.start({"test", "id", defineCounter});
    moved.enter(kFirst);
  };
  runtime->advanceTo(1s);
  EXPECT_EQ(runtime->nextDue(), 2s);

  host.inOperation = nullptr;
  runtime.reset();
  next.advanceTo(2s);
  EXPECT_THAT(host.said, ElementsAre("1", "1", "2"));
}

// Runtimes on one host hand it from one to another, outside handlers and inside them. Whichever had it last, a
// handler's operations act for its own script.
TEST_F(RuntimeTest, RuntimesOnOneHostEachActForTheirOwnHandlers) {
  Runtime<Stage> other(host);
  const auto mine = enter([](Script<Stage>& script) {
    script.table(kFirst).on(kPing, arms({{1, "mine"}}));
    script.table(kFirst).on("mine"_step, says("mine"));
  });
  const RunningScript<Stage> theirs = other.start({"test", "theirs", [](Script<Stage>& script) {
                                                     script.table(kFirst).on(kPing, arms({{1, "theirs"}}));
                                                     script.table(kFirst).on("theirs"_step, says("theirs"));
                                                   }});
  theirs.enter(kFirst);
  mine.fire(kPing);  // taken back from a runtime that is idle
  theirs.fire(kPing);
  host.inOperation = [&](Name) { theirs.fire(kPing); };
  runtime->advanceTo(1s);  // lent to the other inside a handler, and given back
  host.inOperation = nullptr;
  theirs.fire(kPing);
  other.advanceTo(1s);
  EXPECT_THAT(host.said, ElementsAre("mine", "theirs", "theirs", "theirs"));
}

// The host goes on pointing at the runtime that ran last. This one is freed, so that a pointer left to it is caught.
TEST_F(RuntimeTest, ARuntimeThatGoesLeavesItsHostToTheNext) {
  auto first = std::make_unique<Runtime<Stage>>(host);
  first->start({"test", "first", defineCounter}).enter(kFirst);
  first.reset();
  host.RegEventDelayCustom(0, "count"_step);

  Runtime<Stage> next(host);
  const RunningScript<Stage> script = next.start({"test", "next", defineCounter});
  script.enter(kFirst);
  next.advanceTo(2s);
  EXPECT_THAT(host.said, ElementsAre("1", "2"));
}

TEST_F(RuntimeTest, AHandleNeedsNoRuntime) {
  const auto kept = enter(defineCounter);
  runtime->advanceTo(1s);
  runtime.reset();
  kept.enter(kFirst);
  kept.fire(kPing);
  kept.close();
  host.RegEventDelayCustom(0, "count"_step);
  EXPECT_TRUE(kept.closed());
  EXPECT_THAT(host.said, ElementsAre("1"));
  EXPECT_THAT(host.heard, ElementsAre("1")) << "a runtime that goes closes its scripts without telling";
}

TEST_F(RuntimeTest, AScriptWhoseHandlesAreAllDroppedCallsTheHostNoMore) {
  std::optional<RunningScript<Stage>> script = start([](Script<Stage>& s) {
    s.table(kFirst).on(Enter, [](Stage& stage) { stage.armSeries(1, 99999, 1, kFirst, "tick"_step); });
    s.table(kFirst).on("tick"_step, says("tick"));
  });
  script->enter(kFirst);
  std::optional<RunningScript<Stage>> copy = script;
  runtime->advanceTo(2s);
  script.reset();
  runtime->advanceTo(3s);
  copy.reset();
  runtime->advanceTo(1h);
  EXPECT_THAT(host.heard, ElementsAre("tick", "tick", "tick", "closed id"));
  EXPECT_EQ(runtime->nextDue(), kNever);
}

// Every way of closing tells the host once, after the last handler, at the moment that an observer hears of it.
TEST(Closing, EveryWayTellsTheHostOnceAfterTheLastHandler) {
  struct Play {
    Stage host;
    Runtime<Stage> runtime{host};
    std::optional<RunningScript<Stage>> handle;
    std::optional<RunningScript<Stage>> callerHandle;
  };
  struct Way {
    const char* name;
    void (*inPing)(Play&);  // what the host does inside the operation of the first ping
    void (*after)(Play&);   // and once that has returned
  };
  constexpr auto nothing = [](Play&) {};
  const Way ways[] = {
      {"by itself", [](Play& play) { EXPECT_TRUE(play.host.closeCaller()); }, nothing},
      {"by close() inside an operation", [](Play& play) { play.handle->close(); }, nothing},
      {"by close() outside", nothing, [](Play& play) { play.handle->close(); }},
      {"by the drop of its handle inside an operation", [](Play& play) { play.handle.reset(); }, nothing},
      {"by the drop of its handle outside", nothing, [](Play& play) { play.handle.reset(); }},
      {"by the drop of the handle that caller() made, the last",
       [](Play& play) { play.callerHandle = play.runtime.caller(); },
       [](Play& play) {
         play.handle.reset();
         play.callerHandle->fire(kPing);
         play.callerHandle.reset();
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Play play;
    Watcher watcher(play.host.heard);
    play.runtime.observe(&watcher);
    play.handle = play.runtime.start({"test", "one", [](Script<Stage>& s) {
                                        s.table(kFirst).on(kPing, [](Stage& stage) {
                                          stage.RegEventDelayCustom(1, "tick"_step);
                                          stage.say("ping");
                                          stage.say("returns");
                                        });
                                        s.table(kFirst).on("tick"_step, says("tick"));
                                      }});
    play.handle->enter(kFirst);
    bool first = true;
    play.host.inOperation = [&](Name word) {
      if (word == "ping" && std::exchange(first, false)) way.inPing(play);
    };
    RunningScript<Stage>(play.handle.value()).fire(kPing);
    way.after(play);
    if (play.handle) play.handle->close();
    play.handle.reset();
    play.callerHandle.reset();
    play.runtime.advanceTo(1h);

    std::vector<std::string> expected = {"deliver First.Enter", "deliver First.Ping", "ping", "returns"};
    if (play.host.said.size() > 2) expected.insert(expected.end(), {"deliver First.Ping", "ping", "returns"});
    expected.insert(expected.end(), {"watched close one", "closed one"});
    EXPECT_EQ(play.host.heard, expected);
  }
}

// A game that ends its battle when it hears of a close drops the runtime after that call returns. Dropping it inside,
// whether the script closed by itself or was closed from outside, is caught in builds that check, before the runtime
// reads what it has freed.
TEST(ClosingDeathTest, ARuntimeDestroyedWhileItTellsOfACloseIsCaught) {
#ifdef NDEBUG
  GTEST_SKIP() << "checked only where assertions are on";
#endif
  struct Ending : Stage {
    std::optional<Runtime<Stage>> runtime{std::in_place, *this};
    void onScriptClosed(Name /*scriptId*/) override { runtime.reset(); }
  };
  const auto closes = [](bool byItself) {
    Ending host;
    const RunningScript<Stage> script =
        host.runtime->start({"test", "ending", [](Script<Stage>& s) {
                               s.table(kFirst).on(kPing, [](Stage& stage) { EXPECT_TRUE(stage.closeCaller()); });
                             }});
    script.enter(kFirst);
    if (byItself) script.fire(kPing);
    script.close();
  };
  EXPECT_DEATH(closes(false), "while it tells its host of a close");
  EXPECT_DEATH(closes(true), "from inside one of its handlers|while it tells its host of a close");
}

// A game watches nothing, and a trace watches everything: both see the same calls at the same times.
TEST(OnePath, AnObserverChangesNoCall) {
  const auto callsWith = [](bool watched) {
    Stage host;
    std::vector<std::string> watched_;
    Watcher watcher(watched_);
    Runtime<Stage> runtime(host);
    if (watched) runtime.observe(&watcher);
    std::vector<std::string> calls;
    const RunningScript<Stage> script = runtime.start({"test", "id", defineEcho});
    bool first = true;
    host.inOperation = [&](Name word) {
      calls.push_back(std::to_string(runtime.now().count()) + " " + std::string(word));
      if (word != "ping" || !std::exchange(first, false)) return;
      script.fire(kSecond, kWord, "waits", 1);
      runtime.advanceBy(2s);
      script.fire(kPing);
    };
    script.enter(kFirst);
    script.fire(kPing);
    calls.emplace_back("returned to the host");
    script.fire(kPing);
    script.enter(kSecond);
    script.fire(kWord, "current", 2);
    runtime.advanceBy(1h);
    if (watched) {
      EXPECT_THAT(watched_, ElementsAre("deliver First.Enter", "deliver First.Ping", "deliver First.at once",
                                        "deliver Second.Word", "deliver First.Ping", "deliver First.at once",
                                        "deliver First.later", "deliver First.later", "deliver First.Ping",
                                        "deliver First.at once", "deliver Second.Enter", "deliver Second.Word",
                                        "deliver First.later"));
    }
    return calls;
  };
  const std::vector<std::string> calls = callsWith(false);
  EXPECT_EQ(callsWith(true), calls);
  // The clock's step inside the first ping is taken before that call returns to the host.
  EXPECT_THAT(calls, ElementsAre("0 ping", "0 returned", "0 at once", "0 waits1", "0 ping", "0 returned", "0 at once",
                                 "1000000 later", "1000000 later", "returned to the host", "2000000 ping",
                                 "2000000 returned", "2000000 at once", "2000000 current2", "3000000 later"));
}

// Rounding that went down to the microsecond below would move these timers, and the order of the two scripts.
TEST_F(RuntimeTest, SecondsAreRoundedToTheNearestMicrosecondWhenATimerIsArmed) {
  std::vector<std::string> times;
  host.inOperation = [&](Name word) {
    times.push_back(std::string(word) + " " + std::to_string(runtime->now().count()));
  };
  enter([](Script<Stage>& s) {
    s.table(kFirst).on(Enter, arms({{0.0157, "a"}, {4.1, "b"}, {2.51, "first"}}));
    for (const Name step : {"a", "b", "first"}) s.table(kFirst).on(StepName(step), says(step));
  });
  enter([](Script<Stage>& s) {
    s.table(kFirst).on(Enter, arms({{0.5, "wait"}}));
    s.table(kFirst).on("wait"_step, arms({{2.01, "second"}}));  // 0.5 + 2.01 is 2.51
    s.table(kFirst).on("second"_step, says("second"));
  });
  runtime->advanceTo(1h);
  EXPECT_THAT(times, ElementsAre("a 15700", "first 2510000", "second 2510000", "b 4100000"));
}

// The timers of a few scripts against a plain list of what is pending, earliest and first registered first. Tens of
// thousands are pending at the start and a few at the end, under random arms, series and closes.
class QueueModel : public Stage {
 public:
  struct Pending {
    BattleTime due;
    std::uint64_t number;
    int script;
    int step;
    BattleTime interval;
    int callsLeft;

    bool operator<(const Pending& other) const { return due != other.due ? due < other.due : number < other.number; }
  };

  static constexpr int kSteps = 4;

  void arm(int script, BattleTime due, int step, BattleTime interval = {}, int calls = 1) {
    ++numbers;
    if (calls > 0 && due != kNever) pending.insert({due, numbers, script, step, interval, calls});
  }

  // What a handler of `script` does: it checks that it is the one due, and arms some more.
  void ran(int script, int step) {
    const auto earliest = pending.begin();
    ++runs;
    if (earliest == pending.end() || earliest->script != script || earliest->step != step ||
        earliest->due != runtime->now()) {
      if (fault.empty()) {
        fault = "run " + std::to_string(runs) + ": script " + std::to_string(script) + " step " + std::to_string(step) +
                " at " + std::to_string(runtime->now().count());
      }
      return;
    }
    Pending again = *earliest;
    pending.erase(earliest);
    again.due = later(again.due, again.interval);
    if (--again.callsLeft > 0 && again.due != kNever) pending.insert(again);
    const int arms = std::uniform_int_distribution(0, 99)(random) < 30 ? 0 : 1 + (random() % 4 == 0 ? 1 : 0);
    for (int i = 0; i < arms; ++i) armSome(script);
  }

  void armSome(int script) {
    const auto next = static_cast<std::size_t>(random() % kSteps);
    const double seconds = randomSeconds();
    if (random() % 50 == 0) {
      const double interval = random() % 4 == 0 ? 0.0 : randomSeconds();
      const int calls = static_cast<int>(random() % 5);
      armSeries(interval, calls, seconds, kFirst, names[next]);
      arm(script, later(runtime->now(), fromSeconds(seconds)), static_cast<int>(next), fromSeconds(interval), calls);
    } else {
      RegEventDelayCustom(seconds, names[next]);
      arm(script, later(runtime->now(), fromSeconds(seconds)), static_cast<int>(next));
    }
  }

  // Often at the same instant as others, sometimes at once, mostly anywhere within ten seconds.
  double randomSeconds() {
    switch (random() % 8) {
      case 0: return 0;
      case 1: return static_cast<double>(random() % 4) * 0.25;
      default: return static_cast<double>(random() % 10'000'000) * 1e-6;
    }
  }

  std::mt19937 random{20261229};
  std::set<Pending> pending;  // earliest first, and at one instant first registered first
  std::uint64_t numbers = 0;
  std::size_t runs = 0;
  std::string fault;
  Runtime<Stage>* runtime = nullptr;
  std::vector<StepName> names = {"s0"_step, "s1"_step, "s2"_step, "s3"_step};
};

struct ModelRow {
  Name id;
  int index;
  int pendingAtStart;
};

constexpr ModelRow kModelRows[] = {{"crowd", 0, 40'000}, {"few", 1, 30}, {"some", 2, 300}};

void defineModelScript(Script<Stage>& script, const ModelRow& row) {
  auto& table = script.table(kFirst);
  table.on(Enter, [&row](Stage& stage) {
    auto& model = static_cast<QueueModel&>(stage);
    for (int i = 0; i < row.pendingAtStart; ++i) model.armSome(row.index);
  });
  for (int step = 0; step < QueueModel::kSteps; ++step) {
    table.on(StepName(std::string("s") + std::to_string(step)),
             [&row, step](Stage& stage) { static_cast<QueueModel&>(stage).ran(row.index, step); });
  }
}

TEST(TimerQueue, KeepsTheOrderOfAPlainListUnderRandomArmsSeriesAndCloses) {
  QueueModel host;
  Runtime<Stage> runtime(host);
  host.runtime = &runtime;
  std::vector<RunningScript<Stage>> scripts;
  for (const ModelRow& row : kModelRows) {
    scripts.push_back(runtime.start({"model", row, defineModelScript}));
    scripts.back().enter(kFirst);
  }
  EXPECT_GT(host.pending.size(), 35'000U) << "more than a heap holds";
  const auto closeScript = [&](std::size_t index) {
    scripts[index].close();
    std::erase_if(host.pending, [index](const auto& entry) { return entry.script == static_cast<int>(index); });
  };
  for (int turn = 0; turn < 3000 && host.fault.empty(); ++turn) {
    runtime.advanceBy(std::chrono::milliseconds(host.random() % 400));
    if (turn == 1000) closeScript(2);
    if (turn == 2000) closeScript(0);  // from tens of thousands pending to a few
  }
  EXPECT_EQ(host.fault, "");
  EXPECT_GT(host.runs, 100'000U);
  runtime.advanceTo(kNever);
  EXPECT_EQ(host.fault, "");
  EXPECT_THAT(host.pending, IsEmpty());
}

// Tens of thousands of timers at two instants are kept another way than a few, until a few thousand are left in the
// middle of the second instant. What was taken off before that stays taken: each timer runs once, in its place.
TEST_F(RuntimeTest, EachOfTensOfThousandsOfTimersAtTwoInstantsRunsOnceInOrder) {
  static constexpr int kTimers = 40'000;
  static constexpr int kSteps = 100;  // the timers go round them, so that one run out of its place shows
  static constexpr auto secondOf = [](int timer) { return 1 + timer % 2; };
  const auto runOf = [](auto second, Name step) { return std::to_string(second) + " s: step " + std::string(step); };
  std::vector<std::string> ran;
  host.inOperation = [&](Name step) { ran.push_back(runOf(runtime->now() / 1s, step)); };
  enter([](Script<Stage>& script) {
    for (int step = 0; step < kSteps; ++step) {
      script.table(kFirst).on(StepName(std::to_string(step)),
                              [step](Stage& stage) { stage.say(std::to_string(step)); });
    }
    script.table(kFirst).on(Enter, [](Stage& stage) {
      for (int timer = 0; timer < kTimers; ++timer) {
        stage.RegEventDelayCustom(secondOf(timer), StepName(std::to_string(timer % kSteps)));
      }
    });
  });
  runtime->advanceTo(1h);

  std::vector<std::string> expected;
  for (const int first : {0, 1}) {
    for (int timer = first; timer < kTimers; timer += 2) {
      expected.push_back(runOf(secondOf(timer), std::to_string(timer % kSteps)));
    }
  }
  EXPECT_EQ(ran.size(), expected.size());
  const auto [wrong, wanted] = std::mismatch(ran.begin(), ran.end(), expected.begin(), expected.end());
  if (wrong != ran.end() && wanted != expected.end()) {
    ADD_FAILURE() << "run " << wrong - ran.begin() << " was " << *wrong << ", not " << *wanted;
  }
}

void defineClosingOnPing(Script<Stage>& script) {
  script.table(kFirst).on(kPing, [](Stage& stage) { EXPECT_TRUE(stage.closeCaller()); });
}

// A game that hears of a close may close other scripts there, by close() or by the drop of their last handles, and
// whether the first closed itself or was closed from outside: it hears of each close once, in the order of the closes.
TEST(Closing, ClosesMadeWhileTheHostHearsOfOneAreEachToldOnce) {
  struct Chain : Stage {
    std::map<std::string, RunningScript<Stage>> handles;

    void onScriptClosed(Name scriptId) override {
      Stage::onScriptClosed(scriptId);
      if (scriptId == "a") {
        handles.at("b").close();
        handles.erase("a");  // the handle of a script closed already
      } else if (scriptId == "b") {
        handles.erase("c");  // its last handle
      }
    }
  };
  for (const bool byItself : {false, true}) {
    SCOPED_TRACE(byItself ? "a closes itself" : "a is closed from outside");
    Chain host;
    Runtime<Stage> runtime(host);
    for (const Name id : {"a", "b", "c", "d"}) {
      host.handles.emplace(id, runtime.start({"test", id, defineClosingOnPing})).first->second.enter(kFirst);
    }
    // A handle of its own, since the host drops those that it keeps.
    const RunningScript<Stage> first = host.handles.at("a");
    if (byItself) {
      first.fire(kPing);
    } else {
      first.close();
    }
    EXPECT_THAT(host.heard, ElementsAre("closed a", "closed b", "closed c"));
    EXPECT_FALSE(host.handles.at("d").closed());
  }
}

}  // namespace
}  // namespace battlescript
