/*
 * Splits the answer to a boss's death in two: one function registers the death with the host, the
 * other puts the handlers for it, and for any delayed step, into the fight's table.
 */
#include "battlescript/stage/kit/wrap_up.hpp"

#include "battlescript/stage/kit/boss_ids.hpp"

namespace battlescript::stage {
namespace {

constexpr double kClearDelay = 1.8;
constexpr StepName kClearLater{"winwin"};
constexpr StepName kClearAfterShake{"win"};

}  // namespace

void armWrapUp(Pve& pve, Name boss, WrapUp wrapUp) {
  if (wrapUp != WrapUp::Unarmed) pve.RegEventEnemyDie(boss);
}

// The EnemyDie handlers take no name, so they answer every death armed in this fight, not just the
// boss's.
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
    // Neither adds a handler; the two differ only in armWrapUp, which skips Unarmed.
    case WrapUp::Nothing:
    case WrapUp::Unarmed: break;
  }
}

}  // namespace battlescript::stage
