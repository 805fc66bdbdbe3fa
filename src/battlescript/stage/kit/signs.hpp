#pragma once

#include <span>

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// What a stage shows to warn the player: the boss-incoming banner in its two forms, and arrows at the edge of the map.

inline constexpr int kBannerLayer = 50000;

/// Defines "Delay_a", which shows the banner, and "Delay_b", which takes it away.
void defineTimedBanner(StageTable& fight, int layer = kBannerLayer);

/// Arms those two steps, for a banner that shows for 2 s from `seconds` on.
void armTimedBanner(Pve& pve, double seconds);

/// Defines a `State_Begin` that does nothing but show that banner.
void defineBannerFight(StageScript& script, double seconds, int layer = kBannerLayer);

/// The step that `defineEntranceBanner` defines, for a stage to arm.
inline constexpr StepName kBossComeOn{"BossComeOn"};

/// Defines `kBossComeOn`, which shows the banner for good and arms the boss's first step 2.3 s later.
void defineEntranceBanner(StageTable& fight, StepName firstStep);

// The animations of an arrow, by where it points.
inline constexpr Name kPointsLeft = "xiangzuo";
inline constexpr Name kPointsRight = "xiangyou";
inline constexpr Name kPointsDown = "xiangxia";
inline constexpr Name kPointsUp = "xiangshang";

inline constexpr Name kArrow = "zaoqiao";
inline constexpr int kArrowLayer = 50000;  ///< where most stages have it

/// Shows an arrow until its node is removed.
void showArrow(Pve& pve, Name direction, Point point, int layer, Name node = kArrow);

/// An arrow that shows for two seconds where enemies come in.
struct Warning {
  double seconds;  ///< after the start of the fight
  Name direction;
  Point point;
  StepName showStep;
  StepName hideStep;
};

/// Defines the steps of these warnings, which outlive the script, and an `Enter` that arms them in this order.
void defineWarnings(StageTable& fight, std::span<const Warning> warnings, int layer);

}  // namespace battlescript::stage
