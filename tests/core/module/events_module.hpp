#pragma once

// What a game's shared library with the script library linked into it offers the program that loads it: a script of
// its own, its own constants of the stage host's events, and ways to send events from inside it.

#include "battlescript/core/runtime.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript::module {

struct Offer {
  void (*define)(stage::StageScript& script);

  // The library's own constants of the host's events, and a copy of one that it made.
  const Event<stage::Pve, int>* storyEnd;
  const stage::LoadCallback* numberedLoadCallback;
  Event<stage::Pve, Name> (*copyOfEnemyDie)();

  // Sends from inside the library its own constants, and the events that the program hands over.
  void (*sendOwn)(const RunningScript<stage::Pve>& script);
  void (*send)(const RunningScript<stage::Pve>& script, const Event<stage::Pve, int>& number,
               const Event<stage::Pve, Name>& text);
};

}  // namespace battlescript::module

// The one name that the library exports, found by the program at run time.
extern "C" const battlescript::module::Offer* battlescriptEventsModule();
