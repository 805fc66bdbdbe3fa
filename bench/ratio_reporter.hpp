#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace battlescript::bench {

// Passes the results on to the display, and keeps each repetition's time and the work that it did.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void Finalize() override;
  void ReportRuns(const std::vector<Run>& runs) override;

  /// Whether any benchmark ran: listing them runs none.
  [[nodiscard]] bool ranAny() const { return ranAny_; }

  /// Whether a benchmark stopped with an error in any of its repetitions, such as a check of its work that failed.
  [[nodiscard]] bool failed() const { return failed_; }

  /// Prints each ratio of two benchmarks that ran. False if two that are compared did not do the same work.
  [[nodiscard]] bool printRatios() const;

 private:
  struct Results {
    std::vector<double> times;
    std::map<std::string, double> work;
  };

  [[nodiscard]] std::size_t repetitions() const;

  BenchmarkReporter* display_ = benchmark::CreateDefaultDisplayReporter();  // the library keeps it, one for all
  std::map<std::string, Results> results_;
  bool ranAny_ = false;
  bool failed_ = false;
};

}  // namespace battlescript::bench
