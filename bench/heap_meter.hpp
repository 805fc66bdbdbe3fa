#pragma once

#include <cstddef>

namespace battlescript::bench {

struct HeapUse {
  std::size_t allocations = 0;
  std::size_t bytes = 0;
};

/// What this program has asked of `operator new` so far.
HeapUse heapUse();

}  // namespace battlescript::bench
