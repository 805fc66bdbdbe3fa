/*
 * Ties the parts of a duel to one context and one recording host, then starts the flow.
 */
#include "battlescript/headless/duel/duel.hpp"

#include <utility>

#include "battlescript/headless/recording/recording_pvp.hpp"

namespace battlescript::headless {

Duel::Duel(Agenda& agenda, Trace& trace, DuelPlan plan, PlayOptions options, std::function<void()> whenOver)
    : context_{agenda, std::move(plan), options},
      flow(context_, heroes, scene, casts, std::move(whenOver)),
      pvp_(recordingPvp({trace, flow, heroes, scene, casts})),
      runtime_(*pvp_) {
  runtime_.observe(&trace);
  agenda.drive(runtime_);
  // `flow.start()` starts its scripts through this pointer, so it has to be set first.
  context_.runtime = &runtime_;
  flow.start();
}

}  // namespace battlescript::headless
