#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battlescript/core/name.hpp"
#include "battlescript/headless/battle/battle.hpp"

namespace battlescript::test {

/// In a batch that a stage needs, for a round: the batch may come in any round.
inline constexpr int kAnyRound = 0;

/// A batch start that a stage must hear: (round or `kAnyRound`, batch), each counted from 1, and what must have come
/// before it, in the words of the table, if its order matters.
struct BatchNeed {
  int round = kAnyRound;
  int batch = 0;
  std::string after;
};

/// The batches cell of a row: the batch starts that the stage needs, and, for a stage that fewer waves end too, since
/// the enemy that a later batch brings on then never comes, the most batches that each round may have to end so.
struct Batches {
  std::vector<BatchNeed> needs;
  std::optional<int> orNoRoundOfMoreThan;
};

/// What a stage needs of the game's data to reach its end, found by playing it on the headless battle.
struct StageNeeds {
  Name id;
  Name family;
  Batches batches;
  std::string alsoWaitsFor;    ///< in words, or empty
  std::string keepOutOfReach;  ///< in words, or empty
  double longestSeconds = 0;   ///< the longest of its three plays
  /// The least share of their endurance, of a quarter and a tenth, at which its enemies reach fewer of its steps.
  std::optional<double> cutShortAt;
};

/// The shares of endurance at which the guide tells which stages a sooner death cuts short.
inline constexpr double kAQuarter = 0.25;
inline constexpr double kATenth = 0.1;

/// A batch that started in a play, and how many of the play's milestones had come before it.
struct BatchCame {
  int round = 0;
  int batch = 0;
  std::size_t afterMilestones = 0;
};

/// Where a play of a stage went: when the stage closed, if it did, which of its handlers ran, as `table.handler`, the
/// batches that started, and its milestones: each change of state and each event that it heard, other than a batch's
/// or a round's start, the first time that it came, in words and in order.
struct Course {
  std::optional<BattleTime> closedAt;
  std::set<std::string> handlers;
  std::vector<std::string> milestones;
  std::vector<BatchCame> batches;
};

/// Whether a play heard each batch that the stage needs, and each after what it must follow.
bool heardAll(const std::vector<BatchNeed>& needs, const Course& course);

/// Changes the battle after each of its ticks, as a game whose data or rules differ would.
using Meddler = std::function<void(headless::Battle&, BattleTime now)>;

/// Answers whether a batch, as (round, batch), may start yet, given the play so far.
using BatchGate = std::function<bool(int round, int batch, const Course& soFar)>;

/// Plays a stage on the headless battle with the plan given, and with its duel if it has one, for half an hour at most.
Course follow(const stage::StageSource& stage, const headless::StagePlan& plan, headless::PlayOptions options,
              const Meddler& meddle = {}, const BatchGate& gate = {});

/// A play that breaks a row's promise: it heard what the row needs and did not close, or closed without it.
struct BrokenPromise {
  std::string timing;  ///< in words
  bool closed = false;
};

/// Plays the stage under each timing of its waves that the table's legend names, with each round that the row names
/// cut short, batch by batch, and with two rounds each cut short, on a first play and a replay, and gives each play
/// that the row does not foretell.
std::vector<BrokenPromise> brokenPromises(Name stageId, const Batches& batches);

/// The batches cell of the table, as the document writes it; none when it is not such a cell.
std::optional<Batches> batchesOfCell(std::string cell);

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
