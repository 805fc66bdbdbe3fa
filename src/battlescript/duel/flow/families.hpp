#pragma once

#include "battlescript/duel/host/pvp.hpp"

namespace battlescript::duel {

// The scripts that frame a duel.

}  // namespace battlescript::duel
