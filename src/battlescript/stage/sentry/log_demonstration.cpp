#include <cstddef>
#include <iterator>
#include <span>

#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/sentries.hpp"
#include "battlescript/stage/sentry/families.hpp"

namespace battlescript::stage {
namespace {

// The rolling logs on show: soldiers stand in their way from the start, and all set off when the fight begins.

constexpr int kPrivate = 220113;
constexpr int kSergeant = 220103;
constexpr int kLogPower = 300;

struct Soldier {
  Name name;
  int npcId;
  Point point;
  int path;
};

// clang-format off
constexpr Soldier kSoldiers[] = {
    // name       type       point        path
    {"soldier1",  kPrivate,  {150,  960}, 1},
    {"soldier2",  kPrivate,  {195,  960}, 3},
    {"soldier3",  kPrivate,  {150,  910}, 1},
    {"soldier4",  kPrivate,  {195,  910}, 3},
    {"soldier5",  kSergeant, {150,  852}, 1},
    {"soldier6",  kSergeant, {195,  852}, 3},
    {"soldier7",  kPrivate,  { 10,  731}, 4},
    {"soldier8",  kPrivate,  { 10,  696}, 6},
    {"soldier9",  kPrivate,  { 65,  731}, 4},
    {"soldier10", kPrivate,  { 65,  696}, 6},
    {"soldier11", kPrivate,  {119,  731}, 4},
    {"soldier12", kPrivate,  {119,  696}, 6},
    {"soldier13", kSergeant, {150, 1020}, 1},
    {"soldier14", kSergeant, {195, 1020}, 3},
};
// clang-format on

using Troop = std::span<const Soldier>;

void layOut(Pve& pve, const Overlay& water, int sergeants) {
  addOverlay(pve, water);
  pve.AddEnemyPreview(kSergeant, sergeants);
  pve.AddEnemyPreview(kPrivate, 10);
  addRollingLog(pve, kUpperRapidsLog, kLogPower);
  addRollingLog(pve, kLowerRapidsLog, kLogPower);
}

// Each call goes to the whole troop before the next, as it is meant to be, not `release` soldier by soldier.
void defineMarch(StageScript& script, Troop troop) {
  script.table(State_Begin).on(Enter, [troop](Pve& pve) {
    for (const Soldier& soldier : troop) pve.MakeDestructible(soldier.name);
    for (const Soldier& soldier : troop) pve.MoveEnemyByPath(soldier.name, soldier.path);
    for (const Soldier& soldier : troop) pve.ResumeWalk(soldier.name);
  });
}

// Twelve soldiers, each held by a load callback of his own, and a panel that presents the log.
void defineWithPanel(StageScript& script) {
  constexpr std::size_t kCount = std::size(kNumberedLoadCallbacks);

  StageTable& entry = script.table(init_script);
  entry.on(Enter, [](Pve& pve) {
    layOut(pve, kRapids.onLayer(180), 2);
    for (std::size_t i = 0; i < kCount; ++i) {
      const auto& [name, npcId, point, path] = kSoldiers[i];
      pve.AddIndestructibleEnemy(npcId, name, point.x, point.y, kNumberedLoadCallbacks[i]);
    }
  });
  for (std::size_t i = 0; i < kCount; ++i) {
    const Name own = kSoldiers[i].name;
    entry.on(kNumberedLoadCallbacks[i], [own](Pve& pve, Name name) {
      if (name == own) pve.PauseWalk(own);
    });
  }

  // On a replay too, as it is meant to be.
  script.table(State_Construct).on(Enter, [](Pve& pve) { pve.showSpineInfo(21024, "滚木演示", true); });
  defineMarch(script, Troop(kSoldiers).first(kCount));
}

// All fourteen, held as soon as they stand, and no panel.
void defineWithoutPanel(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    layOut(pve, kRapids, 4);
    // The two rear sergeants stand before the far group, as it is meant to be.
    for (const int number : {1, 2, 3, 4, 5, 6, 13, 14, 7, 8, 9, 10, 11, 12}) {
      const auto& [name, npcId, point, path] = kSoldiers[number - 1];
      pve.AddIndestructibleEnemy(npcId, name, point.x, point.y);
    }
    for (const Soldier& soldier : kSoldiers) pve.PauseWalk(soldier.name);
  });
  defineConstruction(script, Construction::Empty);
  defineMarch(script, kSoldiers);
}

}  // namespace

void addLogDemonstrations(StageRegistry& registry) {
  registry.add("log-demonstration", "83b9fadf", defineWithPanel);
  registry.add("log-demonstration", "da188a96", defineWithoutPanel);
}

}  // namespace battlescript::stage
