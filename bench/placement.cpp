#include "placement.hpp"

#include <cstddef>

namespace battlescript::bench {

void runMoved(benchmark::State& state, Body body, std::size_t call) {
  // 157 has no factor in common with 256, the places of 16 bytes in a page: calls that follow each other land far
  // apart, and every place comes in its turn.
  constexpr std::size_t kPage = 4096;
  constexpr std::size_t kStep = std::size_t{16} * 157;
  void* gap = __builtin_alloca(call * kStep % kPage + 16);
  benchmark::DoNotOptimize(gap);
  body(state);
  benchmark::DoNotOptimize(gap);  // the gap stays until the body has returned: no tail call undoes it
}

}  // namespace battlescript::bench
