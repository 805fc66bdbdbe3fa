#include "ratio_reporter.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

namespace battlescript::bench {
namespace {

// A ratio of two benchmarks' times, and the most that it may be, if it has a goal.
struct Ratio {
  const char* measured;
  const char* against;
  std::optional<double> atMost;
};

// The timers at the sizes that matter most, and at every size never slower than the bare heap. Events, each with a
// handler of its own as in the scripts, close to a checked array and far below a map of names, whether they are sent in
// turn or picked at run time, where the check of the event's slot and types is not worked out when the program is
// built; picked so, they cost no more than a fifth above the same dispatch without that check. With one handler for
// every event the call is always predicted, and the ratio shows the runtime's own work around it: a figure to watch,
// not a goal.
constexpr Ratio kRatios[] = {
    {"Timers/16", "TimersFloor/16", 0.8},
    {"Timers/1000", "TimersFloor/1000", 0.8},
    {"Timers/100000", "TimersFloor/100000", 0.8},
    {"Timers/4", "TimersFloor/4", 1.0},
    {"Timers/10000", "TimersFloor/10000", 1.0},
    {"DispatchOwnHandlers", "CheckedArrayOwnHandlers", 1.5},
    {"DispatchOwnHandlers", "StringMapOwnHandlers", 0.5},
    {"DispatchPickedOwnHandlers", "CheckedArrayPickedOwnHandlers", 1.5},
    {"DispatchPickedOwnHandlers", "StringMapOwnHandlers", 0.5},
    {"DispatchPickedOwnHandlers", "UncheckedDispatchPickedOwnHandlers", 1.2},
    {"DispatchSharedHandler", "CheckedArraySharedHandler", std::nullopt},
};

// The width of the longest name in a column of the ratios, so that they line up.
constexpr int columnWidth(const char* Ratio::*column) {
  std::size_t widest = 0;
  for (const Ratio& ratio : kRatios) widest = std::max(widest, std::string_view(ratio.*column).size());
  return static_cast<int>(widest);
}

// What two benchmarks must have done alike for their times to be compared.
constexpr const char* kSameWork[] = {"timers", "clock"};

// The benchmark library says what it thinks of the machine before the first result. Its warnings go on as notes.
std::string asNotes(const std::string& context) {
  std::istringstream lines(context);
  std::string out;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Library was built as DEBUG") != std::string::npos) {
      line =
          "Note: the benchmark library was built for debugging. That slows its own loop alike for every benchmark,\n"
          "      and the ratios below compare within this run.";
    } else if (line.find("CPU scaling is enabled") != std::string::npos) {
      line = "Note: the processor changes its clock speed, so times vary from run to run; the ratios do less.";
    }
    out += line + '\n';
  }
  return out;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

bool RatioReporter::ReportContext(const Context& context) {
  std::ostringstream said;
  display_->SetErrorStream(&said);
  const bool ok = display_->ReportContext(context);
  display_->SetErrorStream(&std::cerr);
  std::cerr << asNotes(said.str());
  return ok;
}

void RatioReporter::Finalize() { display_->Finalize(); }

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  display_->ReportRuns(runs);
  for (const Run& run : runs) {
    ranAny_ = true;
    failed_ = failed_ || run.error_occurred;
    if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
    const std::string& arguments = run.run_name.args;
    Results& results = results_[run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments)];
    results.times.push_back(run.GetAdjustedCPUTime());
    for (const char* counter : kSameWork) {
      if (const auto found = run.counters.find(counter); found != run.counters.end()) {
        results.work[counter] = found->second.value;
      }
    }
  }
}

bool RatioReporter::printRatios() const {
  bool sameWork = true;
  std::printf("Each time is the median of %zu interleaved repetitions, each with its stack at another place.\n",
              repetitions());
  for (const auto& [measured, against, atMost] : kRatios) {
    if (!results_.contains(measured) || !results_.contains(against)) continue;
    const Results& a = results_.at(measured);
    const Results& b = results_.at(against);
    const double ratio = median(a.times) / median(b.times);
    std::printf("%-*s / %-*s = %.2f", columnWidth(&Ratio::measured), measured, columnWidth(&Ratio::against), against,
                ratio);
    if (atMost) {
      std::printf(" (goal: at most %.1f)%s\n", *atMost, ratio > *atMost ? "  MISSED" : "");
    } else {
      std::printf(" (no goal)\n");
    }
    if (a.work.empty()) continue;
    if (a.work == b.work) {
      std::printf("    both fired %.0f timers, to the clock at %.6f s\n", a.work.at("timers"), a.work.at("clock"));
    } else {
      std::printf("    NOT THE SAME WORK: %.0f timers to %.6f s, against %.0f to %.6f s\n", a.work.at("timers"),
                  a.work.at("clock"), b.work.at("timers"), b.work.at("clock"));
      sameWork = false;
    }
  }
  return sameWork;
}

std::size_t RatioReporter::repetitions() const {
  std::size_t fewest = 0;
  for (const auto& [name, results] : results_) {
    if (fewest == 0 || results.times.size() < fewest) fewest = results.times.size();
  }
  return fewest;
}

}  // namespace battlescript::bench
