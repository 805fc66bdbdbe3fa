#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace battlescript::bench {

using Body = void (*)(benchmark::State&);

/// Runs the body with the stack moved down by a number of bytes that the call's number decides. The calls of one
/// benchmark find their frame at places spread over a page, in steps of 16 bytes.
void runMoved(benchmark::State& state, Body body, std::size_t call);

/// A benchmark whose every call, and so every repetition, runs with its frame at another place.
///
/// Where the values on a benchmark's stack lie against the runtime's tables on the heap moves its time, with nothing
/// else changed, by up to a factor of two: in one process that is one draw, the same for all its repetitions. Moved,
/// the median of the repetitions is a median over places too.
template <Body kBody>
void moved(benchmark::State& state) {
  static std::size_t calls = 0;
  runMoved(state, kBody, calls++);
}

}  // namespace battlescript::bench
