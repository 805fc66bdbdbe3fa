// The memory that a cue list takes, counted by a replacement of the global operator new. It has a test program of its
// own, so that no other test runs on this allocator.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <ostream>
#include <sstream>
#include <string>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/recording/cued_play.hpp"
#include "battlescript/headless/recording/cues.hpp"
#include "battlescript/headless/recording/trace.hpp"

namespace {

// Each block carries its size in front of it, so that an unsized delete can count it off.
constexpr std::size_t kHeader = alignof(std::max_align_t);

std::size_t live = 0;
std::size_t peak = 0;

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
void operator delete(void* pointer, std::size_t /*size*/) noexcept { release(pointer); }
void operator delete[](void* pointer, std::size_t /*size*/) noexcept { release(pointer); }
void operator delete(void* pointer, const std::nothrow_t& /*tag*/) noexcept { release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t& /*tag*/) noexcept { release(pointer); }

namespace battlescript::test {
namespace {

/// The most that was taken at once since it was made, beyond what was taken then.
class PeakWatch {
 public:
  PeakWatch() : start_(live) { peak = live; }
  [[nodiscard]] std::size_t taken() const { return peak - start_; }

 private:
  std::size_t start_;
};

// Mostly the shortest cue there is, with some of each other kind among them.
std::string mostlyEnds(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    const std::string second = std::to_string(i / 1000);
    switch (i % 50) {
      case 1: text += second + " enter State_Begin\n"; break;
      case 2: text += second + " fire LoadEnemyCompleted(\"zj\")  # and a comment\n"; break;
      case 3: text += second + " answer getEnemyPos(\"zj\") = (380, 960)\n"; break;
      case 4: text += "\n"; break;
      default: text += second + " end\n"; break;
    }
  }
  return text;
}

// Answers that the play must keep to the end, each to a call of its own.
std::string distinctAnswers(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "0 answer isEnemyAlive(\"" + std::to_string(i) + "\") = true\n";
  return text;
}

TEST(CueMemory, AListTakesAtMostFourTimesTheSizeOfItsFile) {
  for (const std::string& text : {mostlyEnds(200000), distinctAnswers(100000)}) {
    std::istringstream file(text);
    std::ostream nowhere(nullptr);
    headless::Trace trace(nowhere);
    const PeakWatch watch;
    headless::playCues(*findStage("ba0d7367"), file, "file", trace);
    EXPECT_LE(watch.taken(), 4 * text.size()) << "for " << text.size() << " bytes of cues: " << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace battlescript::test
