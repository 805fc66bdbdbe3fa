// What a game's own code hands the runtime, through the headers that a game includes: ids from its data, events that
// it makes or changes, and a host that throws where it should not.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "battlescript/core/observer.hpp"
#include "battlescript/core/runtime.hpp"
#include "battlescript/headless/recording/recording_pve.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A game's stage scene: it writes down each message and each close, and does what the test wants on a message.
class Scene : public headless::RecordingPve {
 public:
  void PrintMsg(Name text) override {
    said.emplace_back(text);
    if (onMessage) onMessage(text);
  }
  void onScriptClosed(Name scriptId) override {
    closes.emplace_back(scriptId);
    if (throwOnClose) {
      throwOnClose = false;
      throw std::runtime_error("the game's logger failed");
    }
  }

  std::vector<std::string> said;
  std::vector<std::string> closes;
  std::function<void(Name)> onMessage;
  bool throwOnClose = false;
};

class Names : public Observer {
 public:
  void delivering(const Delivery& delivery) override { seen.emplace_back(delivery.script); }
  void closed(BattleTime /*time*/, Name script) override { seen.push_back("closed " + std::string(script)); }

  std::vector<std::string> seen;
};

void saysHello(stage::StageScript& script) {
  script.table(stage::State_Begin).on(Enter, [](stage::Pve& pve) { pve.PrintMsg("hello"); });
}

TEST(GameCode, AScriptIsNamedByTheIdThatItStartedUnderAfterTheGameFreesIt) {
  Scene scene;
  Names names;
  Runtime<stage::Pve> runtime(scene);
  runtime.observe(&names);
  auto id = std::make_unique<std::string>("level-0042, a row of the game's own data");
  const stage::StageSource source("game", Name(*id), &saysHello);
  const RunningScript<stage::Pve> handle = runtime.start(source);
  id->assign(id->size(), '?');
  id.reset();

  EXPECT_EQ(handle.id(), "level-0042, a row of the game's own data");
  handle.enter(stage::State_Begin);
  handle.close();
  EXPECT_THAT(scene.closes, ElementsAre("level-0042, a row of the game's own data"));
  EXPECT_THAT(names.seen, ElementsAre("level-0042, a row of the game's own data",
                                      "closed level-0042, a row of the game's own data"));
}

// An event written by hand as a constant compiles only if the host lists it so: at its slot, under its name and with
// its types.
template <std::size_t N>
struct Text {
  char text[N];
  consteval Text(const char (&from)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = from[i];
  }
  [[nodiscard]] constexpr Name name() const { return {text, N - 1}; }
};

template <class E, std::uint8_t kSlot, Text kName>
concept Makeable = requires {
  typename std::integral_constant<bool, (E(kSlot, kName.name()), true)>;
};

static_assert(Makeable<Event<stage::Pve, Name>, stage::EnemyDie.slot, "EnemyDie">);
static_assert(Makeable<Event<stage::Pve, Argument>, stage::GuideStepEnd.slot, "GuideStepEnd">);
static_assert(!Makeable<Event<stage::Pve, int>, stage::EnemyDie.slot, "EnemyDie">, "another event's types");
static_assert(!Makeable<Event<stage::Pve, Argument>, stage::StoryEnd.slot, "StoryEnd">, "a wider type");
static_assert(!Makeable<Event<stage::Pve, Name>, stage::EnemyDie.slot, "EnemyDied">, "another name");
static_assert(!Makeable<Event<stage::Pve>, 0, "Mine">, "the slot of Enter");
static_assert(!Makeable<Event<stage::Pve>, 33, "Later">, "a slot beyond the host's");

// What an observer is shown of the events that are sent: their names, and the number that each carries first.
class Sent : public Observer {
 public:
  void delivering(const Delivery& delivery) override {
    if (delivery.cause != Delivery::Cause::Event && delivery.cause != Delivery::Cause::AddressedEvent) return;
    names.emplace_back(delivery.handler);
    if (!delivery.arguments.empty() && delivery.arguments.front().kind() == Argument::Kind::Number) {
      numbers.push_back(delivery.arguments.front().as<int>());
    }
  }
  void closed(BattleTime /*time*/, Name /*script*/) override {}

  std::vector<std::string> names;
  std::vector<int> numbers;
};

// A copy of a host's event whose slot or types the game has changed since is no event of the host's with those types:
// it is neither sent nor handled, whichever way it goes. Its types' text is read for what it says, wherever it lies.
TEST(GameCode, AnEventChangedAfterItWasMadeIsNotSentNorHandled) {
  static constexpr char kTextElsewhere[] = "si";
  Scene scene;
  Sent sent;
  Runtime<stage::Pve> runtime(scene);
  runtime.observe(&sent);
  const auto define = [](stage::StageScript& script) {
    stage::StageTable& begin = script.table(stage::State_Begin);
    begin.on(Enter, [](stage::Pve& pve) { pve.PrintMsg("entered"); });
    Event<stage::Pve, Name> enemyDie = stage::EnemyDie;
    enemyDie.signature = Name(kTextElsewhere, 1);
    begin.on(enemyDie, [](stage::Pve& pve, Name enemy) { pve.PrintMsg(enemy); });
    begin.on(stage::StoryEnd, [](stage::Pve& pve, int) { pve.PrintMsg("the story's end"); });
    Event<stage::Pve, int> changed = stage::StoryEnd;
    changed.slot = stage::SpineEnd.slot;
    begin.on(changed, [](stage::Pve& pve, int) { pve.PrintMsg("handled as the wrong event"); });
    // A text handler given as showChapterLayer's, with that event's own slot, name and types' text.
    Event<stage::Pve, Name> retyped = stage::EnemyDie;
    retyped.slot = stage::showChapterLayer.slot;
    retyped.name = stage::showChapterLayer.name;
    retyped.signature = stage::showChapterLayer.signature;
    begin.on(retyped, [](stage::Pve& pve) { pve.PrintMsg("handled with the wrong types"); });
  };
  const RunningScript<stage::Pve> handle = runtime.start({"game", "changed events", define});
  handle.enter(stage::State_Begin);

  struct Change {
    std::uint8_t slot;
    Name name;
    Name signature = kSignature<int>;
  };
  const char* const own = kSignature<int>.data();
  for (const Change change : {
           Change{stage::EnemyDie.slot, "StoryEnd"},                         // a number where the handler reads a text
           Change{stage::EnemyDie.slot, "EnemyDie"}, Change{0, "StoryEnd"},  // Enter's slot
           Change{200, "StoryEnd"},
           // Beyond the host's slots, in each word of them, where StoryEnd's bit would lie.
           Change{64, "StoryEnd"}, Change{64 + stage::StoryEnd.slot, "StoryEnd"},
           Change{128 + stage::StoryEnd.slot, "StoryEnd"}, Change{192 + stage::StoryEnd.slot, "StoryEnd"},
           Change{255, "StoryEnd"},
           Change{stage::StoryEnd.slot, "StoryEnd", kSignature<int, int>},       // two numbers read where one was given
           Change{stage::StoryEnd.slot, "StoryEnd", Name(own, 200)},             // the same place, longer
           Change{stage::StoryEnd.slot, "StoryEnd", Name(own, 1).substr(0, 0)},  // and shorter
           Change{stage::StoryEnd.slot, "StoryEnd", Name(kTextElsewhere).substr(1, 0)},
           Change{stage::StoryEnd.slot, "StoryEnd", Name()},
           Change{stage::StoryEnd.slot, "StoryEnd", Name(kTextElsewhere, 1)},  // a text where a number was
       }) {
    Event<stage::Pve, int> changed = stage::StoryEnd;
    changed.slot = change.slot;
    changed.name = change.name;
    changed.signature = change.signature;
    handle.fire(changed, 7);
    handle.fire(stage::State_Begin, changed, 7);
  }
  Event<stage::Pve, Name> longer = stage::EnemyDie;
  longer.signature = Name(longer.signature.data(), 200);
  handle.fire(stage::State_Begin, longer, "zj");
  handle.fire(longer, "zj");

  handle.fire(stage::SpineEnd, 1);
  handle.fire(stage::showChapterLayer, 2);
  handle.fire(stage::EnemyDie, "the one enemy");
  handle.fire(stage::StoryEnd, 1);
  Event<stage::Pve, int> storyEnd = stage::StoryEnd;
  storyEnd.signature = Name(kTextElsewhere + 1, 1);
  handle.fire(stage::State_Begin, storyEnd, 2);
  EXPECT_THAT(scene.said, ElementsAre("entered", "the one enemy", "the story's end", "the story's end"));
  EXPECT_THAT(sent.names, ElementsAre("SpineEnd", "showChapterLayer", "EnemyDie", "StoryEnd", "StoryEnd"));
}

// A copy moved to another slot of the same types is that slot's event to the runtime, whatever name it still bears:
// it is sent, and that slot's handler runs, in the current table or in a named one.
TEST(GameCode, ACopyMovedToASlotOfTheSameTypesRunsThatSlotsHandler) {
  Scene scene;
  Runtime<stage::Pve> runtime(scene);
  const auto define = [](stage::StageScript& script) {
    stage::StageTable& begin = script.table(stage::State_Begin);
    begin.on(stage::StoryEnd, [](stage::Pve& pve, int) { pve.PrintMsg("the story's end"); });
    begin.on(stage::showChapterLayer,
             [](stage::Pve& pve, int chapter) { pve.PrintMsg(chapter == 3 ? "chapter 3" : "another chapter"); });
  };
  const RunningScript<stage::Pve> handle = runtime.start({"game", "moved event", define});
  handle.enter(stage::State_Begin);

  Event<stage::Pve, int> moved = stage::StoryEnd;
  moved.slot = stage::showChapterLayer.slot;
  handle.fire(moved, 3);
  handle.fire(stage::State_Begin, moved, 3);
  EXPECT_THAT(scene.said, ElementsAre("chapter 3", "chapter 3"));
}

// A host of more events than a word has bits: a typed event is checked against the word of its own slot. The events
// beyond the first 64 take texts, but for one that takes a number.
class Wide;
constexpr std::size_t kWideEventCount = 140;
constexpr int kWideNumberSlot = 66;
constexpr auto kWideEvents = [] {
  std::array<EventInfo, kWideEventCount> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto slot = static_cast<std::uint8_t>(i + 1);
    const bool number = slot < 64 || slot == kWideNumberSlot;
    rows.at(i) = {number ? "Number" : "Text", number ? kSignature<int> : kSignature<Name>, slot};
  }
  return rows;
}();
consteval std::span<const EventInfo> eventsOf(const Wide* /*host*/) { return kWideEvents; }

class Wide : public Host {
 public:
  static constexpr std::span<const EventInfo> events() { return kWideEvents; }
};

TEST(GameCode, AHostOfManyEventsChecksEachSlotInItsOwnWord) {
  static constexpr Phase<Wide> kOnly{{"only"}};
  static constexpr Event<Wide, int> kNear{1, "Number"};
  static constexpr Event<Wide, int> kFar{static_cast<std::uint8_t>(kWideNumberSlot), "Number"};
  Wide host;
  Sent sent;
  Runtime<Wide> runtime(host);
  runtime.observe(&sent);
  const RunningScript<Wide> handle = runtime.start({"game", "wide", [](Script<Wide>& script) { script.table(kOnly); }});
  handle.enter(kOnly);
  for (const int slot : {1, 63, 64, 65, kWideNumberSlot, 67, 128 + 1, 128 + kWideNumberSlot, 255}) {
    Event<Wide, int> moved = kNear;
    moved.slot = static_cast<std::uint8_t>(slot);
    handle.fire(moved, slot);
  }
  handle.fire(kFar, 1000);
  EXPECT_THAT(sent.numbers, ElementsAre(1, 63, kWideNumberSlot, 1000));
}

// The first close that the game hears of throws. Closed scripts run nothing more, each is told once, at the latest at
// the next call into the runtime, and the runtime goes without complaint.
TEST(GameCode, AHostThatThrowsWhileItHearsOfACloseLeavesNoClosedScriptRunning) {
  static constexpr StepName kOne{"one"};
  static constexpr StepName kTwo{"two"};
  Scene scene;
  std::optional<Runtime<stage::Pve>> runtime(std::in_place, scene);
  const auto ends = [](stage::StageScript& script) {
    script.table(stage::State_Begin).on(Enter, [](stage::Pve& pve) {
      pve.PrintMsg("close the other");
      pve.FightEnd();
    });
  };
  const auto ticks = [](stage::StageScript& script) {
    stage::StageTable& begin = script.table(stage::State_Begin);
    begin.on(Enter, [](stage::Pve& pve) {
      pve.RegEventDelayCustom(1, kOne);
      pve.RegEventDelayCustom(2, kTwo);
    });
    begin.on(kOne, [](stage::Pve& pve) { pve.PrintMsg("one"); });
    begin.on(kTwo, [](stage::Pve& pve) { pve.PrintMsg("two"); });
  };
  for (const bool tickingFirst : {false, true}) {
    SCOPED_TRACE(tickingFirst ? "the ticking script started first" : "the closing script started first");
    scene.said.clear();
    scene.closes.clear();
    RunningScript<stage::Pve> closing;
    RunningScript<stage::Pve> ticking;
    if (tickingFirst) ticking = runtime->start({"game", "ticking", ticks});
    closing = runtime->start({"game", "closing", ends});
    if (!tickingFirst) ticking = runtime->start({"game", "ticking", ticks});
    ticking.enter(stage::State_Begin);
    scene.onMessage = [&](Name text) {
      if (text == "close the other") ticking.close();
    };
    scene.throwOnClose = true;

    EXPECT_THROW(closing.enter(stage::State_Begin), std::runtime_error);
    EXPECT_TRUE(closing.closed());
    EXPECT_TRUE(ticking.closed());
    runtime->advanceBy(10s);
    EXPECT_THAT(scene.said, ElementsAre("close the other"));
    EXPECT_THAT(scene.closes, UnorderedElementsAre("closing", "ticking"));
  }
  runtime.reset();
  EXPECT_EQ(scene.closes.size(), 2U);
}

// A trace that throws as it is shown a close, as one that has run out of memory or room does, and a host that throws
// as it hears of one, alone or together. Each close still reaches the game once, and the first failure reaches the
// caller: two scripts close in one operation, or one is closed from outside.
TEST(GameCode, EveryCloseReachesTheGameOnceWhateverTheObserverAndTheHostThrow) {
  struct ObserverFailure : std::runtime_error {
    ObserverFailure() : std::runtime_error("the trace is full") {}
  };
  class ThrowingTrace : public Names {
   public:
    void closed(BattleTime time, Name script) override {
      Names::closed(time, script);
      if (std::exchange(throwOnClose, false)) throw ObserverFailure();
    }
    bool throwOnClose = false;
  };
  const auto ends = [](stage::StageScript& script) {
    script.table(stage::State_Begin).on(Enter, [](stage::Pve& pve) {
      pve.PrintMsg("close the other");
      pve.FightEnd();
    });
  };
  static constexpr StepName kTick{"tick"};
  const auto ticks = [](stage::StageScript& script) {
    stage::StageTable& begin = script.table(stage::State_Begin);
    begin.on(Enter, [](stage::Pve& pve) { pve.RegEventDelayCustom(1, kTick); });
    begin.on(kTick, [](stage::Pve& pve) { pve.PrintMsg("tick"); });
  };
  struct Case {
    const char* what;
    bool observerThrows;
    bool hostThrows;
    bool fromOutside;
  };
  for (const Case each : {
           Case{"the observer throws", true, false, false},
           Case{"the host throws", false, true, false},
           Case{"both throw", true, true, false},
           Case{"the observer throws at a close from outside", true, false, true},
           Case{"both throw at a close from outside", true, true, true},
       }) {
    SCOPED_TRACE(each.what);
    Scene scene;
    ThrowingTrace trace;
    std::optional<Runtime<stage::Pve>> runtime(std::in_place, scene);
    runtime->observe(&trace);
    const RunningScript<stage::Pve> closing = runtime->start({"game", "closing", ends});
    const RunningScript<stage::Pve> ticking = runtime->start({"game", "ticking", ticks});
    ticking.enter(stage::State_Begin);
    scene.onMessage = [&](Name text) {
      if (text == "close the other") ticking.close();
    };
    trace.throwOnClose = each.observerThrows;
    scene.throwOnClose = each.hostThrows;

    const auto closeBoth = [&] {
      if (each.fromOutside) {
        ticking.close();
      } else {
        closing.enter(stage::State_Begin);
      }
    };
    if (each.observerThrows) {
      EXPECT_THROW(closeBoth(), ObserverFailure);
    } else {
      EXPECT_THROW(closeBoth(), std::runtime_error);
    }
    EXPECT_TRUE(ticking.closed());
    runtime->advanceBy(2s);
    closing.close();
    EXPECT_THAT(scene.closes, UnorderedElementsAre("closing", "ticking"));
    runtime.reset();
    EXPECT_THAT(scene.closes, UnorderedElementsAre("closing", "ticking"));
    EXPECT_THAT(trace.seen, ::testing::Contains("closed closing").Times(1));
    EXPECT_THAT(trace.seen, ::testing::Contains("closed ticking").Times(1));
    EXPECT_THAT(scene.said, ::testing::Not(::testing::Contains("tick")));
  }
}

}  // namespace
}  // namespace battlescript
