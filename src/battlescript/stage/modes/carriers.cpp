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
  Name step;
  double seconds;  // after the start of the fight
  Name name;
  Entrance entrance;
};

// clang-format off
constexpr Entrance kTop     {.point = {324, 1134}, .path = 2};
constexpr Entrance kTopLeft {.point = {  1,  976}, .path = 4};
constexpr Entrance kTopRight{.point = {635,  969}, .path = 8};

constexpr Carrier kFromAbove[] = {
    // step      seconds  name     entrance
    {"Delay_1",    1,     "fei",   kTop},
    {"Delay_2",    6,     "fei1",  kTop},
    {"Delay_3",   10,     "fei2",  kTop},
    {"Delay_4",   16,     "fei3",  kTop},
    {"Delay_5",   20,     "fei4",  kTop},
    {"Delay_6",   24,     "fei5",  kTop},
    {"Delay_7",   28,     "fei6",  kTopLeft},
    {"Delay_8",   32,     "fei7",  kTopLeft},
    {"Delay_9",   36,     "fei8",  kTopLeft},
    {"Delay_10",  42,     "fei9",  kTopLeft},
    {"Delay_11",  50,     "fei10", kTopLeft},
    {"Delay_12",  54,     "fei11", kTopLeft},
    {"Delay_13",  58,     "fei12", kTopRight},
    {"Delay_14",  62,     "fei13", kTopRight},
    {"Delay_15",  64,     "fei14", kTopRight},
    {"Delay_16",  68,     "fei15", kTopRight},
    {"Delay_17",  72,     "fei16", kTopRight},
    {"Delay_18",  74,     "fei17", kTopRight},
};

constexpr Entrance kFirstLeft  {.point = {  2, 580}, .path = 2};
constexpr Entrance kSecondLeft {.point = {  2, 581}, .path = 5};
constexpr Entrance kFirstRight {.point = {635, 585}, .path = 8};
constexpr Entrance kSecondRight{.point = {633, 583}, .path = 11};

constexpr Carrier kFromTheSides[] = {
    // step      seconds  name     entrance
    {"Delay_1",   12,     "fei",   kFirstLeft},
    {"Delay_2",   19,     "fei1",  kFirstLeft},
    {"Delay_3",   26,     "fei2",  kFirstLeft},
    {"Delay_4",   33,     "fei3",  kFirstLeft},
    {"Delay_5",   39,     "fei4",  kFirstLeft},
    {"Delay_6",   45,     "fei5",  kSecondLeft},
    {"Delay_7",   51,     "fei6",  kSecondLeft},
    {"Delay_8",   60,     "fei7",  kSecondLeft},
    {"Delay_9",   66,     "fei8",  kSecondLeft},
    {"Delay_10",  72,     "fei9",  kFirstRight},
    {"Delay_11",  78,     "fei10", kFirstRight},
    {"Delay_12",  82,     "fei11", kFirstRight},
    {"Delay_13",  88,     "fei12", kFirstRight},
    {"Delay_14",  96,     "fei13", kFirstRight},
    {"Delay_15", 100,     "fei14", kSecondRight},
    {"Delay_16", 110,     "fei15", kSecondRight},
    {"Delay_17", 120,     "fei16", kSecondRight},
    {"Delay_18", 130,     "fei17", kSecondRight},
    {"Delay_19", 140,     "fei18", kSecondRight},
};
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
    if (stage.centre == Centre::Diagram) pve.RegEventDelayCustom(135, "Delay_0");
    for (const Carrier& carrier : stage.carriers) pve.RegEventDelayCustom(carrier.seconds, carrier.step);
  });
  for (const Carrier& carrier : stage.carriers) {
    fight.on(carrier.step, [&stage, &carrier](Pve& pve) { sendOff(pve, carrier, stage.carrierType); });
  }
  fight.on(EnemyDie, [&stage](Pve& pve, Name name) {
    for (const Carrier& carrier : stage.carriers) {
      if (carrier.name == name) split(pve, carrier, stage.soldierType);
    }
  });
  if (stage.centre == Centre::Diagram) {
    fight.on("Delay_0", [](Pve& pve) {
      pve.PlaySound(21021);
      pve.PlaySpineAddAnim(kDiagram, "skill", false);
      pve.Shake(10);
    });
  }
}

}  // namespace

void addCarrierStages(StageRegistry& registry) { registry.add("carriers", kStages, define); }

}  // namespace battlescript::stage
