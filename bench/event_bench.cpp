#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "battlescript/core/runtime.hpp"
#include "heap_meter.hpp"
#include "placement.hpp"

// The runtime's events, sent as a game sends them, against the code that a careful game would write for the same job.

namespace battlescript::bench {
namespace {

constexpr std::size_t kEventCount = 16;

class Game;

// Events: sixteen in turn, under the names that the battle host sends, each sent with its slot; and one with a text,
// which waits as an event sent from inside a handler.
constexpr EventInfo kListed[] = {
    {"StoryEnd", kSignature<int>, 1},
    {"GuideStepEnd", kSignature<int>, 2},
    {"showChapterLayer", kSignature<int>, 3},
    {"EnemyDie", kSignature<int>, 4},
    {"EnemyReborn", kSignature<int>, 5},
    {"EnemyAllDie", kSignature<int>, 6},
    {"onEnemyYEvent", kSignature<int>, 7},
    {"onHpEvent", kSignature<int>, 8},
    {"loudRoundRes", kSignature<int>, 9},
    {"onRoundStart", kSignature<int>, 10},
    {"onRoundBatchStart", kSignature<int>, 11},
    {"onTowerMaxAnger", kSignature<int>, 12},
    {"AnimationEnd", kSignature<int>, 13},
    {"PvpEnd", kSignature<int>, 14},
    {"Baowu_Delay", kSignature<int>, 15},
    {"SpineEnd", kSignature<int>, 16},
    {"LoadEnemyCompleted", kSignature<Name>, 17},
};
consteval std::span<const EventInfo> eventsOf(const Game*) { return kListed; }

class Game : public Host {
 public:
  static constexpr std::span<const EventInfo> events() { return kListed; }

  std::array<std::int64_t, kEventCount> counts{};  // what the handlers were given, for each event
};

// The same game, whose script sends typed events as the runtime did before it checked them: the floor against which
// the check's own cost shows, in the same run.
class UncheckedGame : public Game {};

}  // namespace
}  // namespace battlescript::bench

namespace battlescript {

// A script's handle for the unchecked game: it sends a typed event as the runtime did before the check, straight to
// the scheduler once the script is known to be open.
template <>
class RunningScript<bench::UncheckedGame> {
 public:
  using H = bench::UncheckedGame;

  RunningScript(const RunningScript&) = delete;
  RunningScript& operator=(const RunningScript&) = delete;
  ~RunningScript() {
    if (--script_->handles_ == 0 && !closed()) scheduler_->close(*script_);
  }

  [[nodiscard]] bool closed() const { return script_->closed(); }

  void enter(const Phase<H>& phase) const {
    if (!closed()) scheduler_->post(*script_, Delivery::Cause::Phase, phase, Enter, nullptr);
  }

  template <class... Params>
  void fire(const Event<H, Params...>& event, std::type_identity_t<Params>... arguments) const {
    const std::array<Argument, sizeof...(Params)> packed{Argument(arguments)...};
    if (closed()) [[unlikely]] {
      return;
    }
    scheduler_->fire(*script_, event, packed.data());
  }

 private:
  friend class Runtime<H>;

  RunningScript(Scheduler& scheduler, std::shared_ptr<ScriptBase> script)
      : scheduler_(&scheduler), script_(std::move(script)) {
    ++script_->handles_;
  }

  Scheduler* scheduler_;
  std::shared_ptr<ScriptBase> script_;
};

}  // namespace battlescript

namespace battlescript::bench {
namespace {

template <class G>
constexpr Phase<G> kFight{{"State_Begin"}};

template <class G>
constexpr std::array<Event<G, int>, kEventCount> kEventsOf = {{
    {1, "StoryEnd"},
    {2, "GuideStepEnd"},
    {3, "showChapterLayer"},
    {4, "EnemyDie"},
    {5, "EnemyReborn"},
    {6, "EnemyAllDie"},
    {7, "onEnemyYEvent"},
    {8, "onHpEvent"},
    {9, "loudRoundRes"},
    {10, "onRoundStart"},
    {11, "onRoundBatchStart"},
    {12, "onTowerMaxAnger"},
    {13, "AnimationEnd"},
    {14, "PvpEnd"},
    {15, "Baowu_Delay"},
    {16, "SpineEnd"},
}};

using NumberEvent = Event<Game, int>;
constexpr const std::array<NumberEvent, kEventCount>& kEvents = kEventsOf<Game>;

// How the next event is chosen: in turn from the constants, as a script's own code names them, or by an index that is
// known only at run time, as a game picks a callback from a list by a number in its data. The events and the handlers
// are the same either way.
enum class Pick { InTurn, AtRunTime };

template <Pick kPick>
class Turns {
 public:
  static_assert((kEventCount & (kEventCount - 1)) == 0);

  Turns() {
    if constexpr (kPick == Pick::AtRunTime) benchmark::DoNotOptimize(mask_);
  }

  std::size_t next() { return kPick == Pick::AtRunTime ? turn_++ & mask_ : turn_++ % kEventCount; }

 private:
  std::size_t turn_ = 0;
  std::size_t mask_ = kEventCount - 1;  // hidden from the compiler when the pick is made at run time
};

// Who handles the events. Scripts give each event a handler of its own, so that the call goes to another place each
// time; one handler shared by every event leaves the call always predicted, and shows the work around it alone.
enum class Handlers { Own, Shared };

template <class G, std::size_t kEvent>
constexpr auto kOwnHandler = [](G& game, int slot) { game.counts[kEvent] += slot; };

template <class G>
constexpr auto kSharedHandler = [](G& game, int slot) { game.counts[static_cast<std::size_t>(slot) - 1] += slot; };

template <class G, Handlers kHandlers, class Visit, std::size_t... kEvent>
void forEachEvent(Visit visit, std::index_sequence<kEvent...>) {
  if constexpr (kHandlers == Handlers::Own) {
    (visit(kEventsOf<G>[kEvent], kOwnHandler<G, kEvent>), ...);
  } else {
    (visit(kEventsOf<G>[kEvent], kSharedHandler<G>), ...);
  }
}

// Calls `visit` with each event and its handler.
template <Handlers kHandlers, class G = Game, class Visit>
void forEachEvent(Visit visit) {
  forEachEvent<G, kHandlers>(visit, std::make_index_sequence<kEventCount>{});
}

// Each event reached its handler, with its own slot, as often as it was sent.
void checkEveryEventHandled(benchmark::State& state, const Game& game) {
  const auto sent = static_cast<std::int64_t>(state.iterations());
  const auto rounds = static_cast<std::int64_t>(kEventCount);
  for (std::size_t i = 0; i < kEventCount; ++i) {
    const std::int64_t times = sent / rounds + (static_cast<std::int64_t>(i) < sent % rounds ? 1 : 0);
    if (game.counts.at(i) != times * kEvents.at(i).slot) {
      state.SkipWithError("an event did not reach its handler");
      return;
    }
  }
}

template <class G, Handlers kHandlers>
void defineEvents(Script<G>& script) {
  forEachEvent<kHandlers, G>(
      [&](const Event<G, int>& event, auto handler) { script.table(kFight<G>).on(event, handler); });
}

template <Handlers kHandlers, Pick kPick = Pick::InTurn, class G = Game>
void Dispatch(benchmark::State& state) {
  G game;
  Runtime<G> runtime(game);
  const RunningScript<G> script = runtime.start({"bench", "events", defineEvents<G, kHandlers>});
  script.enter(kFight<G>);
  Turns<kPick> turns;
  {
    const Measure measure;
    for ([[maybe_unused]] auto _ : state) {
      const Event<G, int>& event = kEventsOf<G>[turns.next()];
      script.fire(event, event.slot);
    }
  }
  checkEveryEventHandled(state, game);
}

// What a careful game writes that knows every event and its handler when it is built: an array by slot, which checks
// that the slot lies in it and that a handler is there.
template <Handlers kHandlers, Pick kPick = Pick::InTurn>
void CheckedArray(benchmark::State& state) {
  Game game;
  std::array<void (*)(Game&, int), kEventSlots> handlers{};
  forEachEvent<kHandlers>([&](const NumberEvent& event, auto handler) { handlers.at(event.slot) = handler; });
  benchmark::DoNotOptimize(handlers);
  Turns<kPick> turns;
  for ([[maybe_unused]] auto _ : state) {
    const NumberEvent& event = kEvents[turns.next()];
    if (event.slot < handlers.size() && handlers[event.slot] != nullptr) handlers[event.slot](game, event.slot);
  }
  checkEveryEventHandled(state, game);
}

// What a game writes that learns its events by name: a map from the name to the handler.
void StringMapOwnHandlers(benchmark::State& state) {
  Game game;
  std::unordered_map<std::string, std::function<void(Game&, int)>> handlers;
  forEachEvent<Handlers::Own>(
      [&](const NumberEvent& event, auto handler) { handlers[std::string(event.name)] = handler; });
  std::array<std::string, kEventCount> names;
  for (std::size_t i = 0; i < kEventCount; ++i) names.at(i) = kEvents.at(i).name;
  std::size_t turn = 0;
  for ([[maybe_unused]] auto _ : state) {
    const std::size_t event = turn++ % kEventCount;
    if (const auto found = handlers.find(names[event]); found != handlers.end()) {
      found->second(game, kEvents[event].slot);
    }
  }
  checkEveryEventHandled(state, game);
}

// The slow way: an event with a text, sent from inside a handler, which has to wait with a copy of it.
void DispatchWaiting(benchmark::State& state) {
  static constexpr Event<Game, Name> kInner{17, "LoadEnemyCompleted"};
  struct Echo : Game {
    RunningScript<Game> script;
  } game;
  Runtime<Game> runtime(game);
  game.script = runtime.start({"bench", "waiting", [](Script<Game>& script) {
                                 script.table(kFight<Game>).on(kInner, [](Game& host) { ++host.counts[0]; });
                                 script.table(kFight<Game>).on(kEvents[0], [](Game& host) {
                                   static_cast<Echo&>(host).script.fire(kInner, "a name too long for a small string");
                                 });
                               }});
  game.script.enter(kFight<Game>);
  game.script.fire(kEvents[0], 1);
  const Measure measure;
  for ([[maybe_unused]] auto _ : state) game.script.fire(kEvents[0], 1);
}

BENCHMARK(moved<Dispatch<Handlers::Own>>)->Name("DispatchOwnHandlers");
BENCHMARK(moved<CheckedArray<Handlers::Own>>)->Name("CheckedArrayOwnHandlers");
BENCHMARK(moved<StringMapOwnHandlers>)->Name("StringMapOwnHandlers");
BENCHMARK(moved<Dispatch<Handlers::Own, Pick::AtRunTime>>)->Name("DispatchPickedOwnHandlers");
BENCHMARK(moved<CheckedArray<Handlers::Own, Pick::AtRunTime>>)->Name("CheckedArrayPickedOwnHandlers");
BENCHMARK(moved<Dispatch<Handlers::Own, Pick::AtRunTime, UncheckedGame>>)->Name("UncheckedDispatchPickedOwnHandlers");
BENCHMARK(moved<Dispatch<Handlers::Shared>>)->Name("DispatchSharedHandler");
BENCHMARK(moved<CheckedArray<Handlers::Shared>>)->Name("CheckedArraySharedHandler");
BENCHMARK(moved<DispatchWaiting>)->Name("DispatchWaiting");

}  // namespace
}  // namespace battlescript::bench
