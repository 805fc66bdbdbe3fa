#include <benchmark/benchmark.h>

#include <cstdint>
#include <queue>
#include <string>

#include "battlescript/core/runtime.hpp"
#include "heap_meter.hpp"
#include "placement.hpp"

// The runtime's timers, armed and fired as scripts do, against a bare heap that does the same job.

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

BENCHMARK(moved<Timers>)->Name("Timers")->Arg(4)->Arg(16)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(kClockSteps);
BENCHMARK(moved<TimersFloor>)
    ->Name("TimersFloor")
    ->Arg(4)
    ->Arg(16)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(kClockSteps);

}  // namespace
}  // namespace battlescript::bench
