#pragma once

#include "battlescript/duel/host/pvp.hpp"

namespace battlescript::duel {

// The cinematics: one for each hero skill and each transformation.

}  // namespace battlescript::duel
