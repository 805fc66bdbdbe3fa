/*
 * Turns a table in a text page into typed rows, or into one message that says where the reading
 * stopped. The reader finds the header line, cuts each row below it into cells, and hands single
 * cells to small parsers that eat their text from the front. Each parser answers with nullopt when
 * a cell breaks its form, and the first such answer ends the whole read, so no partial list comes
 * back. Cells are views into the line just read, so what a row keeps is copied out before the next
 * line is read.
 */
#include "stage_needs.hpp"

#include <charconv>
#include <cstddef>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace game {
namespace {

// Compared with whole lines, character by character: a page whose header differs by one space
// counts as having no table. The order of the columns here fixes the cell indices used below.
constexpr std::string_view kHeader =
    "| stage | family | batches | also waits for | keep out of reach | longest | cut short by a sooner death |";
constexpr std::string_view kSeparator = "|---|---|---|---|---|---|---|";
constexpr std::string_view kNone = "—";
constexpr std::size_t kColumns = 7;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells between the outer bars.
std::optional<std::vector<std::string_view>> cellsOf(std::string_view line) {
  // The size check keeps a lone "|" from passing as both the opening and the closing bar.
  if (line.size() < 2 || line.front() != '|' || line.back() != '|') return std::nullopt;
  std::vector<std::string_view> cells;
  line = line.substr(1, line.size() - 2);
  for (std::size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|')) {
    cells.push_back(trimmed(line.substr(0, bar)));
    line.remove_prefix(bar + 1);
  }
  // The text after the last inner bar is a cell too, so seven cells need six inner bars. An empty
  // cell still counts.
  cells.push_back(trimmed(line));
  if (cells.size() != kColumns) return std::nullopt;
  return cells;
}

// Takes a number off the front of the text. On failure, overflow included, both text and number
// stay as they were, and leading spaces are not skipped.
template <class Number>
bool takeNumber(std::string_view& text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{}) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

bool takeWord(std::string_view& text, std::string_view word) {
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

// The end of a batches cell that says that short rounds end the stage as well: ", or no round of more than 2
// batches". Takes it off the cell, and gives the count.
std::optional<int> fewWavesOf(std::string_view& cell) {
  constexpr std::string_view kFewWaves = ", or no round of more than ";
  const std::size_t at = cell.rfind(kFewWaves);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = cell.substr(at + kFewWaves.size());
  int most = 0;
  // The cell is cut only once the whole ending has matched, so an ending in another form stays in
  // it for the batches parser to meet.
  if (!takeNumber(rest, most) || !(rest == " batch" || rest == " batches")) return std::nullopt;
  cell = cell.substr(0, at);
  return most;
}

// "(1, 5); (2, 5)" or "(any, 5) after the change to `State_Begin_02`", or the dash when no batch matters.
std::optional<std::vector<BatchStart>> batchesOf(std::string_view cell) {
  std::vector<BatchStart> batches;
  if (cell == kNone) return batches;
  while (!cell.empty()) {
    BatchStart start;
    if (!batches.empty() && !takeWord(cell, "; ")) return std::nullopt;
    // "any" leaves the round at kAnyRound, which is 0, so a written round must be at least 1 to
    // stay distinct from it.
    if (!takeWord(cell, "(") || !(takeWord(cell, "any") || (takeNumber(cell, start.round) && start.round >= 1)) ||
        !takeWord(cell, ", ") || !takeNumber(cell, start.batch) || !takeWord(cell, ")") || start.batch < 1) {
      return std::nullopt;
    }
    if (takeWord(cell, " after ")) {
      // The words run to the next "; " or to the end of the cell, so they cannot contain "; "
      // themselves.
      start.after = std::string(cell.substr(0, cell.find("; ")));
      cell.remove_prefix(start.after.size());
      if (start.after.empty()) return std::nullopt;
    }
    batches.push_back(std::move(start));
  }
  // An empty cell is malformed here: a stage without batches must say so with the dash.
  if (batches.empty()) return std::nullopt;
  return batches;
}

// "`boss1`, parked at (320, 5000); `boss2`": a name between backquotes for each enemy, and where it is parked if it is
// kept out of reach only there.
std::optional<std::vector<KeptOutOfReach>> keptOutOf(std::string_view cell) {
  std::vector<KeptOutOfReach> enemies;
  if (cell == kNone) return enemies;
  while (!cell.empty()) {
    const std::size_t end = cell.find("; ");
    std::string_view entry = cell.substr(0, end);
    cell = end == std::string_view::npos ? std::string_view() : cell.substr(end + 2);
    // The search starts past the opening backquote. For "`boss1`" it finds 6, and the name is the
    // 5 characters from index 1; a result of 1 would mean an empty name.
    const std::size_t close = entry.find('`', 1);
    if (!entry.starts_with('`') || close == std::string_view::npos || close == 1) return std::nullopt;
    KeptOutOfReach& enemy =
        enemies.emplace_back(KeptOutOfReach{.enemy = std::string(entry.substr(1, close - 1)), .parkedAt = {}});
    entry.remove_prefix(close + 1);
    // The words between the name and the bracket are not checked. Without a bracket parkedAt stays
    // empty, which means always out of reach.
    if (const std::size_t open = entry.find('('); open != std::string_view::npos) {
      entry.remove_prefix(open);
      battlescript::Point point;
      if (!takeWord(entry, "(") || !takeNumber(entry, point.x) || !takeWord(entry, ", ") ||
          !takeNumber(entry, point.y) || !takeWord(entry, ")")) {
        return std::nullopt;
      }
      enemy.parkedAt = point;
    }
  }
  return enemies;
}

// "697.6 s".
std::optional<double> secondsOf(std::string_view cell) {
  double seconds = 0;
  if (!takeNumber(cell, seconds) || cell != " s" || seconds < 0) return std::nullopt;
  return seconds;
}

}  // namespace

std::optional<std::vector<StageNeeds>> readStageNeeds(const std::string& path, std::string& whyNot) {
  std::ifstream page(path);
  if (!page) {
    whyNot = path + ": cannot be read";
    return std::nullopt;
  }
  std::string line;
  int number = 0;
  const auto next = [&] {
    if (!std::getline(page, line)) return false;
    ++number;
    return true;
  };
  const auto fail = [&](std::string_view what) {
    whyNot = path + ":" + std::to_string(number) + ": " + std::string(what);
    return std::nullopt;
  };
  bool found = false;
  while (!found && next()) found = line == kHeader;
  if (!found) {
    whyNot = path + ": has no table of stages";
    return std::nullopt;
  }
  if (!next() || line != kSeparator) return fail("the table's header stands without its separator");

  std::vector<StageNeeds> rows;
  // The first line that does not start with a bar, or the end of the page, ends the table. A table
  // without rows gives an empty list, not a failure.
  while (next() && line.starts_with('|')) {
    const std::optional<std::vector<std::string_view>> cells = cellsOf(line);
    if (!cells) return fail("a row has not seven cells");
    std::string_view batchesCell = (*cells)[2];
    // Must come before the batches are parsed: an "after" text at the end of the cell would
    // otherwise swallow this ending.
    const std::optional<int> fewWaves = fewWavesOf(batchesCell);
    std::optional<std::vector<BatchStart>> batches = batchesOf(batchesCell);
    if (!batches) return fail("the batches are not pairs such as (1, 5), each with what it comes after, nor a dash");
    std::optional<std::vector<KeptOutOfReach>> keptOut = keptOutOf((*cells)[4]);
    if (!keptOut)
      return fail("an enemy to keep out of reach is not named between backquotes, or its place is not a point");
    const std::optional<double> longest = secondsOf((*cells)[5]);
    if (!longest) return fail("the longest play is not in seconds, such as 697.6 s");
    // The fourth and seventh cells are in words and are only counted, never read.
    rows.push_back({.stage = std::string((*cells)[0]),
                    .family = std::string((*cells)[1]),
                    .batches = std::move(*batches),
                    .orNoRoundOfMoreThan = fewWaves,
                    .keepOutOfReach = std::move(*keptOut),
                    .longestSeconds = *longest});
  }
  return rows;
}

}  // namespace game
