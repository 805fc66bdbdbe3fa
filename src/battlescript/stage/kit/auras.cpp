/*
 * Raises a boss's two auras as a pair, and scripts the stand he makes inside them. A Y event at
 * kAuraLine arms kAuraStand without delay; that step holds him and arms kAuraStandEnd, which
 * bursts the auras and lets him walk. Defining the pause only registers these answers: the Y event
 * itself has to be armed separately.
 */
#include "battlescript/stage/kit/auras.hpp"

#include "battlescript/stage/kit/steps.hpp"

namespace battlescript::stage {
namespace {

constexpr int kAuraSound = 10510;
constexpr double kAttractionRadius = 200;

constexpr int kEatenSoldier = 251007;  // a soldier of chapter 2, in the later chapters too
constexpr double kBallSpeed = 200;
constexpr double kLongerThanAnyFight = 99999;

}  // namespace

void raiseAuras(Pve& pve, Name boss, double drainRadius, double seconds) {
  pve.PlaySound(kAuraSound);
  pve.insertXiXingEnemy(boss, kAttractionRadius, seconds);
  pve.insertDieCircleEnemy(boss, drainRadius, seconds);
}

// A second drain, 0.1 s long and as wide as the attraction, also takes those whom the narrower
// aura has not reached.
void burstAura(Pve& pve, Name boss) { pve.insertDieCircleEnemy(boss, kAttractionRadius, 0.1); }

void startEatingSoldiers(Pve& pve, Name boss, double sealSeconds, double cooldown) {
  pve.insertFreezeSkillEnemy(boss, kEatenSoldier, sealSeconds, cooldown, kBallSpeed, kLongerThanAnyFight);
}

void defineAuraPause(StageTable& fight, Name boss, AuraPause pause) {
  defineLineSteps(fight, {{.y = kAuraLine, .step = kAuraStand}});
  fight.on(kAuraStand, [boss, pause](Pve& pve) {
    if (pause.onlyIfAlive && !pve.isEnemyAlive(boss)) return;
    pve.PauseWalk(boss);
    pve.PlayCustomAction(boss, "skille");
    // The auras are given 10 s whatever standSeconds is.
    raiseAuras(pve, boss, pause.drainRadius, 10);
    pve.RegEventDelayCustom(pause.standSeconds, kAuraStandEnd);
  });
  fight.on(kAuraStandEnd, [boss, pause](Pve& pve) {
    if (pause.onlyIfAlive && !pve.isEnemyAlive(boss)) return;
    burstAura(pve, boss);
    pve.ResumeWalk(boss);
  });
}

}  // namespace battlescript::stage
