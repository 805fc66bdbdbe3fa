#include "battlescript/headless/play.hpp"

#include "battlescript/headless/agenda.hpp"
#include "battlescript/headless/battle/battle.hpp"
#include "battlescript/headless/recording/cued_play.hpp"

namespace battlescript::headless {
namespace {

// Nearly three times the longest show.
constexpr BattleTime kPatience = fromSeconds(1800);

std::optional<std::string> playStage(const stage::StageSource& source, PlayOptions options, Trace& trace) {
  Agenda agenda;
  Battle battle(agenda, trace, source, planOf(source.id()), options,
                [&agenda](const std::function<void()>& whenOver) { agenda.after(1, whenOver); });
  if (agenda.runUntil(kPatience, [&battle] { return battle.closed(); })) return std::nullopt;
  return battle.fight.waitingFor();
}

}  // namespace

std::optional<std::string> play(const CatalogueEntry& script, PlayOptions options, Trace& trace) {
  if (script.kind == ScriptKind::Stage) return playStage(*findStage(script.id), options, trace);
  return "a headless duel";
}

void playCues(const CatalogueEntry& script, std::istream& cues, Name fileName, Trace& trace) {
  if (script.kind == ScriptKind::Stage) {
    playCues(*findStage(script.id), cues, fileName, trace);
  } else {
    playCues(*findDuelScript(script.id), cues, fileName, trace);
  }
}

}  // namespace battlescript::headless
