#pragma once

namespace battlescript::headless {

/// Which of a script's plays the headless hosts give.
struct PlayOptions {
  bool replay = false;  ///< the stage has been won before
  bool lose = false;    ///< the player loses, and in a duel it is the enemy who casts
};

}  // namespace battlescript::headless
