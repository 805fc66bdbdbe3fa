#include "headless/needs/stage_needs.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace battlescript::test {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The guide's table of what each stage needs says what the stages do now.
TEST(StageNeeds, TheGuidesTableIsWhatTheStagesDo) {
  const std::string path = std::string(BATTLESCRIPT_DOCS_DIR) + "/stage-needs.md";
  EXPECT_EQ(readFile(path), needsDocument(measureAllNeeds()))
      << path
      << " is out of date. Write it afresh with build/test/tests/battlescript_stage_needs > docs/stage-needs.md";
}

}  // namespace
}  // namespace battlescript::test
