#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The stages with a mechanism or a mode of their own.

}  // namespace battlescript::stage
