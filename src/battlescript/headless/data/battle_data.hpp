#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>

#include "battlescript/core/name.hpp"
#include "battlescript/core/point.hpp"

namespace battlescript::headless {

// The headless battle's stand-in for the game's data tables. All of it is made up, and tuned so that a play shows the
// whole of its script. Times are battle seconds unless they are the player's, which are real ones.

// The map

inline constexpr double kMapWidth = 640;
inline constexpr double kMapHeight = 1136;
inline constexpr Point kLordPoint{320, 100};
inline constexpr double kLordHealth = 100;
inline constexpr int kWavePaths = 4;

/// A path runs straight down its column to this height, and from there to the lord. A fraction of a path number
/// is a branch that far to the right of its column.
inline constexpr double kPathsMeetAtY = 200;
inline double columnOf(double pathNo) {
  constexpr double kColumns[] = {320, 230, 290, 350, 410};
  constexpr double kBranchWidth = 100;
  const double whole = std::floor(std::abs(pathNo));
  const auto column = static_cast<std::size_t>(std::fmod(whole, std::size(kColumns)));
  return kColumns[column] + (std::abs(pathNo) - whole) * kBranchWidth;
}

inline constexpr int kEightSlots = 8;
inline constexpr int kTowerSlots = 9;
inline constexpr Point kSlotPoints[kTowerSlots] = {{110, 700}, {530, 700}, {110, 900}, {530, 900}, {110, 500},
                                                   {530, 500}, {110, 300}, {530, 300}, {320, 560}};
constexpr Point slotPoint(int towerSlot) {
  return towerSlot >= 1 && towerSlot <= kTowerSlots ? kSlotPoints[towerSlot - 1] : Point{};
}

// Stages

inline constexpr int kFootSoldier = 251007;
inline constexpr int kBarricade = 1;

struct StagePlan {
  int rounds = 1;
  int batches = 5;  ///< in each round, unless the round has a count of its own
  /// The first rounds' own counts of batches, where a test gives them: waves that differ from round to round.
  std::array<std::optional<int>, 2> batchesOfRound{};
  double batchInterval = 15;
  int barricades = 0;
  bool chapterMode = false;    ///< stories go on in `State_War` between the construction and the fight
  bool dealsCardHand = false;  ///< `init_set` builds the card deck and the rules of the hand before the fight
  /// The script brings every tower and enemy and ends the fight itself, won or lost.
  bool scriptRunsFight = false;
  Name treasure;  ///< the node that lies on the map when the fight is over

  /// How many batches round `round`, counted from 1, has.
  [[nodiscard]] int batchesIn(int round) const {
    const auto index = static_cast<std::size_t>(round - 1);
    return index < batchesOfRound.size() && batchesOfRound[index] ? *batchesOfRound[index] : batches;
  }
};

StagePlan planOf(Name scriptId);

inline constexpr int kSoldiersInBatch = 4;
inline constexpr double kSoldierSpacing = 60;
inline constexpr double kFirstBatchDelay = 2;
inline constexpr double kLoadTime = 0.1;
inline constexpr double kTitleTime = 1;
inline constexpr double kLockedStartWait = 3;
inline constexpr double kQuietBeforeEnd = 3;  ///< how long the field stays clear before the fight is won
inline constexpr double kRevealDelay = 0.5;
inline constexpr double kBarricadeGap = 2;
inline constexpr Point kBarricadePoint{320, 600};
inline constexpr Point kTreasurePoint{320, 700};

// Enemies

struct EnemyType {
  double health = 300;
  double speed = 12;
  /// However hard it is hit, it takes this long to go from full health to none. 0 for a soldier, who has no such guard.
  double endurance = 75;
  std::optional<double> revivesAfter;  ///< a second life

  [[nodiscard]] bool isSoldier() const { return endurance == 0; }
};

inline constexpr EnemyType kSoldier{.health = 30, .speed = 60, .endurance = 0};

/// The type of an enemy that a script creates by name: a boss, unless it is listed as something else.
EnemyType scriptedEnemyType(int npcId);

inline constexpr double kSoldierBlowToLord = 2;
inline constexpr double kBossBlowsToLordPerSecond = 0.25;

// In a play that the player is to lose, the enemy is simply too strong.
inline constexpr double kOverwhelmingHealth = 1000;
inline constexpr double kOverwhelmingBlows = 5;

/// What an enemy skill does to the soldiers around it, or a buff to its bearer.
enum class Boon { Haste, Healing };
Boon boonOf(int skillOrBuffId);

inline constexpr double kSkillRadius = 300;
inline constexpr double kBoonTime = 5;
inline constexpr double kHasteFactor = 1.5;
inline constexpr double kAttractionSpeed = 90;
inline constexpr double kHealthFromSoldier = 1;
inline constexpr double kShoutTime = 2;
inline constexpr double kLeapTime = 0.5;
inline constexpr double kDieLineDamage = 100;

// The player's side

inline constexpr double kTowerDamage = 15;
inline constexpr double kTowerRange = 420;
inline constexpr double kTowerInterval = 1;
inline constexpr double kGainPerLevel = 0.01;  ///< of damage, range or pace
inline constexpr double kTowerSkillDamage = 30;
inline constexpr double kHeroSkillDamage = 60;
inline constexpr int kKillsToFullAnger = 6;
inline constexpr int kPlayersHero = 10001;
inline constexpr double kSkillCTime = 20;
inline constexpr double kSkillCDamagePerSecond = 2;
inline constexpr double kCardDamage = 20;
inline constexpr double kCardInterval = 2;

inline constexpr double kArcherInterval = 1;
inline constexpr double kMachineInterval = 4;
inline constexpr double kSplashRadius = 50;
inline constexpr int kReinforcementPower = 1000;
double sentryDamage(int power);

// What the stand-in player takes
inline constexpr double kReadingTime = 1;
inline constexpr double kGuideTime = 1.5;
inline constexpr double kBuildTime = 0.5;

// Animations

inline constexpr double kAnimationTime = 1;

/// A timeline of the cut-scene layout moves the view to that height of the scene.
struct Timeline {
  double seconds;
  double viewY;
};

Timeline timelineOf(Name animName);

inline constexpr Name kLayoutFigures[] = {"nodeVillagers", "nodeLeader"};

}  // namespace battlescript::headless
