/*
 * Plays a list of cues against a script on a recording host. Each playCues builds the answers, the
 * host that looks them up and the checked cue list, then hands them to one template, which starts
 * the script and moves the runtime from cue to cue. Answer cues write into the map that the host
 * reads, so they count from the next query on.
 */
#include "battlescript/headless/recording/cued_play.hpp"

#include <cassert>
#include <type_traits>
#include <utility>
#include <vector>

#include "battlescript/core/runtime.hpp"
#include "battlescript/headless/recording/cues.hpp"
#include "battlescript/headless/recording/recording_pve.hpp"
#include "battlescript/headless/recording/recording_pvp.hpp"

namespace battlescript::headless {
namespace {

template <class H>
struct CuePlayer {
  RunningScript<H> script;
  Answers& answers;

  void operator()(const EnterCue& cue) const { script.enter(Phase<H>{cue.phase}); }
  void operator()(const AnswerCue& cue) const { answers.insert_or_assign(cue.call, cue.answer); }
  void operator()(const EndCue&) const {}

  void operator()(const FireCue& cue) const {
    std::vector<Argument> arguments;
    arguments.reserve(cue.arguments.size());
    for (const Literal& literal : cue.arguments) arguments.push_back(toArgument(literal));
    [[maybe_unused]] const bool sent =
        script.tryFire(cue.table, {cue.name, cue.event.signature, cue.event.slot}, arguments);
    assert(sent && "the reader has checked the arguments");
  }
};

template <class H>
void play(const ScriptSource<H>& source, CueList cues, std::type_identity_t<H>& host, Answers& answers, Trace& trace) {
  CuePlayer<H> player{{}, answers};
  Runtime<H> runtime(host);  // goes before the handle, so that a play cut off by its last cue closes nothing
  runtime.observe(&trace);
  player.script = runtime.start(source);
  std::move(cues).play([&](const Cue& cue) {
    runtime.advanceTo(cue.time);
    // Advancing may itself close the script, so this is asked only afterwards. Returning false
    // makes the list drop the cues that are left.
    if (player.script.closed()) return false;
    std::visit(player, cue.what);
    return true;
  });
}

}  // namespace

void playCues(const stage::StageSource& source, std::istream& cues, Name fileName, Trace& trace) {
  Answers answers;
  // The recorder keeps a pointer to the answers, so they are declared before the host and outlive
  // it.
  RecordingPve pve({trace, kPveQueries, answers});
  play(source, CueList(cues, fileName, stageVocabulary()), pve, answers, trace);
}

void playCues(const duel::DuelSource& source, std::istream& cues, Name fileName, Trace& trace) {
  Answers answers;
  const auto pvp = recordingPvp({trace, kPvpQueries, answers});
  play(source, CueList(cues, fileName, duelVocabulary()), *pvp, answers, trace);
}

}  // namespace battlescript::headless
