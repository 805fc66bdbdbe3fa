#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

/// A looping animation that covers the whole map.
struct Overlay {
  int spineId = 0;
  Name node;
  int layer = 0;

  [[nodiscard]] constexpr Overlay onLayer(int other) const { return {spineId, node, other}; }
};

// Each on the layer where most stages have it.
// clang-format off
inline constexpr Overlay kRain       {21076, "xiayu",     19000};
inline constexpr Overlay kDrizzle    {21066, "yu",        18000};
inline constexpr Overlay kWaterfall  {21068, "pubu",      18000};
inline constexpr Overlay kFog        {21069, "wu",        18000};
inline constexpr Overlay kClouds     {21070, "yun",        1000};
inline constexpr Overlay kFlags      {21067, "qizhi",     18000};
inline constexpr Overlay kGroundFlags{21072, "qizhi1",        1};
inline constexpr Overlay kCampFlags  {21073, "qizhi2",    18000};
inline constexpr Overlay kFlames     {21077, "huoyan",      300};
inline constexpr Overlay kEmbers     {21078, "huoyan2",      -1};
inline constexpr Overlay kWallFire   {21081, "huo",        3000};
inline constexpr Overlay kLavaFloor  {21079, "yanjiang",      1};
inline constexpr Overlay kLava       {21080, "yanjiang2",  1000};
inline constexpr Overlay kPond       {21082, "shui2",         1};
inline constexpr Overlay kRiver      {22014, "shui2",         0};
inline constexpr Overlay kRapids     {22015, "shui2",     18000};
inline constexpr Overlay kLake       {22016, "shui2",       180};
inline constexpr Overlay kMarsh      {22017, "shui2",       180};
inline constexpr Overlay kBackdrop   {21003, "eeee",        200};
inline constexpr Overlay kBackdropTop{22020, "eeewe",       210};
// clang-format on

void addOverlay(Pve& pve, const Overlay& overlay);

/// Replaces `kBackdrop` with the two overlays of a boss's second life. `kBackdropTop` stays.
void swapBackdrop(Pve& pve);

inline constexpr int kBridgeSpine = 21021;
inline constexpr Name kBridge = "zaoqiao";
inline constexpr Point kBridgePoint{0, 70};

/// The river, and the finished bridge over it.
void addBridgeMap(Pve& pve, Point bridgePoint = kBridgePoint);

/// The wall fire, and no tower spaces above the eight.
void addEightSeatMap(Pve& pve);

/// The slot above the eight, where guest heroes stand.
inline constexpr int kGuestSlot = 9;

inline constexpr int kEightSeatGuest = 16302;

/// The tower that some eight-seat maps have on the guest's slot from the start.
void buildGuestTower(Pve& pve);

inline constexpr int kTutorialGuest = 15201;

/// The tower of a hero who is lent to the player in an early stage.
void buildGuestHero(Pve& pve, int heroId, int power);

}  // namespace battlescript::stage
