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

}  // namespace battlescript::bench
