/*
 * Routes the global new and delete operators through one pair of functions, which keep a running
 * count of the bytes asked for and its highest value. Allocation writes the size that release
 * later reads back, so the two must agree on the layout of a block.
 */
#include "support/counted_heap.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Each block carries its size in front of it, so that an unsized delete can count it off.
constexpr std::size_t kHeader = alignof(std::max_align_t);

std::size_t live = 0;
std::size_t peak = 0;

// With a header of 16 bytes, a request for 100 takes 116 from malloc, counts 100, and returns the
// address 16 bytes into the block. A header as long as the strictest ordinary alignment keeps that
// address aligned.
void* allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  live += size;
  if (live > peak) peak = live;
  return static_cast<char*>(block) + kHeader;
}

void release(void* pointer) noexcept {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - kHeader;
  live -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* pointer) noexcept { release(pointer); }
void operator delete[](void* pointer) noexcept { release(pointer); }
// The size passed in is not needed, since the block carries its own.
void operator delete(void* pointer, std::size_t /*size*/) noexcept { release(pointer); }
void operator delete[](void* pointer, std::size_t /*size*/) noexcept { release(pointer); }
void operator delete(void* pointer, const std::nothrow_t& /*tag*/) noexcept { release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t& /*tag*/) noexcept { release(pointer); }

std::size_t battlescript::test::heapInUse() { return live; }
std::size_t battlescript::test::heapPeak() { return peak; }
// Starts from what is held now rather than from zero, so the peak is never below the live count.
void battlescript::test::restartHeapPeak() { peak = live; }
