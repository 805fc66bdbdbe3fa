#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battlescript/core/name.hpp"
#include "battlescript/headless/battle/battle.hpp"

namespace battlescript::test {

/// In a batch that a stage needs, for a round: the batch may come in any round.
inline constexpr int kAnyRound = 0;

/// What a stage needs of the game's data to reach its end, found by playing it on the headless battle.
struct StageNeeds {
  Name id;
  Name family;
  std::vector<std::pair<int, int>> batches;  ///< (round or `kAnyRound`, batch), each counted from 1, that must start
  std::string alsoWaitsFor;                  ///< in words, or empty
  std::string keepOutOfReach;                ///< in words, or empty
  double longestSeconds = 0;                 ///< the longest of its three plays
  /// The least share of their endurance, of a quarter and a tenth, at which its enemies reach fewer of its steps.
  std::optional<double> cutShortAt;
};

/// The shares of endurance at which the guide tells which stages a sooner death cuts short.
inline constexpr double kAQuarter = 0.25;
inline constexpr double kATenth = 0.1;

/// Where a play of a stage went: when the stage closed, if it did, and which of its handlers ran, as `table.handler`.
struct Course {
  std::optional<BattleTime> closedAt;
  std::set<std::string> handlers;
};

/// Changes the battle after each of its ticks, as a game whose data or rules differ would.
using Meddler = std::function<void(headless::Battle&, BattleTime now)>;

/// Plays a stage on the headless battle with the plan given, and with its duel if it has one, for half an hour at most.
Course follow(const stage::StageSource& stage, const headless::StagePlan& plan, headless::PlayOptions options,
              const Meddler& meddle = {});

/// Plays one stage with its waves cut short, round by round, and in full.
StageNeeds measureNeeds(Name stageId);

/// Every stage of the catalogue, in its order.
std::vector<StageNeeds> measureAllNeeds();

/// The stages that reach fewer of their steps, on a first play or a replay, when every enemy that the script names
/// has that share of its endurance: the game's enemies die sooner.
std::vector<Name> stagesCutShortBy(double enduranceShare);

/// The whole of docs/stage-needs.md.
std::string needsDocument(const std::vector<StageNeeds>& stages);

}  // namespace battlescript::test
