#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "battlescript/catalogue.hpp"
#include "battlescript/headless/play_options.hpp"
#include "battlescript/headless/recording/trace.hpp"

namespace battlescript::headless {

/// Plays a script on its headless host, to its close. If the play has to be given up, returns what it waited for.
[[nodiscard]] std::optional<std::string> play(const CatalogueEntry& script, PlayOptions options, Trace& trace);

/// Plays a script from cues instead. Throws `CueError` for bad ones.
void playCues(const CatalogueEntry& script, std::istream& cues, Name fileName, Trace& trace);

}  // namespace battlescript::headless
