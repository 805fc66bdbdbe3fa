#pragma once

#include <iosfwd>

#include "battlescript/duel/host/pvp.hpp"
#include "battlescript/headless/recording/trace.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript::headless {

/// Plays a script on a recording host that sends what the cues say and nothing else, until the last cue's instant is
/// over or the script closes. Bad cues throw `CueError` before the trace gets a line.
void playCues(const stage::StageSource& source, std::istream& cues, Name fileName, Trace& trace);
void playCues(const duel::DuelSource& source, std::istream& cues, Name fileName, Trace& trace);

}  // namespace battlescript::headless
