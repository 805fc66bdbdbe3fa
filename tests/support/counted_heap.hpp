#pragma once

#include <cstddef>

// A replacement of the global operator new that counts the bytes that the program holds. A test program that links it
// runs all of its tests on it, and so holds only the tests that count.

namespace battlescript::test {

/// The bytes that the program holds now.
std::size_t heapInUse();

/// The most that it has held at once since the last restart, or since it began.
std::size_t heapPeak();
void restartHeapPeak();

}  // namespace battlescript::test
