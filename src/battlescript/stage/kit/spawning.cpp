/*
 * Takes a boss from creation through a hold to his path; he is created indestructible and stays so
 * until `sendDownPath`.
 */
#include "battlescript/stage/kit/spawning.hpp"

namespace battlescript::stage {

void createBoss(Pve& pve, int npcId, Name boss, Point point, Spawn spawn) {
  // Must be the same `spawn` as given to `defineSpawn`, so that the load callback reaches the
  // table returned there.
  const auto table = spawn == Spawn::Round1 ? std::optional(State_Common) : std::nullopt;
  pve.AddIndestructibleEnemy(npcId, boss, point.x, point.y, LoadEnemyCompleted, table);
}

void holdAndPreview(Pve& pve, Name boss, int npcId) {
  pve.PauseWalk(boss);
  pve.AddEnemyPreview(npcId, 1);
}

void sendDownPath(Pve& pve, Name boss, int path) {
  pve.MakeDestructible(boss);
  pve.MoveEnemyByPath(boss, path);
}

void release(Pve& pve, Name boss, int path) {
  sendDownPath(pve, boss, path);
  pve.ResumeWalk(boss);
}

}  // namespace battlescript::stage
