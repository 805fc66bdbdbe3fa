// The bench fails when a benchmark's own check of its work fails in any of its repetitions, not only in the last that
// the reporter hears of. Each benchmark here runs once a repetition, and fails in one before the last, in the last, or
// never. (A failure in the first repetition stops the benchmark library itself as it sums the repetitions up, which
// fails the bench as well.)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "ratio_reporter.hpp"

namespace {

constexpr int kRepetitions = 3;

// Runs once in each repetition, and fails its check in the repetition `failing` (counted from 1) of those run so far.
void runs(benchmark::State& state, int& run, int failing) {
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(run);
  if (++run == failing) state.SkipWithError("the check of its work failed");
}

int earlierRuns = 0;
int lastRuns = 0;
int neverRuns = 0;
void FailsInAnEarlierRepetition(benchmark::State& state) { runs(state, earlierRuns, kRepetitions - 1); }
void FailsInTheLastRepetition(benchmark::State& state) { runs(state, lastRuns, kRepetitions); }
void NeverFails(benchmark::State& state) { runs(state, neverRuns, 0); }
BENCHMARK(FailsInAnEarlierRepetition)->Repetitions(kRepetitions)->Iterations(1);
BENCHMARK(FailsInTheLastRepetition)->Repetitions(kRepetitions)->Iterations(1);
BENCHMARK(NeverFails)->Repetitions(kRepetitions)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const struct {
    const char* benchmark;
    bool fails;
  } cases[] = {{"FailsInAnEarlierRepetition", true}, {"FailsInTheLastRepetition", true}, {"NeverFails", false}};
  int wrong = 0;
  for (const auto& [benchmark, fails] : cases) {
    std::ostringstream said;
    std::streambuf* const out = std::cout.rdbuf(said.rdbuf());
    std::streambuf* const err = std::cerr.rdbuf(said.rdbuf());
    battlescript::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, std::string("^") + benchmark + "/");
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    if (!reporter.ranAny() || reporter.failed() != fails) {
      std::printf("The reporter takes %s for a run that %s:\n%s\n", reporter.failed() ? "a failure" : "a success",
                  fails ? "failed" : "passed", said.str().c_str());
      ++wrong;
    }
  }
  std::printf("The bench's reporter %s a failure in any repetition.\n", wrong == 0 ? "heeds" : "DOES NOT HEED");
  return wrong == 0 ? 0 : 1;
}
