#pragma once

#include <initializer_list>

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage::prologue {

// The prologue's places and people, and what they do in more than one act.

// Nodes of the cut-scene layout. The scene is several screens high, and its timelines move the view over it.
inline constexpr Name kScene = "layoutMap";
inline constexpr Name kBattlefield = "map2_2";  ///< takes over from the map whatever is to move with the view
inline constexpr Name kVillagers = "nodeVillagers";
inline constexpr Name kLeader = "nodeLeader";

inline constexpr double kUsualSpeed = 1.1;

// The player's side

inline constexpr int kSkillA = 1;

// The slots of the three towers, in the order in which they are built.
inline constexpr int kFirstTower = 1;
inline constexpr int kMaChaosTower = 4;
inline constexpr int kThirdTower = 2;

inline constexpr int kExplosionSound = 21013;

struct Ruin {
  Name node;
  int spineId;
  int towerSlot;
};

// The first tower's slot gets a ruin twice: when Lü Bu charges it, and again when he destroys every tower.
// clang-format off
inline constexpr Ruin kChargedRuin   {"gongtafeixu", 20019, kFirstTower};
inline constexpr Ruin kFirstTowerRuin{"paotafeixu1", 20006, kFirstTower};
inline constexpr Ruin kThirdTowerRuin{"juntafaxu",   20009, kThirdTower};
inline constexpr Ruin kMaChaosRuin   {"paotafeixu",  20006, kMaChaosTower};
// clang-format on

// The enemy

inline constexpr Name kLuBu = "lvbu";

inline constexpr int kLuBuType = 100;
inline constexpr int kKnightType = 102;
inline constexpr int kArmouredType = 103;
inline constexpr int kShieldType = 105;

// Soldiers wait at their points of the scene until they are brought onto the map.

struct ShieldSoldier {
  Name name;
  Point point;
};

struct ArmouredSoldier {
  Name name;
  Point point;
  int path;
};

// clang-format off
inline constexpr ShieldSoldier kShieldSoldiers[] = {
    {"shield_2L", {166, 1850}}, {"shield_3L", {130, 1780}}, {"shield_4L", {166, 1710}}, {"shield_5L", {130, 1640}},
    {"shield_2R", {480, 1850}}, {"shield_3R", {514, 1780}}, {"shield_4R", {480, 1710}}, {"shield_5R", {514, 1640}},
};

inline constexpr ArmouredSoldier kArmouredSoldiers[] = {
    // name      point        path
    {"armor_L1", {130, 2420}, 1},
    {"armor_L2", {166, 2280}, 2},
    {"armor_L3", {130, 2140}, 1},
    {"armor_L4", {166, 2000}, 2},
    {"armor_R1", {514, 2460}, 4},
    {"armor_R2", {480, 2320}, 3},
    {"armor_R3", {514, 2180}, 4},
    {"armor_R4", {480, 2040}, 3},
};
// clang-format on

// What they do

/// A story, and the step of the tutorial log that stands for it.
struct LoggedStory {
  int story;
  int logStep;
};

/// Shows the stories in turn. Their steps are logged now, whether or not the player reads them.
void tell(Pve& pve, std::initializer_list<LoggedStory> stories);

/// Lü Bu shouts in his first life, with the bubble beside his head.
void taunt(Pve& pve, Name text);

/// He shouts from his fall on, with the bubble where the host puts it.
void roar(Pve& pve, Name text);

/// Creates an enemy in the scene, where he stands invulnerable.
void placeInScene(Pve& pve, int npcId, Name name, Point point);

/// The villagers play an animation once, and then another over and over.
void villagersPlay(Pve& pve, Name once, Name thenLooping);

/// Stops a tower for longer than it has left to stand, with no sign of it.
void silence(Pve& pve, int towerSlot);

void addExplosion(Pve& pve, int towerSlot, int spineId, Name animation, Name node);
void addRuin(Pve& pve, const Ruin& ruin);

}  // namespace battlescript::stage::prologue
