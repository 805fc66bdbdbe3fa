#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "battlescript/core/runtime.hpp"
#include "heap_meter.hpp"

// The runtime, through the calls that a game and its scripts make, against the barest code that does the same job.

namespace battlescript::bench {
namespace {

// The same uneven delays for the runtime and for its floor, between 0 and 10 s.
class Delays {
 public:
  std::int64_t nextMicroseconds() {
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    return static_cast<std::int64_t>((state_ >> 40) * 10'000'000 >> 24) + 1;
  }

 private:
  std::uint64_t state_ = 1;
};

class Game : public Host {
 public:
  Delays delays;
  std::int64_t pending = 0;
  std::int64_t calls = 0;
};

constexpr Phase<Game> kFight{{"State_Begin"}};

// Counts the allocations from here to the end of the measured loop.
class Measure {
 public:
  Measure() = default;
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

  ~Measure() { countSteadyState(heapUse().allocations - before_); }

 private:
  std::size_t before_ = heapUse().allocations;
};

// Timers: N are pending, and each that fires arms the next. A timer benchmark and its floor take the same number of
// steps of the clock, and say how many timers fired and where the clock stopped, so that their work can be compared.

constexpr benchmark::IterationCount kClockSteps = 1'000'000;

// Taken before the measured ones, so that the queues have grown to what they keep holding.
constexpr int kWarmUpSteps = 500'000;

void sayWork(benchmark::State& state, std::int64_t timers, std::int64_t clock) {
  state.counters["timers"] = static_cast<double>(timers);
  state.counters["clock"] = static_cast<double>(clock) * 1e-6;
}

constexpr StepName kNext{"Delay_7"};

void armNext(Game& game) {
  game.RegEventDelayCustom(static_cast<double>(game.delays.nextMicroseconds()) * 1e-6, kNext);
}

void defineTimers(Script<Game>& script) {
  Table<Game>& fight = script.table(kFight);
  fight.on(Enter, [](Game& game) {
    for (std::int64_t i = 0; i < game.pending; ++i) armNext(game);
  });
  for (int step = 1; step <= 12; ++step) {
    fight.on(StepName("Delay_" + std::to_string(step)), [](Game& game) {
      ++game.calls;
      armNext(game);
    });
  }
}

void Timers(benchmark::State& state) {
  Game game;
  game.pending = state.range(0);
  Runtime<Game> runtime(game);
  const RunningScript<Game> script = runtime.start({"bench", "timers", defineTimers});
  script.enter(kFight);
  for (int i = 0; i < kWarmUpSteps; ++i) runtime.advanceTo(runtime.nextDue());
  {
    const Measure measure;
    for ([[maybe_unused]] auto _ : state) runtime.advanceTo(runtime.nextDue());
  }
  sayWork(state, game.calls, runtime.now().count());
}

struct Floor {
  struct Timer {
    std::int64_t due;
    std::uint64_t number;
    void (*handler)(Floor&);

    bool operator<(const Timer& other) const { return due != other.due ? due > other.due : number > other.number; }
  };

  static void armNext(Floor& floor) {
    floor.queue.push({floor.now + floor.delays.nextMicroseconds(), ++floor.number, fire});
  }

  static void fire(Floor& floor) {
    ++floor.calls;
    armNext(floor);
  }

  void step() {
    now = queue.top().due;
    do {
      const Timer timer = queue.top();
      queue.pop();
      timer.handler(*this);
    } while (queue.top().due == now);
  }

  std::priority_queue<Timer> queue;
  Delays delays;
  std::int64_t now = 0;
  std::uint64_t number = 0;
  std::int64_t calls = 0;
};

// Like the runtime, a step of the clock fires all that is due at that instant.
void TimersFloor(benchmark::State& state) {
  Floor floor;
  for (std::int64_t i = 0; i < state.range(0); ++i) Floor::armNext(floor);
  for (int i = 0; i < kWarmUpSteps; ++i) floor.step();
  for ([[maybe_unused]] auto _ : state) floor.step();
  sayWork(state, floor.calls, floor.now);
}

BENCHMARK(Timers)->Arg(4)->Arg(16)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(kClockSteps);
BENCHMARK(TimersFloor)->Arg(4)->Arg(16)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(kClockSteps);

// Events: sixteen in turn, under the names that the battle host sends.

using NumberEvent = Event<Game, int>;

constexpr std::array<NumberEvent, 16> kEvents = {{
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

constexpr auto kCount = [](Game& game, int number) { game.calls += number; };

void defineEvents(Script<Game>& script) {
  for (const NumberEvent& event : kEvents) script.table(kFight).on(event, kCount);
}

void Dispatch(benchmark::State& state) {
  Game game;
  Runtime<Game> runtime(game);
  const RunningScript<Game> script = runtime.start({"bench", "events", defineEvents});
  script.enter(kFight);
  std::size_t turn = 0;
  {
    const Measure measure;
    for ([[maybe_unused]] auto _ : state) script.fire(kEvents[turn++ % kEvents.size()], 1);
  }
  if (game.calls != state.iterations()) state.SkipWithError("an event was lost");
}

// What a game could write if it knew every event and its handler when it was built.
void DispatchSlots(benchmark::State& state) {
  Game game;
  std::array<void (*)(Game&, int), kEventSlots> slots{};
  for (const NumberEvent& event : kEvents) slots.at(event.slot) = kCount;
  benchmark::DoNotOptimize(slots);
  std::size_t turn = 0;
  for ([[maybe_unused]] auto _ : state) slots[kEvents[turn++ % kEvents.size()].slot](game, 1);
  if (game.calls != state.iterations()) state.SkipWithError("an event was lost");
}

void DispatchMap(benchmark::State& state) {
  Game game;
  std::unordered_map<std::string, std::function<void(Game&, int)>> handlers;
  std::array<std::string, kEvents.size()> keys;
  for (std::size_t i = 0; i < keys.size(); ++i) handlers[keys[i] = kEvents[i].name] = kCount;
  std::size_t turn = 0;
  for ([[maybe_unused]] auto _ : state) handlers.find(keys[turn++ % keys.size()])->second(game, 1);
  if (game.calls != state.iterations()) state.SkipWithError("an event was lost");
}

// The slow way: an event with a text, sent from inside a handler, which has to wait with a copy of it.
void DispatchWaiting(benchmark::State& state) {
  static constexpr Event<Game, Name> kInner{17, "LoadEnemyCompleted"};
  struct Echo : Game {
    RunningScript<Game> script;
  } game;
  Runtime<Game> runtime(game);
  game.script = runtime.start({"bench", "waiting", [](Script<Game>& script) {
                                 script.table(kFight).on(kInner, [](Game& host) { ++host.calls; });
                                 script.table(kFight).on(kEvents[0], [](Game& host) {
                                   static_cast<Echo&>(host).script.fire(kInner, "a name too long for a small string");
                                 });
                               }});
  game.script.enter(kFight);
  game.script.fire(kEvents[0], 1);
  const Measure measure;
  for ([[maybe_unused]] auto _ : state) game.script.fire(kEvents[0], 1);
}

BENCHMARK(Dispatch);
BENCHMARK(DispatchSlots);
BENCHMARK(DispatchMap);
BENCHMARK(DispatchWaiting);

}  // namespace
}  // namespace battlescript::bench
