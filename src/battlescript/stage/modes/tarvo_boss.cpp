#include "battlescript/core/short_list.hpp"
#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/modes/families.hpp"

namespace battlescript::stage {
namespace {

// The Tarvo mode: a fight against one boss who never moves, under an animation that is laid over the map.

constexpr Name kBoss = "boss1";
constexpr int kTarvo = 9301000;
constexpr Point kCentre{320, 568};

// The nodes of the veils. Two of them stay unseen, as no step shows them again.
constexpr Name kVeil = "1";
constexpr Name kUnseenVeil1 = "100001";
constexpr Name kUnseenVeil2 = "100002";

constexpr StepName kLayVeils{"loadspine"};

struct Veil {
  int spineId;
  Name animation;
  Name node;
};

struct TarvoStage {
  Name id;
  Point bossPoint;
  int layer;
  ShortList<Veil, 3> veils;
  ShortList<Name, 2> invisible;
};

// clang-format off
constexpr TarvoStage kStages[] = {
    // id        boss at     layer  veils                                 invisible
    {"d739fcb9", {265, 710}, 50000, {{131006015, "idle",      kVeil}}},
    {"65faf566", {320, 740}, 50000, {{131006011, "animation", kVeil}}},
    {"f8d4ddd6", {320, 680},  5000, {{131006012, "guandu",    kVeil},
                                     {131006013, "idle",      kUnseenVeil2},
                                     {131006014, "idle",      kUnseenVeil1}}, {kUnseenVeil1, kUnseenVeil2}},
};
// clang-format on

void define(StageScript& script, const TarvoStage& stage) {
  defineEmpty(script, {init_script});

  StageTable& construction = script.table(State_Construct);
  construction.on(Enter, [&stage](Pve& pve) {
    pve.AddIndestructibleEnemyTarvo(kTarvo, kBoss, stage.bossPoint.x, stage.bossPoint.y, LoadEnemyCompleted);
  });
  onLoaded(construction, kBoss, [](Pve& pve) {
    pve.MoveEnemyTarvoByPath(kBoss, 1);
    pve.PauseWalk(kBoss);
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.MakeDestructible(kBoss);
    pve.RegEventDelayCustom(0, kLayVeils);
    pve.PauseWalk(kBoss);
  });
  fight.on(kLayVeils, [&stage](Pve& pve) {
    for (const auto& [spineId, animation, node] : stage.veils) {
      pve.AddSpine(spineId, animation, true, kCentre.x, kCentre.y, node, stage.layer);
    }
    for (const Name node : stage.invisible) pve.setNodeOpacity(node, 0);
  });
}

}  // namespace

void addTarvoBosses(StageRegistry& registry) { registry.add("tarvo-boss", kStages, define); }

}  // namespace battlescript::stage
