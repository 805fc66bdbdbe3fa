#pragma once

#include <cstddef>

namespace battlescript::bench {

struct HeapUse {
  std::size_t allocations = 0;
  std::size_t bytes = 0;
};

/// What this program has asked of `operator new` so far.
HeapUse heapUse();

/// Adds to the allocations that measured loops have made, and tells their sum.
void countSteadyState(std::size_t allocations);
std::size_t steadyStateAllocations();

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

}  // namespace battlescript::bench
