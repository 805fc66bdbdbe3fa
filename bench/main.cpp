#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "start_cost.hpp"

namespace {

struct Goal {
  const char* measured;
  const char* against;
  double atMost;
};

constexpr Goal kGoals[] = {
    {"Timers/16", "TimersFloor/16", 1.5},
    {"Timers/1000", "TimersFloor/1000", 1.5},
    {"Timers/100000", "TimersFloor/100000", 1.5},
    {"Dispatch", "DispatchMap", 0.5},
};

// Passes the results on, and keeps each benchmark's best time: whatever else the machine does only adds to it.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
  void Finalize() override { display_->Finalize(); }

  void ReportRuns(const std::vector<Run>& runs) override {
    display_->ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      double& best = best_.try_emplace(run.benchmark_name(), run.GetAdjustedCPUTime()).first->second;
      best = std::min(best, run.GetAdjustedCPUTime());
      if (const auto counted = run.counters.find("allocations"); counted != run.counters.end())
        allocations += counted->second;
    }
  }

  void printRatios() const {
    for (const auto& [measured, against, atMost] : kGoals) {
      if (!best_.contains(measured) || !best_.contains(against)) continue;
      const double ratio = best_.at(measured) / best_.at(against);
      std::printf("%-13s / %-18s = %.2f (goal: at most %.1f)%s\n", measured, against, ratio, atMost,
                  ratio > atMost ? "  MISSED" : "");
    }
    std::printf("Heap allocations for events and timers in the steady state: %.0f\n", allocations);
  }

  double allocations = 0;

 private:
  BenchmarkReporter* display_ = benchmark::CreateDefaultDisplayReporter();
  std::map<std::string, double> best_;
};

}  // namespace

// A time is only reported, since it depends on the machine. An allocation is a failure.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::puts("");
  reporter.printRatios();
  battlescript::bench::printStartCost();
  return reporter.allocations == 0 ? 0 : 1;
}
