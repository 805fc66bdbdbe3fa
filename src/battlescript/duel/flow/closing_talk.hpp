#pragma once

#include "battlescript/duel/host/pvp.hpp"

namespace battlescript::duel {

/// Once the duel is decided, shows a talk and keeps the result back until that talk has ended.
inline void defineClosingTalk(DuelScript& script, int talk) {
  DuelTable& end = script.table(FightEnd);
  end.on(Enter, [talk](Pvp& pvp) { pvp.onPlayTalk(talk); });
  end.on(StoryEnd, [talk](Pvp& pvp, int id) {
    if (id == talk) pvp.doResult();
  });
}

}  // namespace battlescript::duel
