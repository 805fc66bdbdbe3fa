#include <span>

#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/modes/families.hpp"

namespace battlescript::stage {
namespace {

// The host runs these fights in three phases, and the stage shows what bars the way in each: a fence, a second fence,
// and a boulder that rolls in.

enum BarricadePhase { kFirstFencePhase, kSecondFencePhase, kBoulderPhase };

/// A fence is drawn in two halves, on two layers.
struct Fence {
  Name backHalf;
  Name frontHalf;
  double barIndex;
};

constexpr Fence kFirstFence{.backHalf = "Barricade1", .frontHalf = "Barricade2", .barIndex = -1};
constexpr Fence kSecondFence{.backHalf = "Barricade3", .frontHalf = "Barricade4", .barIndex = 2};
constexpr Name kBoulder = "Barricade5";

constexpr int kBackLayer = 15000;
constexpr int kFrontLayer = 20000;

constexpr StepName kBoulderBar{"ShowStoneBlood"};  // a second after the boulder rolls in
constexpr StepName kClose{"Delay_end"};

// The arrows show whatever the phase. They are armed in this order, although the second shows first.
// clang-format off
constexpr Warning kWarnings[] = {
    // at  direction    point        show                 hide
    { 5.5, kPointsDown, {355, 1080}, StepName{"Delay_1"},  StepName{"Delay_2"}},
    { 2,   kPointsLeft, {610,  860}, StepName{"Delay_3"},  StepName{"Delay_4"}},
    {15,   kPointsDown, {355, 1080}, StepName{"Delay_5"},  StepName{"Delay_6"}},
    {28,   kPointsLeft, {610,  860}, StepName{"Delay_7"},  StepName{"Delay_8"}},
    {38,   kPointsDown, {355, 1080}, StepName{"Delay_9"},  StepName{"Delay_10"}},
    {48,   kPointsLeft, {610,  608}, StepName{"Delay_11"}, StepName{"Delay_12"}},
    {58,   kPointsLeft, {610,  386}, StepName{"Delay_13"}, StepName{"Delay_14"}},
    {91,   kPointsLeft, {610,  133}, StepName{"Delay_15"}, StepName{"Delay_16"}},
};
// clang-format on

struct FenceSpines {
  int backHalf;
  int frontHalf;
};

struct BarricadeStage {
  Name id;
  FenceSpines firstFence;
  FenceSpines secondFence;
  int boulderSpine;
  std::span<const Warning> warnings;
};

// clang-format off
constexpr BarricadeStage kStages[] = {
    // id        first fence     second fence    boulder  warnings
    {"f2b46b0c", {21060, 21062}, {21061, 21063}, 21064,   {}},
    {"3a26809a", {21049, 21053}, {21050, 21054}, 21051,   kWarnings},
};
// clang-format on

void addFence(Pve& pve, const Fence& fence, FenceSpines spines) {
  addOverlay(pve, {spines.backHalf, fence.backHalf, kBackLayer});
  addOverlay(pve, {spines.frontHalf, fence.frontHalf, kFrontLayer});
}

void putUp(Pve& pve, const Fence& fence) {
  for (const Name half : {fence.backHalf, fence.frontHalf}) {
    pve.PlaySpine(half, "appear", false);
    pve.PlaySpineAddAnim(half, "idle2", true);
  }
  pve.ShowBlood(fence.barIndex, 125);
  pve.PlaySound(10150);
}

void tearDown(Pve& pve, const Fence& fence) {
  for (const Name half : {fence.backHalf, fence.frontHalf}) pve.PlaySpine(half, "xiaoshi", false);
}

void rollBoulderIn(Pve& pve) {
  pve.PlaySpine(kBoulder, "gun", false);
  pve.RegEventDelayCustom(1, kBoulderBar);
  pve.PlaySound(10151);
}

void define(StageScript& script, const BarricadeStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    addOverlay(pve, {stage.boulderSpine, kBoulder, kFrontLayer});
    addFence(pve, kFirstFence, stage.firstFence);
    addFence(pve, kSecondFence, stage.secondFence);
  });
  defineConstruction(script, Construction::Empty);

  StageTable& fight = script.table(State_Begin);
  defineWarnings(fight, stage.warnings, kFrontLayer);
  fight.on(MasetArrived, [](Pve& pve, int phase) {
    if (phase == kFirstFencePhase) putUp(pve, kFirstFence);
    if (phase == kSecondFencePhase) putUp(pve, kSecondFence);
    if (phase == kBoulderPhase) rollBoulderIn(pve);
  });
  fight.on(kBoulderBar, [](Pve& pve) { pve.ShowBlood(2, -10); });
  fight.on(PhaseEnd, [](Pve& pve, int phase) {
    if (phase == kFirstFencePhase) tearDown(pve, kFirstFence);
    if (phase == kSecondFencePhase) tearDown(pve, kSecondFence);
    if (phase == kBoulderPhase) pve.PlaySpine(kBoulder, "sui", false);
  });

  // A win leaves the boulder a second to break.
  StageTable& end = script.table(State_End);
  end.on(Enter, [](Pve& pve) {
    if (pve.isWin()) {
      pve.RegEventDelayCustom(1, kClose);
    } else {
      pve.FightEnd();
    }
  });
  end.on(kClose, [](Pve& pve) { pve.FightEnd(); });
}

}  // namespace

void addBarricadeStages(StageRegistry& registry) { registry.add("barricades", kStages, define); }

}  // namespace battlescript::stage
