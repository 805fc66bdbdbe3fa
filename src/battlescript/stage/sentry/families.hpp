#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The stages whose own work is their sentries.

}  // namespace battlescript::stage
