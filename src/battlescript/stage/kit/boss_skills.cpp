#include "battlescript/stage/kit/boss_skills.hpp"

#include "battlescript/stage/kit/boss.hpp"

namespace battlescript::stage {
namespace {

constexpr int kSkillABuff = 21;
constexpr int kSkillB = 3009;
constexpr int kMoreThanAnyFightNeeds = 99999;

void defineSkillAStart(StageTable& fight, Name boss, const BusyFlags& flags, Name nextStep) {
  fight.on("skillStart", [boss, &flags, nextStep](Pve& pve) {
    if (!pve.isEnemyAlive(boss) || flags.skillBDoing) return;
    pve.PauseWalk(boss);
    pve.PlayCustomAction(boss, "skilla");
    pve.PlaySound(kGreatSkillSound);
    pve.RegEventDelayCustom(1, nextStep);
  });
}

}  // namespace

void defineWalkingSkillA(StageTable& fight, Name boss, const BusyFlags& flags) {
  defineSkillAStart(fight, boss, flags, "delay_rwalk1");
  fight.on("delay_rwalk1", [boss](Pve& pve) {
    pve.ResumeWalk(boss);
    pve.addBuffWithoutEnemy(boss, kSkillABuff, true);
  });
}

void defineHeldSkillA(StageTable& fight, Name boss, const BusyFlags& flags) {
  defineSkillAStart(fight, boss, flags, "delay_addbuff");
  fight.on("delay_addbuff", [boss, &flags](Pve& pve) {
    pve.addBuffWithoutEnemy(boss, kSkillABuff, true);
    if (pve.isEnemyAlive(boss) && flags.canwalk) pve.ResumeWalk(boss);
  });
}

void defineLateRelease(StageTable& fight, Name boss, int path, BusyFlags& flags) {
  fight.on("come_on", [boss, path, &flags](Pve& pve) {
    release(pve, boss, path);
    pve.RegEventDelayCustom(1, "rewalk");
    flags.canwalk = true;
  });
  fight.on("rewalk", [boss](Pve& pve) { pve.ResumeWalk(boss); });
}

void armSkillA(Pve& pve, double interval) {
  pve.RegEventDelayGlobal(interval, kMoreThanAnyFightNeeds, 5, State_Begin, "skillStart");
}

void defineSkillB(StageTable& fight, Name boss, BusyFlags& flags) {
  fight.on(onEnemyYEvent, [boss, &flags](Pve& pve) {
    if (!pve.isEnemyAlive(boss)) return;
    flags.skillBDoing = true;
    pve.PauseWalk(boss);
    pve.EnemySetAnimation(boss, "skillb_a", false);
    pve.EnemyAddAnimation(boss, "skillb_b", true);
    pve.CastSkillWithNpc(kSkillB, 0, boss);
    pve.RegEventDelayCustom(7, "delay_rwalk2");
  });
  fight.on("delay_rwalk2", [boss](Pve& pve) {
    pve.ResumeWalk(boss);
    pve.EnemySetAnimation(boss, "skillb_c", false);
    pve.RegEventDelayCustom(0.9, "delay_skillb_end");
  });
  fight.on("delay_skillb_end", [boss, &flags](Pve& pve) {
    pve.PlayCustomAction(boss, "walk");
    pve.ResumeWalk(boss);
    flags.skillBDoing = false;
  });
}

}  // namespace battlescript::stage
