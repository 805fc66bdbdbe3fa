#pragma once

#include <algorithm>
#include <vector>

#include "battlescript/duel/host/pvp.hpp"
#include "battlescript/headless/animator.hpp"
#include "battlescript/headless/data/duel_data.hpp"
#include "battlescript/headless/duel/swell.hpp"
#include "battlescript/headless/motion.hpp"

namespace battlescript::headless {

/// A hero on the duel's field.
struct Duelist {
  int id = 0;
  int number = 0;
  bool mine = true;
  duel::Lane lane = duel::PVP_HERO_PLACE_MID;

  double health = kDuelistHealth;
  int anger = 0;
  std::vector<int> buffs;
  bool fighting = false;
  bool fallen = false;  ///< a hero without health falls only when the cast that struck him is over

  // The cinematics that he has yet to show.
  const duel::DuelSource* transformation = nullptr;
  const duel::DuelSource* skill = nullptr;

  Motion place;
  Animator body;
  Animator smoke;
  Swell scale;
  int zOrder = duel::PVP_Z_ORDER_HERO;
  bool visible = true;
  bool sidelined = false;  ///< hidden for the length of a cast, whatever `visible` says
  std::vector<int> hitEffects;

  void hurt(double damage) { health = std::max(0.0, health - damage); }

  /// The point of his lane that far from the centre, on his own half.
  [[nodiscard]] Point ownHalf(double distance) const {
    return {duel::kCentreX + (mine ? -distance : distance), duel::rowOf(lane)};
  }
};

}  // namespace battlescript::headless
