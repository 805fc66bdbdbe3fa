#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The sentry layouts that stages share.

inline constexpr int kArcherSpine = 21007;

/// Odd columns of archers shoot one skill and even columns another.
constexpr int archerSkill(int column) { return column % 2 == 1 ? 19 : 20; }

/// The heights of the three archers who stand one behind the other on each side of the road, from the front.
struct RoadSeats {
  double front;
  double middle;
  double back;
};

inline constexpr RoadSeats kUsualSeats{260, 210, 150};
inline constexpr RoadSeats kCloseSeats{260, 210, 160};
inline constexpr RoadSeats kLoweredSeats{230, 180, 130};

/// Twelve idle archers, six on each side, who aim at the top of the map.
void addArcherGrid(Pve& pve, int power, RoadSeats seats = kUsualSeats);

/// Defines "Delay_Shoot1" to "Delay_Shoot12", each of which starts one archer of the grid.
void defineVolley(StageTable& fight);

/// Arms those steps, over the next 1.2 s.
void armVolley(Pve& pve);

struct CatapultPair {
  Point leftGuard;
  Point leftTarget;
  Point rightGuard;
  Point rightTarget;
  double radius;
};

// clang-format off
//                                              left: guard, target     right: guard, target    radius
inline constexpr CatapultPair kRoadPairLowered{{150, 130}, {200, 980}, {500, 130}, {440, 980}, 100};
inline constexpr CatapultPair kRoadPairLow    {{150, 140}, {200, 980}, {500, 140}, {440, 980}, 100};
inline constexpr CatapultPair kRoadPairHigh   {{150, 190}, {200, 950}, {500, 190}, {440, 980}, 100};
inline constexpr CatapultPair kOpenPair       {{160,  50}, {120, 600}, {480,  50}, {530, 900},  20};
// clang-format on

void addCatapults(Pve& pve, const CatapultPair& pair, int power);

struct RollingLog {
  Point position;
  int facing;
  int trackId = 0;
};

inline constexpr int kRollsRight = 0;
inline constexpr int kRollsLeft = 4;

inline constexpr RollingLog kEmberLog{{45, 570}, kRollsRight};
inline constexpr RollingLog kUpperRapidsLog{{45, 860}, kRollsRight};
inline constexpr RollingLog kLowerRapidsLog{{590, 355}, kRollsLeft};

void addRollingLog(Pve& pve, const RollingLog& log, int power);

/// The tower that stands on slot 6 of the rapids map from the start.
void buildRapidsTower(Pve& pve);

struct Ballista {
  Point position;
  int spineId;
  int skillId;
  int trackSpineId;
  double angle;
};

inline constexpr Ballista kLightBallista{{340, 570}, 21030, 3010, 21031, 8};

constexpr Ballista heavyBallistaAt(Point position) { return {position, 1000004, 7003, 420012, 0}; }

void addBallista(Pve& pve, const Ballista& ballista, int power);

}  // namespace battlescript::stage
