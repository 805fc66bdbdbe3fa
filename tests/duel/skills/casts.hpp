#pragma once

#include <initializer_list>
#include <string>

#include "support/transcript.hpp"

namespace battlescript::test {

/// A cue for a frame event of the killer's animation.
inline std::string frameEvent(double time, Name event) {
  return std::to_string(time) + " fire killerSetAnimationWithEvent(\"" + std::string(event) + "\")\n";
}

/// When `castWith` sends its frame events: after the last timer of any skill.
inline constexpr double kAfterTimers = 10;

/// Casts a skill and sends it these frame events at one instant. The transcript begins with them.
inline Transcript castWith(Name id, std::initializer_list<Name> events) {
  std::string cues = "0 enter SkillStart\n";
  for (const Name event : events) cues += frameEvent(kAfterTimers, event);
  return cued(id, cues + "20 end").from(kAfterTimers);
}

}  // namespace battlescript::test
