#pragma once

#include <limits>

namespace battlescript::duel {

/// The rows of the field, at y 650, 500 and 350. Each side has at most one hero on a lane.
enum Lane : int { PVP_HERO_PLACE_UP = 0, PVP_HERO_PLACE_MID = 1, PVP_HERO_PLACE_DOWN = 2 };
inline constexpr Lane kLanes[] = {PVP_HERO_PLACE_UP, PVP_HERO_PLACE_MID, PVP_HERO_PLACE_DOWN};

constexpr double rowOf(Lane lane) { return 650 - 150 * static_cast<int>(lane); }

/// The player's side stands to the left of it.
inline constexpr double kCentreX = 320;

// The values of an operation's `mine`.
inline constexpr bool kOwnSide = true;
inline constexpr bool kEnemySide = false;

// A side's heroes are numbered from here, in the order in which they were added.
inline constexpr int kFirstOwnHero = 1;
inline constexpr int kFirstEnemyHero = 11;

/// The direction of a screen shake.
enum Axis : int { kAlongX = 0, kAlongY = 1, kAlongBoth = 2 };

// The host's layers, larger in front. Any number between and beyond them is a layer too.
inline constexpr int PVP_Z_ORDER_BACKGROUND = std::numeric_limits<int>::min();
inline constexpr int PVP_Z_ORDER_0 = 0;
inline constexpr int PVP_Z_ORDER_BLOOD = 1;
inline constexpr int PVP_Z_ORDER_FIGHT_INFO = 2;
inline constexpr int PVP_Z_ORDER_FOG = 3;
inline constexpr int PVP_Z_ORDER_MENU = 4;
inline constexpr int PVP_Z_ORDER_TACTICS = 5;
inline constexpr int PVP_Z_ORDER_BEGINACTION = 6;
inline constexpr int PVP_Z_ORDER_HERO = 2000;
inline constexpr int PVP_Z_ORDER_HERO_2 = 2001;
inline constexpr int PVP_Z_ORDER_MENGBAN = 3000;  // the dimming mask
inline constexpr int PVP_Z_ORDER_SKILLBE = 4000;
inline constexpr int PVP_Z_ORDER_SKILL = 4500;
inline constexpr int PVP_Z_ORDER_SKILL_HERO = 5000;
inline constexpr int PVP_Z_ORDER_RESULT = 6000;
inline constexpr int PVP_Z_ORDER_TALK = 7000;

}  // namespace battlescript::duel
