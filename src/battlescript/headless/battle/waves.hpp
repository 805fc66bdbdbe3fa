#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "battlescript/headless/battle/field.hpp"
#include "battlescript/headless/battle/sentries.hpp"

namespace battlescript::headless {

/// What the stage itself sends: rounds of batches of soldiers, barricades one after another, and reinforcements.
class Waves {
 public:
  Waves(BattleContext& context, Field& field, Sentries& sentries)
      : context_(context), field_(field), sentries_(sentries) {}

  /// Whether the last batch of the last round is out, and the last barricade down.
  [[nodiscard]] bool over() const;
  [[nodiscard]] bool lastBatchIsOut() const {
    return round_ == context_.plan.rounds && batch_ == context_.plan.batchesIn(round_);
  }

  void tick();

  std::deque<int> reinforcements;  ///< one arrives with each batch
  /// While this answers no for the next batch, as (round, batch), that batch waits, and the round's later ones behind
  /// it: a game whose waves come later than the plan's interval. Unset, each batch comes on time.
  std::function<bool(int round, int batch)> batchMayStart;
  std::optional<Point> barricadeBar;  ///< the two numbers of the bar on show

 private:
  void tickRounds();
  void tickBarricades();
  void startBatch();

  BattleContext& context_;
  Field& field_;
  Sentries& sentries_;
  BattleTime clock_{};  // stands still while the battle is frozen
  int round_ = 0;
  int batch_ = 0;
  bool roundLoaded_ = true;
  BattleTime nextStep_{};
  int barricadesDown_ = 0;
  bool barricadeStands_ = false;
  BattleTime nextBarricade_ = fromSeconds(kBarricadeGap);
};

}  // namespace battlescript::headless
