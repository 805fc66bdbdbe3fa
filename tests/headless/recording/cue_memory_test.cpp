// The memory that a cue list takes, counted by a replacement of the global operator new. It has a test program of its
// own, so that no other test runs on that allocator.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/recording/cued_play.hpp"
#include "battlescript/headless/recording/cues.hpp"
#include "battlescript/headless/recording/trace.hpp"
#include "support/counted_heap.hpp"

namespace battlescript::test {
namespace {

/// The most that was taken at once since it was made, beyond what was taken then.
class PeakWatch {
 public:
  PeakWatch() : start_(heapInUse()) { restartHeapPeak(); }
  [[nodiscard]] std::size_t taken() const { return heapPeak() - start_; }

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
