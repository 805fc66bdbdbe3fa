/*
 * Replaces the global operator new and delete to count heap requests, and keeps a separate sum of
 * the allocations that measured loops report.
 */
#include "heap_meter.hpp"

#include <cstdlib>
#include <new>

namespace {

battlescript::bench::HeapUse used;
std::size_t steadyState = 0;

}  // namespace

battlescript::bench::HeapUse battlescript::bench::heapUse() { return used; }

void battlescript::bench::countSteadyState(std::size_t allocations) { steadyState += allocations; }

std::size_t battlescript::bench::steadyStateAllocations() { return steadyState; }

// The default array new calls this too. Counting comes before malloc, so a failed request also
// counts.
void* operator new(std::size_t size) {
  ++used.allocations;
  used.bytes += size;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
