#include "battlescript/stage/frame/prologue/acts.hpp"
#include "battlescript/stage/frame/prologue/cast.hpp"
#include "battlescript/stage/kit/boss.hpp"

namespace battlescript::stage::prologue {
namespace {

// Lü Bu lies for two seconds. What is armed at his fall is timed to meet what is armed at his return.

void luBuFalls(StageTable& scene) {
  scene.on(EnemyDie, [](Pve& pve) {
    pve.PlaySound(25005);
    roar(pve, "你们这是自寻死路！！");
    pve.LogGuidePveStep(1044);
    for (const int tower : {kFirstTower, kThirdTower, kMaChaosTower}) silence(pve, tower);
    pve.WaitReborn(kLuBu, 2);
    pve.RegEventEnemyReborn(kLuBu);
    pve.RegEventDelayCustom(2.2, "Delay_Shaky");
    pve.RegEventDelayCustom(2.2, "Delay_ZoomIn");
    pve.RegEventDelayCustom(1.95, "Delay_lvbuEffect");
  });
  scene.on("Delay_lvbuEffect", [](Pve& pve) { pve.PlaySpineAddAnim(kLeader, "lvbu", false); });
  scene.on("Delay_Shaky", [](Pve& pve) {
    pve.Shaky(2);
    pve.PlaySound(kGreatRoarSound);
  });
  scene.on("Delay_ZoomIn", [](Pve& pve) { pve.RegEventDelayCustom(1.5, "Delay_Reborn"); });
  // This timeline has 3.3 s to end, or the next act takes its end for that of "animation10".
  scene.on("Delay_Reborn", [](Pve& pve) {
    pve.PlayFightBGM2();
    pve.PlayCsbAnimation("animation6", false);
  });
}

// The blast of his transformation spares nobody, not even his own soldiers.
void heRisesTransformed(StageTable& scene) {
  scene.on(EnemyReborn, [](Pve& pve) {
    pve.PlayCustomAction(kLuBu, "transformation");
    pve.PlaySpine(kVillagers, "zhenfei", false);
    pve.RegEventDelayCustom(0.1, "Delay_Boom");
    pve.RegEventDelayCustom(0.6, "Delay_StopWalk");
    pve.RegEventDelayCustom(1, "Delay_Continue");
    for (const auto& soldier : kArmouredSoldiers) pve.MakeDestructible(soldier.name);
    pve.KillEnemyByNpcId(kKnightType, 2);
    pve.KillEnemyByNpcId(kArmouredType, 2);
  });
  scene.on("Delay_Boom", [](Pve& pve) {
    pve.DestroyAllTower();
    for (const int tower : {kThirdTower, kMaChaosTower, kFirstTower})
      addExplosion(pve, tower, 20010, "idle", "tabaozha");
    pve.PlaySound(kExplosionSound);
    pve.RegEventDelayCustom(0.3, "Delay_Feixu");
    pve.LogGuidePveStep(1045);
  });
  scene.on("Delay_Feixu", [](Pve& pve) {
    addRuin(pve, kMaChaosRuin);
    pve.MoveSpineToCsbBg(kChargedRuin.node, kBattlefield);
    addRuin(pve, kFirstTowerRuin);
    addRuin(pve, kThirdTowerRuin);
  });
  scene.on("Delay_StopWalk", [](Pve& pve) { pve.PauseWalk(kLuBu); });
  scene.on("Delay_Continue", [](Pve& pve) {
    pve.PlaySound(25003);
    roar(pve, "哈哈哈，不堪一击！");
    pve.LogGuidePveStep(1046);
    pve.RegEventDelayCustom(2.5, "Delay_ChangeState");
  });
  scene.on("Delay_ChangeState", [](Pve& pve) { pve.ChangeState(State_Begin_04); });
}

}  // namespace

void defineRebirth(StageScript& script) {
  StageTable& scene = script.table(State_Begin_03);
  luBuFalls(scene);
  heRisesTransformed(scene);
}

}  // namespace battlescript::stage::prologue
