/*
 * Plays a catalogue entry as a stage or as a duel, on an agenda of its own, until it closes or the
 * time limit is reached. A stage can open duels along the way, which run on the same agenda and
 * trace as its battle.
 */
#include "battlescript/headless/play.hpp"

#include <functional>
#include <list>
#include <utility>

#include "battlescript/headless/agenda.hpp"
#include "battlescript/headless/battle/battle.hpp"
#include "battlescript/headless/duel/duel.hpp"
#include "battlescript/headless/recording/cued_play.hpp"

namespace battlescript::headless {
namespace {

// Nearly three times the longest show.
constexpr BattleTime kPatience = fromSeconds(1800);

std::optional<std::string> playStage(const stage::StageSource& source, PlayOptions options, Trace& trace) {
  // Declared first and so destroyed last, as the battle and the duels refer to it.
  Agenda agenda;
  // A list never moves its elements, which matters because the parts of a duel hold references to
  // each other.
  std::list<Duel> duels;
  Battle battle(agenda, trace, source, planOf(source.id()), options, [&](std::function<void()> whenOver) {
    duels.emplace_back(agenda, trace, prologueDuelPlan(), options, std::move(whenOver));
  });
  if (agenda.runUntil(kPatience, [&battle] { return battle.closed(); })) return std::nullopt;
  // An open duel is named before the battle, as the more exact reason.
  if (!duels.empty() && !duels.back().closed()) return duels.back().flow.waitingFor() + " in its duel";
  return battle.fight.waitingFor();
}

std::optional<std::string> playDuel(const CatalogueEntry& script, PlayOptions options, Trace& trace) {
  Agenda agenda;
  Duel duel(agenda, trace, duelPlanOf(script), options);
  if (agenda.runUntil(kPatience, [&duel] { return duel.closed(); })) return std::nullopt;
  return duel.flow.waitingFor();
}

}  // namespace

std::optional<std::string> play(const CatalogueEntry& script, PlayOptions options, Trace& trace) {
  if (script.kind == ScriptKind::Stage) return playStage(*findStage(script.id), options, trace);
  return playDuel(script, options, trace);
}

void playCues(const CatalogueEntry& script, std::istream& cues, Name fileName, Trace& trace) {
  if (script.kind == ScriptKind::Stage) {
    playCues(*findStage(script.id), cues, fileName, trace);
  } else {
    playCues(*findDuelScript(script.id), cues, fileName, trace);
  }
}

}  // namespace battlescript::headless
