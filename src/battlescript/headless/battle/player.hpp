#pragma once

#include "battlescript/headless/battle/controls.hpp"
#include "battlescript/headless/battle/field.hpp"
#include "battlescript/headless/battle/towers.hpp"
#include "battlescript/headless/battle/waves.hpp"

namespace battlescript::headless {

/// The stand-in player's hands. What he reads and is guided through is in `Stories`.
class Player {
 public:
  Player(BattleContext& context, Controls& controls, Field& field, Towers& towers, Waves& waves)
      : context_(context), controls_(controls), field_(field), towers_(towers), waves_(waves) {}

  /// A tick of the construction phase: he builds one tower after another. True once he has nothing left to build.
  bool build();

  /// A tick of the fight: he spends the towers' anger, and meets the last batch with skill C.
  void fight();

  [[nodiscard]] bool skillCRuns() const { return context_.now() < skillCUntil_; }
  void stopSkillC() { skillCUntil_ = context_.now(); }

  /// With automatic play, skills are cast even while he cannot touch the screen.
  bool autoFight = true;

 private:
  BattleContext& context_;
  Controls& controls_;
  Field& field_;
  Towers& towers_;
  Waves& waves_;
  BattleTime nextBuild_{};
  bool built_ = false;
  bool usedSkillC_ = false;
  BattleTime skillCUntil_{};
};

}  // namespace battlescript::headless
