#pragma once

#include "battlescript/core/short_list.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// Timetables: steps that ask whether the boss lives, and steps armed by the clock, by a batch or at a height.

/// Defines a step that first asks whether the boss lives. If he is dead it does nothing, which ends its chain.
template <HandlerFor<Pve> Fn>
void whileAlive(StageTable& table, Name boss, StepName stepName, Fn step) {
  table.on(stepName, [boss, step](Pve& pve) {
    if (pve.isEnemyAlive(boss)) step(pve);
  });
}

/// A step that comes `seconds` after it is armed.
struct TimedStep {
  double seconds = 0;
  StepName step{Name{}};
};

using TimedSteps = ShortList<TimedStep>;

/// Arms these steps, in this order.
void armSteps(Pve& pve, const TimedSteps& steps);

/// A step that comes `seconds` after the start of a batch.
struct BatchStep {
  int batch = 0;
  double seconds = 0;
  StepName step{Name{}};
};

using BatchSteps = ShortList<BatchStep>;

/// Defines `onRoundBatchStart`, if there are any steps, to arm those of each batch in their order. The round is meant
/// to be ignored: a later round arms them again.
void defineBatchSteps(StageTable& fight, const BatchSteps& steps);

/// A step that comes as soon as a walking boss reaches the height `y`.
struct LineStep {
  int y = 0;
  StepName step{Name{}};
};

using LineSteps = ShortList<LineStep>;

/// Registers these heights as the boss's Y lines, in this order.
void armLines(Pve& pve, Name boss, const LineSteps& lines);

/// Defines `onEnemyYEvent` to arm the step of that height, whichever enemy has reached it.
void defineLineSteps(StageTable& fight, const LineSteps& lines);

}  // namespace battlescript::stage
