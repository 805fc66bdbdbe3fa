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

struct Carrier {
  double seconds;  // after the start of the fight
  Name name;
  Entrance entrance;
};

/// The step of a stage's n-th carrier, whichever stage it is.
constexpr StepName kCarrierSteps[] = {
    "Delay_1",  "Delay_2",  "Delay_3",  "Delay_4",  "Delay_5",  "Delay_6",  "Delay_7",
    "Delay_8",  "Delay_9",  "Delay_10", "Delay_11", "Delay_12", "Delay_13", "Delay_14",
    "Delay_15", "Delay_16", "Delay_17", "Delay_18", "Delay_19",
};

/// The diagram in the middle of the map flares up.
constexpr StepName kDiagramFlares{"Delay_0"};

// clang-format off
constexpr Entrance kTop     {.point = {324, 1134}, .path = 2};
constexpr Entrance kTopLeft {.point = {  1,  976}, .path = 4};
constexpr Entrance kTopRight{.point = {635,  969}, .path = 8};

constexpr Carrier kFromAbove[] = {
    // at  name     entrance
    {1,   "fei",   kTop},
    {6,   "fei1",  kTop},
    {10,  "fei2",  kTop},
    {16,  "fei3",  kTop},
    {20,  "fei4",  kTop},
    {24,  "fei5",  kTop},
    {28,  "fei6",  kTopLeft},
    {32,  "fei7",  kTopLeft},
    {36,  "fei8",  kTopLeft},
    {42,  "fei9",  kTopLeft},
    {50,  "fei10", kTopLeft},
    {54,  "fei11", kTopLeft},
    {58,  "fei12", kTopRight},
    {62,  "fei13", kTopRight},
    {64,  "fei14", kTopRight},
    {68,  "fei15", kTopRight},
    {72,  "fei16", kTopRight},
    {74,  "fei17", kTopRight},
};

static_assert(std::size(kFromAbove) <= std::size(kCarrierSteps));

constexpr Entrance kFirstLeft  {.point = {  2, 580}, .path = 2};
constexpr Entrance kSecondLeft {.point = {  2, 581}, .path = 5};
constexpr Entrance kFirstRight {.point = {635, 585}, .path = 8};
constexpr Entrance kSecondRight{.point = {633, 583}, .path = 11};

constexpr Carrier kFromTheSides[] = {
    // at  name     entrance
    {12,  "fei",   kFirstLeft},
    {19,  "fei1",  kFirstLeft},
    {26,  "fei2",  kFirstLeft},
    {33,  "fei3",  kFirstLeft},
    {39,  "fei4",  kFirstLeft},
    {45,  "fei5",  kSecondLeft},
    {51,  "fei6",  kSecondLeft},
    {60,  "fei7",  kSecondLeft},
    {66,  "fei8",  kSecondLeft},
    {72,  "fei9",  kFirstRight},
    {78,  "fei10", kFirstRight},
    {82,  "fei11", kFirstRight},
    {88,  "fei12", kFirstRight},
    {96,  "fei13", kFirstRight},
    {100, "fei14", kSecondRight},
    {110, "fei15", kSecondRight},
    {120, "fei16", kSecondRight},
    {130, "fei17", kSecondRight},
    {140, "fei18", kSecondRight},
};

static_assert(std::size(kFromTheSides) <= std::size(kCarrierSteps));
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

void sendOff(Pve& pve, const Carrier& carrier, int npcId) {
  const auto& [point, path] = carrier.entrance;
  pve.AddIndestructibleEnemy(npcId, carrier.name, point.x, point.y);
  pve.MakeDestructible(carrier.name);
  pve.RegEventEnemyDie(carrier.name);
  pve.MoveEnemyByPath(carrier.name, path);
}

void split(Pve& pve, const Carrier& carrier, int soldierType) {
  const Point wreck = pve.getEnemyPos(carrier.name);
  pve.PlayEffect(0, wreck.x, wreck.y);
  for (const Point offset : kSpill) {
    pve.AddEnemyInPathWithOffset("", soldierType, carrier.entrance.path, wreck, offset, 30, 1, 0);
  }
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
    if (stage.centre == Centre::Diagram) pve.RegEventDelayCustom(135, kDiagramFlares);
    for (std::size_t i = 0; i < stage.carriers.size(); ++i) {
      pve.RegEventDelayCustom(stage.carriers[i].seconds, kCarrierSteps[i]);
    }
  });
  for (std::size_t i = 0; i < stage.carriers.size(); ++i) {
    fight.on(kCarrierSteps[i],
             [&stage, &carrier = stage.carriers[i]](Pve& pve) { sendOff(pve, carrier, stage.carrierType); });
  }
  fight.on(EnemyDie, [&stage](Pve& pve, Name name) {
    for (const Carrier& carrier : stage.carriers) {
      if (carrier.name == name) split(pve, carrier, stage.soldierType);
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
