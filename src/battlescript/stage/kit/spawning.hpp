#pragma once

#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// How a boss comes onto the map, is held there, and is sent on his way.

/// The enemy type of a chapter's final boss.
constexpr int chapterBoss(int chapter) { return chapter * 100000 + 51091; }

/// When a stage creates its boss: on entering the map, or as round 1 loads.
enum class Spawn { OnEntry, Round1 };

/// Has `create` run at that moment, and returns the table that is owed the load callback.
template <HandlerFor<Pve> Fn>
StageTable& defineSpawn(StageScript& script, Spawn spawn, Fn create) {
  StageTable& entry = script.table(init_script);
  if (spawn == Spawn::OnEntry) {
    entry.on(Enter, create);
    return entry;
  }
  StageTable& common = script.table(State_Common);
  common.on(loudRoundRes, [create](Pve& pve, int round) {
    if (round == 1) create(pve);
  });
  return common;
}

/// Creates a boss whose `LoadEnemyCompleted` goes to the table that `defineSpawn` returns.
void createBoss(Pve& pve, int npcId, Name boss, Point point, Spawn spawn = Spawn::OnEntry);

/// Has `step` run when that boss has loaded, and for no other name.
template <HandlerFor<Pve> Fn>
void onLoaded(StageTable& table, Name boss, Fn step) {
  table.on(LoadEnemyCompleted, [boss, step](Pve& pve, Name name) {
    if (name == boss) step(pve);
  });
}

/// Holds a boss who has loaded, and adds him to the enemy preview.
void holdAndPreview(Pve& pve, Name boss, int npcId);

/// Makes a boss destructible and puts him on his path, which ends a hold.
void sendDownPath(Pve& pve, Name boss, int path);

/// The same, and then tells him to walk.
void release(Pve& pve, Name boss, int path);

}  // namespace battlescript::stage
