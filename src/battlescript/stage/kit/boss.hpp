#pragma once

// The core of the boss vocabulary, for a stage that wants all of it: ids, spawning, steps, casting, seals and
// wrap-ups. Each part has its own header, and so has each set piece.

#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/steps.hpp"
#include "battlescript/stage/kit/wrap_up.hpp"
