/*
 * Adds and finds the steps of a table, and destroys what a script has kept. Looking up an absent
 * step adds it with an empty handler, so a name may be armed before or after it is defined and
 * reaches the same step.
 */
#include "battlescript/core/script.hpp"

#include <algorithm>
#include <cassert>

namespace battlescript {

std::vector<Name> TableBase::stepNames() const {
  std::vector<Name> names;
  for (const Step* step : steps_) {
    if (step != nullptr && step->handler) names.emplace_back(step->name);
  }
  return names;
}

void TableBase::define(const EventInfo& event, detail::Handler handler) {
  assert(event.slot < kEventSlots && !events_[event.slot] && "an event has one handler in a table");
  events_[event.slot] = handler;
}

void TableBase::define(StepName stepName, detail::Handler handler) {
  Step& step = findOrAdd(stepName);
  assert(!step.handler && "a step has one handler in a table");
  step.handler = handler;
}

// Out of line, so that the look-up of the step armed last keeps to a few registers.
const TableBase::Step& TableBase::findAndRemember(StepName name) {
  Step& found = findOrAdd(name);
  // The bytes behind a passing name may change later, so only a lasting name's address can stand
  // in for comparing its text.
  if (name.lasting()) found.lastingText = name.text().data();
  lastArmed_ = &found;
  return found;
}

TableBase::Step& TableBase::add(StepName name) {
  // Staying at most half full leaves the empty place that ends a probe in `placeOf`: at 16 places,
  // the ninth step grows them to 32.
  if (2 * (stepCount_ + 1) > steps_.size()) {
    const std::size_t size = std::max<std::size_t>(16, 2 * steps_.size());
    for (Step* step : std::exchange(steps_, std::vector<Step*>(size))) {
      if (step != nullptr) placeOf(StepName(Name(step->name))) = step;
    }
  }
  Step& step = script_->keep(Step{{}, this, std::string(name.text()), name.key()});
  // Probed only now, since growing replaces the places; the steps themselves stay put.
  placeOf(name) = &step;
  ++stepCount_;
  return step;
}

ScriptBase::~ScriptBase() {
  // Newest first; an entry whose allocation threw holds null, which `delete` ignores.
  for (; !kept_.empty(); kept_.pop_back()) kept_.back().destroy(kept_.back().object);
}

TableBase* ScriptBase::find(TableName name) const {
  for (TableBase* table : tables_) {
    if (table->name() == name) return table;
  }
  return nullptr;
}

}  // namespace battlescript
