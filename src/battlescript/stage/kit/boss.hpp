#pragma once

// The whole vocabulary of boss stages, for a stage that wants all of it. Each part has its own header.

#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/steps.hpp"
#include "battlescript/stage/kit/wrap_up.hpp"
