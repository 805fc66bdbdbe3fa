#pragma once

#include <string>
#include <vector>

#include "battlescript/catalogue.hpp"
#include "battlescript/core/name.hpp"
#include "battlescript/duel/host/pvp.hpp"

namespace battlescript::headless {

// The headless duel's stand-in for the game's data tables. All of it is made up, and tuned so that a play shows the
// whole of its script. Times are battle seconds unless they are the player's, which are real ones.

// Duels

struct SidePlan {
  std::vector<int> roster;  ///< until a script changes it
  /// What the side's first hero shows, once in a fight and in this order, when his anger is full.
  const duel::DuelSource* transformation = nullptr;
  const duel::DuelSource* skill = nullptr;
};

struct DuelPlan {
  std::vector<const duel::DuelSource*> flowScripts;
  SidePlan own{{10001, 10002, 10003}};
  SidePlan enemy{{20011, 20012, 20013}};
  /// The script breaks the first fight off once the player's side has fallen, so the player loses that one.
  bool breaksOffAtOwnDefeat = false;
  double gameSpeed = 1;
};

/// A whole duel around a flow script, or a short one in which a cinematic is shown once.
DuelPlan duelPlanOf(const CatalogueEntry& script);

/// The duel of `StartProloguePvp`.
DuelPlan prologueDuelPlan();

inline constexpr double kDuelTalkTime = 1;  ///< the player's

// The field

/// The first hero of a side takes the middle lane. The lanes fight in this order too.
inline constexpr duel::Lane kLaneOrder[] = {duel::PVP_HERO_PLACE_MID, duel::PVP_HERO_PLACE_UP,
                                            duel::PVP_HERO_PLACE_DOWN};
inline constexpr Point kDuelCentre{duel::kCentreX, 568};

// How far from the centre the heroes are made, and how far from it they fight.
inline constexpr double kStartDistance = 220;
inline constexpr double kPostDistance = 80;
inline constexpr double kRunInTime = 1.5;

// The fight. The side that is to win it strikes harder and starts with full anger; the other has none. The weak blows
// leave even a hero with a tenth of his health standing, and one strong blow does not fell him either.

inline constexpr double kDuelistHealth = 1000;
inline constexpr double kStrongBlow = 80;
inline constexpr double kWeakBlow = 4;
inline constexpr double kCastDamage = 400;
inline constexpr int kDuelistFullAnger = 500;
inline constexpr double kBoutInterval = 0.2;

/// By how much a buff multiplies its bearer's blows.
double blowFactorOf(int buffId);

// Animations

inline constexpr double kHeroActionTime = 0.9;
inline constexpr double kEffectAnimationTime = 2;
inline constexpr double kScaleReturnTime = 0.2;

struct ShowAnimation {
  struct FrameEvent {
    double time;
    std::string name;
  };

  double seconds;
  std::vector<FrameEvent> events;
};

/// The animation that a cinematic plays on its hero, or on the figure that stands in for him.
ShowAnimation animationOf(Name scriptId);

}  // namespace battlescript::headless
