/*
 * Turns short timetables into armed steps, at once for the clock and on host events for batches
 * and heights.
 */
#include "battlescript/stage/kit/steps.hpp"

namespace battlescript::stage {

void armSteps(Pve& pve, const TimedSteps& steps) {
  for (const auto& [seconds, step] : steps) pve.RegEventDelayCustom(seconds, step);
}

void defineBatchSteps(StageTable& fight, const BatchSteps& steps) {
  if (steps.empty()) return;
  fight.on(onRoundBatchStart, [steps](Pve& pve, int /*round*/, int batch) {
    for (const BatchStep& row : steps) {
      // Does not stop at a match, so one batch can arm several steps.
      if (row.batch == batch) pve.RegEventDelayCustom(row.seconds, row.step);
    }
  });
}

void armLines(Pve& pve, Name boss, const LineSteps& lines) {
  for (const LineStep& line : lines) pve.insertYEvent(boss, line.y);
}

void defineLineSteps(StageTable& fight, const LineSteps& lines) {
  fight.on(onEnemyYEvent, [lines](Pve& pve, Name /*enemy*/, int y) {
    for (const LineStep& line : lines) {
      // Compares exactly, so give `armLines` the same heights as this table. A height listed twice
      // arms both its steps.
      if (line.y == y) pve.RegEventDelayCustom(0, line.step);
    }
  });
}

}  // namespace battlescript::stage
