#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// What a stage does about its boss's death.

/// What a stage does about its boss's death.
enum class WrapUp {
  ClearField,          ///< kills every enemy and shakes the screen
  ClearLater,          ///< "winwin" kills every enemy 1.8 s later
  ShakeAndClearLater,  ///< shakes the screen, and "win" kills every enemy 1.8 s later
  ShakeOnly,
  Nothing,  ///< the death is armed, and nothing answers it
  Unarmed,
};

/// Arms the boss's death, unless the stage leaves it unarmed.
void armWrapUp(Pve& pve, Name boss, WrapUp wrapUp);

/// Defines the answer to `EnemyDie`, if the stage has one.
void defineWrapUp(StageTable& fight, WrapUp wrapUp);

}  // namespace battlescript::stage
