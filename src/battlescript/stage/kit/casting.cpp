#include "battlescript/stage/kit/casting.hpp"

namespace battlescript::stage {
namespace {

void shoutAt(Pve& pve, Point point, const MapShout& shout) {
  const Point bubble = point + shout.offset;
  pve.ShoutOnMap(shout.text, bubble.x, bubble.y, 2);
}

}  // namespace

void aimAndCast(Pve& pve, Name boss, Name action, int skillId) {
  const Point point = pve.getEnemyPos(boss);
  pve.PlayCustomAction(boss, action);
  pve.CastSkillWithPos(skillId, point.x, point.y);
}

void castFromBoss(Pve& pve, Name boss, Name action, int skillId) {
  pve.PlayCustomAction(boss, action);
  pve.CastSkillWithNpc(skillId, 0, boss);
}

void windUp(Pve& pve, Name boss, const Spell& spell, Name castStep) {
  pve.PauseWalk(boss);
  pve.PlayCustomAction(boss, spell.action);
  pve.Shout(boss, spell.cry, 35, -40);
  pve.PlaySound(spell.sound);
  pve.RegEventDelayCustom(spell.leadTime, castStep);
}

void castSeal(Pve& pve, Name boss, Name action, const Slots& slots, double seconds) {
  pve.PlayCustomAction(boss, action);
  pve.PlaySound(kSealSound);
  seal(pve, slots, seconds);
}

void shoutAtBoss(Pve& pve, Name boss, const MapShout& shout) { shoutAt(pve, pve.getEnemyPos(boss), shout); }

void stopAndShout(Pve& pve, Name boss, const MapShout& shout) {
  const Point point = pve.getEnemyPos(boss);
  pve.PauseWalk(boss);
  shoutAt(pve, point, shout);
}

}  // namespace battlescript::stage
