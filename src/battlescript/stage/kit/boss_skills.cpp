/*
 * Runs the two skills of a buffing boss as chains of delayed steps that share one BusyFlags. Skill
 * B raises skillBDoing while he stands, which makes skill A return at once; the release sets
 * canwalk, which lets a held boss walk on after skill A. The handlers keep the flags by reference,
 * so the flags must live as long as the handlers can run.
 */
#include "battlescript/stage/kit/boss_skills.hpp"

#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/spawning.hpp"

namespace battlescript::stage {
namespace {

constexpr int kSkillABuff = 21;
constexpr int kSkillB = 3009;
constexpr int kMoreThanAnyFightNeeds = 99999;

constexpr StepName kSkillA{"skillStart"};
constexpr StepName kSkillAWalkOn{"delay_rwalk1"};
constexpr StepName kSkillABuffStep{"delay_addbuff"};
constexpr StepName kRewalk{"rewalk"};
constexpr StepName kSkillBWalkOn{"delay_rwalk2"};
constexpr StepName kSkillBEnd{"delay_skillb_end"};

void defineSkillAStart(StageTable& fight, Name boss, const BusyFlags& flags, StepName nextStep) {
  fight.on(kSkillA, [boss, &flags, nextStep](Pve& pve) {
    if (!pve.isEnemyAlive(boss) || flags.skillBDoing) return;
    pve.PauseWalk(boss);
    pve.PlayCustomAction(boss, "skilla");
    pve.PlaySound(kGreatSkillSound);
    pve.RegEventDelayCustom(1, nextStep);
  });
}

}  // namespace

void defineWalkingSkillA(StageTable& fight, Name boss, const BusyFlags& flags) {
  defineSkillAStart(fight, boss, flags, kSkillAWalkOn);
  fight.on(kSkillAWalkOn, [boss](Pve& pve) {
    pve.ResumeWalk(boss);
    pve.addBuffWithoutEnemy(boss, kSkillABuff, true);
  });
}

void defineHeldSkillA(StageTable& fight, Name boss, const BusyFlags& flags) {
  defineSkillAStart(fight, boss, flags, kSkillABuffStep);
  fight.on(kSkillABuffStep, [boss, &flags](Pve& pve) {
    // The buff goes out even if he died in the second since skill A began. Resuming him before
    // canwalk is set would end his hold too early.
    pve.addBuffWithoutEnemy(boss, kSkillABuff, true);
    if (pve.isEnemyAlive(boss) && flags.canwalk) pve.ResumeWalk(boss);
  });
}

void defineLateRelease(StageTable& fight, Name boss, int path, BusyFlags& flags) {
  fight.on(kComeOn, [boss, path, &flags](Pve& pve) {
    release(pve, boss, path);
    pve.RegEventDelayCustom(1, kRewalk);
    flags.canwalk = true;
  });
  fight.on(kRewalk, [boss](Pve& pve) { pve.ResumeWalk(boss); });
}

void armSkillA(Pve& pve, double interval) {
  pve.RegEventDelayGlobal(interval, kMoreThanAnyFightNeeds, 5, State_Begin, kSkillA);
}

void defineSkillB(StageTable& fight, Name boss, BusyFlags& flags) {
  fight.on(onEnemyYEvent, [boss, &flags](Pve& pve) {
    if (!pve.isEnemyAlive(boss)) return;
    // Stays up for 7 + 0.9 = 7.9 s. With skill A armed at an interval of 10, its turns come at 5,
    // 15 and 25 s; if he reaches his line at 14 s, the turn at 15 is dropped and the next is at
    // 25.
    flags.skillBDoing = true;
    pve.PauseWalk(boss);
    pve.EnemySetAnimation(boss, "skillb_a", false);
    pve.EnemyAddAnimation(boss, "skillb_b", true);
    pve.CastSkillWithNpc(kSkillB, 0, boss);
    pve.RegEventDelayCustom(7, kSkillBWalkOn);
  });
  fight.on(kSkillBWalkOn, [boss](Pve& pve) {
    pve.ResumeWalk(boss);
    pve.EnemySetAnimation(boss, "skillb_c", false);
    pve.RegEventDelayCustom(0.9, kSkillBEnd);
  });
  // Does not ask whether he lives, so the flag comes down even if he died meanwhile.
  fight.on(kSkillBEnd, [boss, &flags](Pve& pve) {
    pve.PlayCustomAction(boss, "walk");
    pve.ResumeWalk(boss);
    flags.skillBDoing = false;
  });
}

}  // namespace battlescript::stage
