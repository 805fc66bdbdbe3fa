#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The scripted boss stages.

}  // namespace battlescript::stage
