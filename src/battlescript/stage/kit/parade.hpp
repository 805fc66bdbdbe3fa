#pragma once

#include <array>

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

/// Three rows of archers on each side of the lord, named by side, row and column: "left1_1" to "right3_6".
struct Parade {
  enum class Seats { All36, Inner24 };
  enum class Start { BelowMap, Shooting };
  /// Where the last row's right half aims from its third column on: 100 further in than the rows before it, or in line.
  enum class RearAim { Inward, InLine };

  Seats seats;
  Start start;
  int power;
  std::array<double, 3> targetY{980, 900, 820};  ///< by row
  double targetRadius = 35;
  RearAim rearAim = RearAim::Inward;
};

// Nodes of the battle screen that the archers would cover.
inline constexpr Name kLord = "ZhuGong";
inline constexpr Name kLordsHealth = "ZhuGongHp";

/// The layer on which a node of the battle screen shows in front of the archers.
inline constexpr int kBeforeArchers = 30000;

void addArchers(Pve& pve, const Parade& parade);

/// Defines "Delay_start_1" to "Delay_start_3", each of which starts one row.
void defineRowStarts(StageTable& fight, const Parade& parade);

/// Arms those steps, 0.3 s apart from now on.
void armRowStarts(Pve& pve);

void stopArchers(Pve& pve, const Parade& parade);

/// The archers walk from below the map to their rows, or back, in 6 s.
void walkIn(Pve& pve, const Parade& parade);
void walkOut(Pve& pve, const Parade& parade);

}  // namespace battlescript::stage
