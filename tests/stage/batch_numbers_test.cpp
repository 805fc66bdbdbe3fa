#include <limits>
#include <string>
#include <vector>

#include "support/transcript.hpp"

namespace battlescript::test {
namespace {

// A host may number its batches from 0, or send any number at all. A stage that keys steps on batches arms nothing
// for a number that none of its rows names, and no number stands for the start of the fight.

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

struct BatchKeyedStage {
  Name id;
  Name table;              ///< that the batch is sent to, if not the current one
  int keyed;               ///< a batch that arms a step
  std::vector<int> quiet;  ///< batches that arm nothing
};

// clang-format off
const BatchKeyedStage kStages[] = {
    // id        sent to            keyed  quiet
    {"d39ad982", "",                5,     {kLowest, -1, 0, 1, 2, 4, 6, kHighest}},
    {"2ccd8d8f", "",                2,     {kLowest, -1, 0, 1, 6, kHighest}},
    {"215d20bb", "",                5,     {kLowest, -1, 0, 1, 6, kHighest}},
    {"72221ba2", "",                3,     {kLowest, -1, 0, 1, 6, kHighest}},
    {"1c9d2860", "",                5,     {kLowest, -1, 0, 1, 4, 6, kHighest}},
    {"79f746be", "",                4,     {kLowest, -1, 0, 1, 6, kHighest}},
    {"4c125742", "",                1,     {kLowest, -1, 0, 6, kHighest}},
    {"b96d55a2", "",                25,    {kLowest, -1, 0, 1, 5, 24, 26, kHighest}},
    {"16e881a5", "",                5,     {kLowest, -1, 0, 1, 4, 6, kHighest}},
    {"0f715ebc", "",                2,     {kLowest, -1, 0, 1, 6, kHighest}},
    {"892bf10e", "",                3,     {kLowest, -1, 0, 1, 2, 4, 5, kHighest}},
    {"892bf10e", "State_Begin_02.", 5,     {kLowest, -1, 0, 1, 3, 4, 6, kHighest}},
    {"d2f96034", "",                5,     {kLowest, -1, 0, 1, 4, 6, kHighest}},
    {"90472432", "",                3,     {kLowest, -1, 0, 1, 6, kHighest}},
    {"9f0051de", "",                5,     {kLowest, -1, 0, 1, 4, 6, kHighest}},
};
// clang-format on

/// What the stage calls in the first minute of its fight, with one batch of round 1 started a second in, if any.
std::vector<std::string> firstMinute(const BatchKeyedStage& stage, const std::string& batch = {}) {
  std::string cues = "0 enter State_Begin\n";
  if (!batch.empty()) cues += "1 fire " + std::string(stage.table) + "onRoundBatchStart(1, " + batch + ")\n";
  return cued(stage.id, cues + "60 end\n").calls();
}

TEST(BatchKeyedStages, ArmNothingForABatchThatNoRowNames) {
  for (const BatchKeyedStage& stage : kStages) {
    SCOPED_TRACE(stage.id);
    const std::vector<std::string> withoutBatch = firstMinute(stage);
    EXPECT_NE(firstMinute(stage, std::to_string(stage.keyed)), withoutBatch);
    for (const int batch : stage.quiet) {
      SCOPED_TRACE(batch);
      EXPECT_EQ(firstMinute(stage, std::to_string(batch)), withoutBatch);
    }
  }
}

}  // namespace
}  // namespace battlescript::test
