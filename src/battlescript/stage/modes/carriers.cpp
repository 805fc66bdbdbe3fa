#include <cstddef>
#include <iterator>
#include <span>

#include "battlescript/stage/modes/families.hpp"

namespace battlescript::stage {
namespace {

// Carriers come in one by one. Where one is killed, nine soldiers spill out and go on along its path.

constexpr Point kSpill[] = {{0, 0}, {20, 20}, {-20, 20}, {-25, 0}, {0, 25}, {20, -20}, {-20, -20}, {0, -25}, {25, 0}};

struct Entrance {
  Point point;
  int path;
};

/// The n-th carrier of either stage: the step that sends him off, and his name.
struct Place {
  StepName step;
  Name name;
};

// clang-format off
constexpr Place kLine[] = {
    // step                name
    {StepName{"Delay_1"},   "fei"},
    {StepName{"Delay_2"},   "fei1"},
    {StepName{"Delay_3"},   "fei2"},
    {StepName{"Delay_4"},   "fei3"},
    {StepName{"Delay_5"},   "fei4"},
    {StepName{"Delay_6"},   "fei5"},
    {StepName{"Delay_7"},   "fei6"},
    {StepName{"Delay_8"},   "fei7"},
    {StepName{"Delay_9"},   "fei8"},
    {StepName{"Delay_10"},  "fei9"},
    {StepName{"Delay_11"},  "fei10"},
    {StepName{"Delay_12"},  "fei11"},
    {StepName{"Delay_13"},  "fei12"},
    {StepName{"Delay_14"},  "fei13"},
    {StepName{"Delay_15"},  "fei14"},
    {StepName{"Delay_16"},  "fei15"},
    {StepName{"Delay_17"},  "fei16"},
    {StepName{"Delay_18"},  "fei17"},
    {StepName{"Delay_19"},  "fei18"},
};
// clang-format on

struct Carrier {
  double seconds;  // after the start of the fight
  Entrance entrance;
};

/// The diagram in the middle of the map flares up.
constexpr StepName kDiagramFlares{"Delay_0"};

// clang-format off
constexpr Entrance kTop     {.point = {324, 1134}, .path = 2};
constexpr Entrance kTopLeft {.point = {  1,  976}, .path = 4};
constexpr Entrance kTopRight{.point = {635,  969}, .path = 8};

constexpr Carrier kFromAbove[] = {
    // at  entrance
    {1,   kTop},
    {6,   kTop},
    {10,  kTop},
    {16,  kTop},
    {20,  kTop},
    {24,  kTop},
    {28,  kTopLeft},
    {32,  kTopLeft},
    {36,  kTopLeft},
    {42,  kTopLeft},
    {50,  kTopLeft},
    {54,  kTopLeft},
    {58,  kTopRight},
    {62,  kTopRight},
    {64,  kTopRight},
    {68,  kTopRight},
    {72,  kTopRight},
    {74,  kTopRight},
};

static_assert(std::size(kFromAbove) <= std::size(kLine));

constexpr Entrance kFirstLeft  {.point = {  2, 580}, .path = 2};
constexpr Entrance kSecondLeft {.point = {  2, 581}, .path = 5};
constexpr Entrance kFirstRight {.point = {635, 585}, .path = 8};
constexpr Entrance kSecondRight{.point = {633, 583}, .path = 11};

constexpr Carrier kFromTheSides[] = {
    // at  entrance
    {12,  kFirstLeft},
    {19,  kFirstLeft},
    {26,  kFirstLeft},
    {33,  kFirstLeft},
    {39,  kFirstLeft},
    {45,  kSecondLeft},
    {51,  kSecondLeft},
    {60,  kSecondLeft},
    {66,  kSecondLeft},
    {72,  kFirstRight},
    {78,  kFirstRight},
    {82,  kFirstRight},
    {88,  kFirstRight},
    {96,  kFirstRight},
    {100, kSecondRight},
    {110, kSecondRight},
    {120, kSecondRight},
    {130, kSecondRight},
    {140, kSecondRight},
};

static_assert(std::size(kFromTheSides) <= std::size(kLine));
// clang-format on

/// What lies in the middle of the map. The diagram flares up once, shortly before the last carrier comes.
enum class Centre { Bare, Diagram };

constexpr Name kDiagram = "bagua";

struct CarrierStage {
  Name id;
  int carrierType;
  int soldierType;
  std::span<const Carrier> carriers;
  Centre centre;
};

// clang-format off
constexpr CarrierStage kStages[] = {
    // id        carrier  soldier  carriers       centre
    {"e410cc8d", 1050005, 1050006, kFromAbove,    Centre::Bare},
    {"b689a632", 1040005, 1040006, kFromTheSides, Centre::Diagram},
};
// clang-format on

void sendOff(Pve& pve, Name carrier, Entrance entrance, int npcId) {
  const auto& [point, path] = entrance;
  pve.AddIndestructibleEnemy(npcId, carrier, point.x, point.y);
  pve.MakeDestructible(carrier);
  pve.RegEventEnemyDie(carrier);
  pve.MoveEnemyByPath(carrier, path);
}

void split(Pve& pve, Name carrier, int path, int soldierType) {
  const Point wreck = pve.getEnemyPos(carrier);
  pve.PlayEffect(0, wreck.x, wreck.y);
  for (const Point offset : kSpill) pve.AddEnemyInPathWithOffset("", soldierType, path, wreck, offset, 30, 1, 0);
}

void define(StageScript& script, const CarrierStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    pve.AddEnemyPreview(stage.carrierType, static_cast<int>(stage.carriers.size()));
    if (stage.centre != Centre::Diagram) return;
    pve.AddSpine(50000, "idle", false, 325, 585, kDiagram, 20000);
    pve.AddSpine(50003, "idle", true, 320, 570, "changjin_1", 0);
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&stage](Pve& pve) {
    // The diagram's step is armed before the carriers', as it is meant to be.
    if (stage.centre == Centre::Diagram) pve.RegEventDelayCustom(135, kDiagramFlares);
    for (std::size_t i = 0; i < stage.carriers.size(); ++i) {
      pve.RegEventDelayCustom(stage.carriers[i].seconds, kLine[i].step);
    }
  });
  for (std::size_t i = 0; i < stage.carriers.size(); ++i) {
    fight.on(kLine[i].step,
             [&stage, i](Pve& pve) { sendOff(pve, kLine[i].name, stage.carriers[i].entrance, stage.carrierType); });
  }
  fight.on(EnemyDie, [&stage](Pve& pve, Name name) {
    for (std::size_t i = 0; i < stage.carriers.size(); ++i) {
      if (kLine[i].name == name) split(pve, name, stage.carriers[i].entrance.path, stage.soldierType);
    }
  });
  if (stage.centre == Centre::Diagram) {
    fight.on(kDiagramFlares, [](Pve& pve) {
      pve.PlaySound(21021);
      pve.PlaySpineAddAnim(kDiagram, "skill", false);
      pve.Shake(10);
    });
  }
}

}  // namespace

void addCarrierStages(StageRegistry& registry) { registry.add("carriers", kStages, define); }

}  // namespace battlescript::stage
