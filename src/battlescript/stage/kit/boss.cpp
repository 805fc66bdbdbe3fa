/*
 * Turns tables of times, batches, heights and slots into delayed steps, Y events and seals for a
 * boss fight. The arm functions act on a running fight, while the define functions register
 * answers on the stage's table, so lines and wrap-ups need both halves with the same value. A boss
 * is created indestructible and loses that in sendDownPath, just before he gets his path.
 */
#include "battlescript/stage/kit/boss.hpp"

namespace battlescript::stage {
namespace {

constexpr double kClearDelay = 1.8;
constexpr StepName kClearLater{"winwin"};
constexpr StepName kClearAfterShake{"win"};

}  // namespace

void createBoss(Pve& pve, int npcId, Name boss, Point point, Spawn spawn) {
  // Outside Round1 no table is named, and the call gets an empty optional.
  const auto table = spawn == Spawn::Round1 ? std::optional(State_Common) : std::nullopt;
  pve.AddIndestructibleEnemy(npcId, boss, point.x, point.y, LoadEnemyCompleted, table);
}

void holdAndPreview(Pve& pve, Name boss, int npcId) {
  pve.PauseWalk(boss);
  pve.AddEnemyPreview(npcId, 1);
}

void armSteps(Pve& pve, const TimedSteps& steps) {
  for (const auto& [seconds, step] : steps) pve.RegEventDelayCustom(seconds, step);
}

void defineBatchSteps(StageTable& fight, const BatchSteps& steps) {
  if (steps.empty()) return;
  fight.on(onRoundBatchStart, [steps](Pve& pve, int /*round*/, int batch) {
    // The round is ignored, so a batch number that comes back in a later round arms its rows
    // again. Rows that share a batch are armed together.
    for (const BatchStep& row : steps) {
      if (row.batch == batch) pve.RegEventDelayCustom(row.seconds, row.step);
    }
  });
}

void armLines(Pve& pve, Name boss, const LineSteps& lines) {
  for (const LineStep& line : lines) pve.insertYEvent(boss, line.y);
}

void defineLineSteps(StageTable& fight, const LineSteps& lines) {
  // Whichever enemy reports the height sets off the step; that it is the boss is not checked.
  fight.on(onEnemyYEvent, [lines](Pve& pve, Name /*enemy*/, int y) {
    for (const LineStep& line : lines) {
      if (line.y == y) pve.RegEventDelayCustom(0, line.step);
    }
  });
}

void sendDownPath(Pve& pve, Name boss, int path) {
  pve.MakeDestructible(boss);
  pve.MoveEnemyByPath(boss, path);
}

void release(Pve& pve, Name boss, int path) {
  sendDownPath(pve, boss, path);
  // Undoes the PauseWalk of holdAndPreview, which sendDownPath leaves alone.
  pve.ResumeWalk(boss);
}

void castAtBoss(Pve& pve, Name boss, int skillId) {
  const Point point = pve.getEnemyPos(boss);
  pve.CastSkillWithPos(skillId, point.x, point.y);
}

void seal(Pve& pve, const Slots& slots, double seconds) {
  for (const int slot : slots) pve.FreezeTower(slot, seconds);
}

void sealWithEffect(Pve& pve, const Slots& slots, double seconds, int effectId) {
  for (const int slot : slots) pve.FreezeTowerWihtEffect(slot, seconds, effectId);
}

void armWrapUp(Pve& pve, Name boss, WrapUp wrapUp) {
  // WrapUp::Nothing still registers the boss's death, although defineWrapUp gives no answer to it;
  // Unarmed does not even register it.
  if (wrapUp != WrapUp::Unarmed) pve.RegEventEnemyDie(boss);
}

void defineWrapUp(StageTable& fight, WrapUp wrapUp) {
  switch (wrapUp) {
    case WrapUp::ClearField:
      fight.on(EnemyDie, [](Pve& pve) {
        pve.KillAllEnemy();
        pve.Shake(kDeathShake);
      });
      break;
    case WrapUp::ClearLater:
      fight.on(EnemyDie, [](Pve& pve) { pve.RegEventDelayCustom(kClearDelay, kClearLater); });
      fight.on(kClearLater, [](Pve& pve) { pve.KillAllEnemy(); });
      break;
    case WrapUp::ShakeAndClearLater:
      fight.on(EnemyDie, [](Pve& pve) {
        pve.Shake(kDeathShake);
        pve.RegEventDelayCustom(kClearDelay, kClearAfterShake);
      });
      fight.on(kClearAfterShake, [](Pve& pve) { pve.KillAllEnemy(); });
      break;
    case WrapUp::ShakeOnly: fight.on(EnemyDie, [](Pve& pve) { pve.Shake(kDeathShake); }); break;
    case WrapUp::Nothing:
    case WrapUp::Unarmed: break;
  }
}

}  // namespace battlescript::stage
