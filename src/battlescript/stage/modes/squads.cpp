#include <array>
#include <initializer_list>
#include <span>

#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/modes/families.hpp"

namespace battlescript::stage {
namespace {

// Sixteen soldiers wait at the edges of the walled map, and attack from all four sides as the fight starts.

struct Soldier {
  Name name;
  Point point;
  int path;
};

// clang-format off
constexpr Soldier kTop[] = {
    // name           point        path
    {"soldierUp1",    {295, 1020},  1},
    {"soldierUp2",    {350, 1020},  4},
    {"soldierUp3",    {295,  970},  1},
    {"soldierUp4",    {350,  970},  4},
    {"soldierUp5",    {295,  920},  1},
    {"soldierUp6",    {350,  920},  4},
};
constexpr Soldier kBottom[] = {
    {"soldierDown1",  {295,  110}, 11},
    {"soldierDown2",  {350,  110}, 14},
    {"soldierDown3",  {295,   60}, 11},
    {"soldierDown4",  {350,   60}, 14},
    {"soldierDown5",  {295,   10}, 11},
    {"soldierDown6",  {350,   10}, 14},
};
constexpr Soldier kLeft[] = {
    {"soldierLeft1",  { 40,  744},  6},
    {"soldierLeft2",  { 40,  716},  7},
};
constexpr Soldier kRight[] = {
    {"soldierRight1", {594,  630},  9},
    {"soldierRight2", {598,  650}, 10},
};
// clang-format on

using Squad = std::span<const Soldier>;
using Squads = std::initializer_list<Squad>;

struct SquadStage {
  Name id;
  int frontType;  // at the top and at the bottom
  int flankType;
  StoryList intro;
};

constexpr SquadStage kStages[] = {
    {.id = "3fdbd496", .frontType = 240113, .flankType = 240103, .intro = {110240101, 110240102}},
    {.id = "bbfd682a", .frontType = 1340113, .flankType = 1340103},
};

void place(Pve& pve, Squad squad, int npcId) {
  for (const Soldier& soldier : squad)
    pve.AddIndestructibleEnemy(npcId, soldier.name, soldier.point.x, soldier.point.y);
}

void define(StageScript& script, const SquadStage& stage) {
  script.table(init_script).on(Enter, [&stage](Pve& pve) {
    pve.AddEnemyPreview(stage.flankType, 4);
    pve.AddEnemyPreview(stage.frontType, 12);
    // The other way round than on the other eight-seat maps, as it is meant to be.
    pve.HideTowerSpaceWithoutEight();
    addOverlay(pve, kWallFire);
    place(pve, kTop, stage.frontType);
    place(pve, kBottom, stage.frontType);
    place(pve, kLeft, stage.flankType);
    place(pve, std::array{kRight[1], kRight[0]}, stage.flankType);  // The upper one first, as in every squad.
  });

  defineConstruction(script, Construction::Empty);
  if (!stage.intro.empty()) defineIntro(script, stage.intro);

  // They are freed in one order and sent off in another, as it is meant to be.
  script.table(State_Begin).on(Enter, [](Pve& pve) {
    for (const Squad squad : Squads{kTop, kBottom, kLeft, kRight}) {
      for (const Soldier& soldier : squad) pve.MakeDestructible(soldier.name);
    }
    for (const Squad squad : Squads{kTop, kRight, kLeft, kBottom}) {
      for (const Soldier& soldier : squad) pve.MoveEnemyByPath(soldier.name, soldier.path);
    }
  });
}

}  // namespace

void addSquadStages(StageRegistry& registry) { registry.add("squads", kStages, define); }

}  // namespace battlescript::stage
