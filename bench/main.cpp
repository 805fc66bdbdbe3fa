#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "heap_meter.hpp"
#include "ratio_reporter.hpp"
#include "start_cost.hpp"

// A time is only reported, since it depends on the machine. An allocation, unequal work or a benchmark stopped by an
// error is a failure.
// Unless the command line says otherwise, five repetitions, interleaved.
int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleaved = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, {repetitions.data(), interleaved.data()});
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
  battlescript::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (!reporter.ranAny()) return 0;
  std::puts("");
  const bool sameWork = reporter.printRatios();
  const std::size_t allocations = battlescript::bench::steadyStateAllocations();
  std::printf("Heap allocations for events and timers in the steady state: %zu\n", allocations);
  battlescript::bench::printStartCost();
  return allocations == 0 && sameWork && !reporter.failed() ? 0 : 1;
}
