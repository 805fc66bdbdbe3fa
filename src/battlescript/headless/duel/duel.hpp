#pragma once

#include <functional>
#include <memory>

#include "battlescript/headless/duel/casts.hpp"
#include "battlescript/headless/duel/context.hpp"
#include "battlescript/headless/duel/flow.hpp"
#include "battlescript/headless/duel/heroes.hpp"
#include "battlescript/headless/duel/scene.hpp"
#include "battlescript/headless/recording/trace.hpp"

namespace battlescript::headless {

/// A duel scene that draws nothing. Each part gives one group of the host's operations its effect, and is open for a
/// test to read. The scripts' calls reach them through a recording host.
class Duel {
  DuelContext context_;

 public:
  /// Opens the duel. Running the agenda plays it, and calls `whenOver` after its result, when every script is closed.
  /// The duel lives for as long as the agenda is run.
  Duel(Agenda& agenda, Trace& trace, DuelPlan plan, PlayOptions options, std::function<void()> whenOver = {});

  [[nodiscard]] bool closed() const { return flow.stage() == DuelFlow::Stage::Closed; }

  Heroes heroes{context_};
  DuelScene scene{context_};
  Casts casts{context_, heroes, scene};
  DuelFlow flow;

 private:
  std::unique_ptr<duel::Pvp> pvp_;
  Runtime<duel::Pvp> runtime_;
};

}  // namespace battlescript::headless
