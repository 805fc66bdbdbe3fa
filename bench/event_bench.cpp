#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "battlescript/core/runtime.hpp"
#include "heap_meter.hpp"
#include "placement.hpp"

// The runtime's events, sent as a game sends them, against the barest code that does the same job.

namespace battlescript::bench {
namespace {

class Game : public Host {
 public:
  std::int64_t calls = 0;
};

constexpr Phase<Game> kFight{{"State_Begin"}};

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

BENCHMARK(moved<Dispatch>)->Name("Dispatch");
BENCHMARK(moved<DispatchSlots>)->Name("DispatchSlots");
BENCHMARK(moved<DispatchMap>)->Name("DispatchMap");
BENCHMARK(moved<DispatchWaiting>)->Name("DispatchWaiting");

}  // namespace
}  // namespace battlescript::bench
