#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battlescript/core/name.hpp"

namespace battlescript::test {

/// What a stage needs of the game's data to reach its end, found by playing it on the headless battle.
struct StageNeeds {
  Name id;
  Name family;
  std::vector<std::pair<int, int>> batches;  ///< (round, batch), each counted from 1, that must start
  Name alsoWaitsFor;                         ///< in words, or empty
  Name keepOutOfReach;                       ///< in words, or empty
  double longestSeconds = 0;                 ///< the longest of its three plays
};

/// Plays one stage with its waves cut short, round by round, and in full.
StageNeeds measureNeeds(Name stageId);

/// Every stage of the catalogue, in its order.
std::vector<StageNeeds> measureAllNeeds();

/// The whole of docs/stage-needs.md.
std::string needsDocument(const std::vector<StageNeeds>& stages);

}  // namespace battlescript::test
