#include "headless/needs/stage_needs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace battlescript::test {
namespace {

std::vector<std::string> linesOf(std::istream&& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The guide's table of what each stage needs says what the stages do now. A failure names the first line that differs.
TEST(StageNeeds, TheGuidesTableIsWhatTheStagesDo) {
  const std::string path = std::string(BATTLESCRIPT_DOCS_DIR) + "/stage-needs.md";
  const std::vector<std::string> written = linesOf(std::ifstream(path));
  const std::vector<std::string> found = linesOf(std::istringstream(needsDocument(measureAllNeeds())));
  if (written == found) return;
  const auto [first, _] = std::ranges::mismatch(written, found);
  const auto line = static_cast<std::size_t>(first - written.begin());
  const auto at = [line](const std::vector<std::string>& lines) {
    return line < lines.size() ? lines[line] : "(none)";
  };
  ADD_FAILURE() << path << " is out of date at line " << line + 1 << ":\n  it says     " << at(written)
                << "\n  the stages " << at(found)
                << "\nWrite it afresh with build/test/tests/battlescript_stage_needs > docs/stage-needs.md";
}

}  // namespace
}  // namespace battlescript::test
