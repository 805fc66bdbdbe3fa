#include "headless/needs/stage_needs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battlescript/catalogue.hpp"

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

// The stage and batches cells of each row of the guide's table.
std::vector<std::pair<std::string, std::string>> batchCellsOf(const std::vector<std::string>& page) {
  std::vector<std::pair<std::string, std::string>> rows;
  bool inTable = false;
  for (const std::string& line : page) {
    if (line.starts_with("| stage | family | batches |")) inTable = true;
    if (!inTable || line.starts_with("| stage") || line.starts_with("|---")) continue;
    if (!line.starts_with("| ")) break;
    std::vector<std::string> cells;
    std::istringstream row(line.substr(2));
    for (std::string cell; std::getline(row, cell, '|');)
      cells.push_back(cell.substr(0, cell.find_last_not_of(' ') + 1));
    if (cells.size() >= 3) rows.emplace_back(cells[0], cells[2].substr(cells[2].find_first_not_of(' ')));
  }
  return rows;
}

// A row's batches hold whatever the game's timing and counts: a play that hears them, in the order given, reaches the
// stage's end, and one that does not never does, unless no round of it is longer than the row allows, under each
// timing that the legend names, with each round that the row names cut short, and with two rounds cut short. A
// failure names the row and the play.
TEST(StageNeeds, EachRowHoldsUnderEveryTimingTried) {
  const auto rows = batchCellsOf(linesOf(std::ifstream(std::string(BATTLESCRIPT_DOCS_DIR) + "/stage-needs.md")));
  std::size_t stages = 0;
  for (const CatalogueEntry& entry : allScripts()) stages += entry.kind == ScriptKind::Stage ? 1 : 0;
  ASSERT_EQ(rows.size(), stages);
  for (const auto& [stage, cell] : rows) {
    const std::optional<Batches> batches = batchesOfCell(cell);
    if (!batches) {
      ADD_FAILURE() << stage << ": the batches \"" << cell << "\" cannot be read";
      continue;
    }
    const std::vector<BrokenPromise> broken = brokenPromises(stage, *batches);
    if (broken.empty()) continue;
    std::ostringstream plays;
    for (const BrokenPromise& play : broken) {
      plays << "\n  with " << play.timing << ", "
            << (play.closed ? "it closed, though the row says that it cannot"
                            : "it never closed, though the row says that it can");
    }
    ADD_FAILURE() << "the row of " << stage << ", batches " << cell << ", does not hold:" << plays.str();
  }
}

std::set<std::string> familiesOf(const std::vector<Name>& stages) {
  std::set<std::string> families;
  for (const Name stage : stages) families.emplace(findScript(stage)->family);
  return families;
}

// The guide's table of what a sooner death cuts short: the families of its rows, those that lose steps only at a tenth
// of their endurance apart, and the counts that it gives.
struct DeathTable {
  std::set<std::string> atAQuarter;
  std::set<std::string> onlyAtATenth;
  std::string counts;
};

DeathTable deathTableOf(const std::vector<std::string>& guide) {
  DeathTable table;
  bool inTable = false;
  for (const std::string& line : guide) {
    if (line.starts_with("| Family | What a boss who falls at a quarter misses")) inTable = true;
    if (!inTable || line.starts_with("| Family") || line.starts_with("|---")) continue;
    if (!line.starts_with("| ")) break;
    const std::string families =
        std::regex_replace(line.substr(2, line.find(" | ") - 2), std::regex(R"( \([^)]*\))"), "");
    const bool onlyAtATenth = line.find("| sooner only") != std::string::npos;
    std::istringstream names(families);
    for (std::string family; std::getline(names >> std::ws, family, ',');) {
      (onlyAtATenth ? table.onlyAtATenth : table.atAQuarter).insert(family);
    }
  }
  std::string text;
  for (const std::string& line : guide) text += line + ' ';
  std::smatch counts;
  if (std::regex_search(text, counts,
                        std::regex(R"(a quarter of each enemy's endurance (\d+) stages[^.]*tenth (\d+))"))) {
    table.counts = counts[1].str() + " and " + counts[2].str();
  }
  return table;
}

// How long the game's enemies live is the game's: the guide says which timetables a sooner death cuts short.
TEST(StageNeeds, TheGuideSaysWhoseTimetableASoonerDeathCutsShort) {
  const std::vector<Name> atAQuarter = stagesCutShortBy(kAQuarter);
  const std::vector<Name> atATenth = stagesCutShortBy(kATenth);
  std::set<std::string> onlyAtATenth = familiesOf(atATenth);
  for (const std::string& family : familiesOf(atAQuarter)) onlyAtATenth.erase(family);

  const DeathTable guide = deathTableOf(linesOf(std::ifstream(std::string(BATTLESCRIPT_DOCS_DIR) + "/integration.md")));
  EXPECT_EQ(guide.atAQuarter, familiesOf(atAQuarter));
  EXPECT_EQ(guide.onlyAtATenth, onlyAtATenth);
  EXPECT_EQ(guide.counts, std::to_string(atAQuarter.size()) + " and " + std::to_string(atATenth.size()));
}

}  // namespace
}  // namespace battlescript::test
