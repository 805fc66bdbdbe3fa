#pragma once

#include <battlescript/core/point.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game {

/// In a batch start, for its round: the batch may come in any round.
inline constexpr int kAnyRound = 0;

/// A batch start that a stage must hear before it can end: round and batch, both from 1, or a batch of any round, and
/// what must have come before it, in the table's words, when its order matters: "the change to `State_Begin_02`", or
/// an event heard in a table, "`EnemyReborn` in `State_Begin_01`".
struct BatchStart {
  int round = kAnyRound;
  int batch = 0;
  std::string after;

  bool operator==(const BatchStart&) const = default;
};

/// An enemy that the game must neither strike nor move: always, or while it stands where the script parks it.
struct KeptOutOfReach {
  std::string enemy;
  std::optional<battlescript::Point> parkedAt;
};

/// A row of the guide's table of what each stage needs of the game's data. The other events that it waits for are
/// told in words, for the game's engineers.
struct StageNeeds {
  std::string stage;
  std::string family;
  std::vector<BatchStart> batches;
  /// Waves in which no round has more batches than this end the stage too, for what a later batch brings never comes.
  std::optional<int> orNoRoundOfMoreThan;
  std::vector<KeptOutOfReach> keepOutOfReach;
  double longestSeconds = 0;
};

/// Reads the table from the guide's page, in the order of its rows. On a malformed page it says why, and gives none.
std::optional<std::vector<StageNeeds>> readStageNeeds(const std::string& path, std::string& whyNot);

}  // namespace game
