/*
 * Fixes the order of a boss's reads, actions and casts, since a point read before his action or
 * his hold can differ from one read after it. Nothing here lets him walk again: after windUp,
 * aimStopAndShout or a standing cast, the stage has to resume him. The standing cast is a chain in
 * which each step arms the next.
 */
#include "battlescript/stage/kit/casting.hpp"

#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/steps.hpp"

namespace battlescript::stage {
namespace {

constexpr int kStandingSkill = 3031;
constexpr StepName kStandingCastHit{"Delay_301"};

void shoutAt(Pve& pve, Point point, const MapShout& shout) {
  const Point bubble = point + shout.offset;
  pve.ShoutOnMap(shout.text, bubble.x, bubble.y, 2);
}

}  // namespace

void castAtBoss(Pve& pve, Name boss, int skillId) {
  const Point point = pve.getEnemyPos(boss);
  pve.CastSkillWithPos(skillId, point.x, point.y);
}

void aimActAndCast(Pve& pve, Name boss, Name action, int skillId) {
  const Point point = pve.getEnemyPos(boss);
  pve.PlayCustomAction(boss, action);
  pve.CastSkillWithPos(skillId, point.x, point.y);
}

void actAimAndCast(Pve& pve, Name boss, Name action, int skillId) {
  pve.PlayCustomAction(boss, action);
  castAtBoss(pve, boss, skillId);
}

void actAndCastFromBoss(Pve& pve, Name boss, Name action, int skillId) {
  pve.PlayCustomAction(boss, action);
  pve.CastSkillWithNpc(skillId, 0, boss);
}

// The spell's skill is not cast here; that is left to castStep.
void windUp(Pve& pve, Name boss, const Spell& spell, StepName castStep) {
  pve.PauseWalk(boss);
  pve.PlayCustomAction(boss, spell.action);
  pve.Shout(boss, spell.cry, 35, -40);
  pve.PlaySound(spell.sound);
  pve.RegEventDelayCustom(spell.leadTime, castStep);
}

void defineStandingCast(StageTable& fight, Name boss) {
  whileAlive(fight, boss, kStandingCast, [boss](Pve& pve) {
    pve.PauseWalk(boss);
    pve.PlayCustomAction(boss, "skillb");
    pve.RegEventDelayCustom(1.5, kStandingCastHit);
  });
  // Counted from the stop, the cast comes at 1.5 s and kAfterStandingCast at 1.5 + 0.5 = 2 s. If
  // he dies before the cast, the chain breaks off and kAfterStandingCast is not armed.
  whileAlive(fight, boss, kStandingCastHit, [boss](Pve& pve) {
    castAtBoss(pve, boss, kStandingSkill);
    pve.RegEventDelayCustom(0.5, kAfterStandingCast);
  });
}

void announceHaste(Pve& pve, Name boss) {
  pve.Shout(boss, kHasteCry, 35, -48);
  pve.PlaySound(kHasteSound);
  pve.PlaySkillActionSpeedUp(boss);
}

void castSeal(Pve& pve, Name boss, Name action, const Slots& slots, double seconds) {
  pve.PlayCustomAction(boss, action);
  pve.PlaySound(kSealSound);
  seal(pve, slots, seconds);
}

void shoutAtBoss(Pve& pve, Name boss, const MapShout& shout) { shoutAt(pve, pve.getEnemyPos(boss), shout); }

void aimStopAndShout(Pve& pve, Name boss, const MapShout& shout) {
  // Read before the hold, so the bubble is placed from where he was when the call came.
  const Point point = pve.getEnemyPos(boss);
  pve.PauseWalk(boss);
  shoutAt(pve, point, shout);
}

}  // namespace battlescript::stage
