#include "battlescript/stage/frame/prologue/acts.hpp"
#include "battlescript/stage/frame/prologue/cast.hpp"
#include "battlescript/stage/kit/boss.hpp"

namespace battlescript::stage::prologue {
namespace {

// Two more towers finish off the waves. Then Lü Bu comes himself, with soldiers whom nothing can harm, falls to Ma
// Chao, and rises again to destroy every tower. All of it is one table, `State_Begin_03`.

constexpr double kChargeSpeed = 1.3;
constexpr int kChargePath = 5;

// The steps, in the order in which they come.
constexpr StepName kBringArmour{"AddEnemysWalk"};
constexpr StepName kLaughAt{"Delay_LaughAt"};
constexpr StepName kArmourGoes{"EnemysMove"};
constexpr StepName kLanding{"Delay_Shake"};
constexpr StepName kGathering{"Delay_Xuli"};
constexpr StepName kRush{"Delay_Rush"};
constexpr StepName kStrike{"Delay_Attack"};
constexpr StepName kTowerBlows{"Delay_GuanYinPing_Boom"};
constexpr StepName kTowerFalls{"Delay_GuanYinPing_Feixu"};
constexpr StepName kMaChaoTalks{"Delay_Machao_Talk"};
constexpr StepName kSecondTowerSkill{"Delay_machao_Tower_skill"};
constexpr StepName kThirdTowerSkill{"Delay_machao_Tower_skill2"};
constexpr StepName kHeroSkill{"Delay_machao_skill"};
constexpr StepName kLuBuIsHit{"Delay_lvbu_behit"};
constexpr StepName kLuBuRecovers{"Delay_lvbu_behit_end"};
constexpr StepName kRisingEffect{"Delay_lvbuEffect"};
// He rises here, 2 s after his fall.
constexpr StepName kTowersBlow{"Delay_Boom"};
constexpr StepName kRisingShake{"Delay_Shaky"};
constexpr StepName kBeforeRebirthScene{"Delay_ZoomIn"};
constexpr StepName kTowersFall{"Delay_Feixu"};
constexpr StepName kHeStops{"Delay_StopWalk"};
constexpr StepName kHeGloats{"Delay_Continue"};
constexpr StepName kRebirthScene{"Delay_Reborn"};
constexpr StepName kOnToTheChallenge{"Delay_ChangeState"};

void twoHeroesJoin(StageTable& scene) {
  scene.on(Enter, [](Pve& pve) {
    pve.BuildFakeTower(kMaChaosTower, 90001, 7000, 104, 0, 40, 3);
    pve.BuildFakeTower(kThirdTower, 90002, 7000, 400, 0, 40, 3);
    pve.RegEventEnemyAllDie();
    pve.RegEventDelayCustom(0, kBringArmour);
    pve.RegEventDelayCustom(1, kLaughAt);
  });
  scene.on(kBringArmour, [](Pve& pve) {
    for (const auto& soldier : kArmouredSoldiers) placeInScene(pve, kArmouredType, soldier.name, soldier.point);
  });
  scene.on(kLaughAt, [](Pve& pve) {
    pve.PlaySound(25002);
    taunt(pve, "多管闲事，送死而已！");
    pve.LogGuidePveStep(1035);
  });
}

void luBuLeapsIn(StageTable& scene) {
  scene.on(EnemyAllDie, [](Pve& pve) {
    pve.setGameSpeed(kChargeSpeed);
    pve.PlayCustomAction(kLuBu, "angry");
    pve.PlaySound(25004);
    taunt(pve, "还要我亲自出手！");
    pve.LogGuidePveStep(1036);
    pve.RegEventDelay(0.1);
  });
  scene.on(Delay, [](Pve& pve) {
    pve.JumpEnemyTo(kLuBu, 320, 700);
    pve.RegEventDelayCustom(0.1, kArmourGoes);
    pve.RegEventDelayCustom(0.8, kLanding);
    pve.RegEventDelayCustom(1.3, kGathering);
  });
  scene.on(kArmourGoes, [](Pve& pve) {
    for (const auto& soldier : kArmouredSoldiers) pve.MoveEnemyFromCsbToMap(soldier.name);
    for (const auto& soldier : kArmouredSoldiers) pve.MoveEnemyByPath(soldier.name, soldier.path);
  });
  scene.on(kLanding, [](Pve& pve) {
    pve.Shake(4);
    pve.PlaySound(21011);
  });
}

void heChargesTheFirstTower(StageTable& scene) {
  scene.on(kGathering, [](Pve& pve) {
    pve.MoveEnemyByPath(kLuBu, kChargePath);
    pve.PlaySound(21012);
    pve.PlayCustomAction(kLuBu, "charge");
    pve.RegEventDelayCustom(0.33, kRush);
  });
  scene.on(kRush, [](Pve& pve) {
    pve.setEnemyWalkSpeed(kLuBu, 70);
    pve.RegEventDelayCustom(0.1, kStrike);
  });
  scene.on(kStrike, [](Pve& pve) {
    pve.setEnemyWalkSpeed(kLuBu, 1);
    silence(pve, kFirstTower);
    pve.RegEventDelayCustom(0.3, kTowerBlows);
  });
  scene.on(kTowerBlows, [](Pve& pve) {
    pve.DestroyTower(kFirstTower);
    addExplosion(pve, kFirstTower, 20018, "baozha", "gyp");
    pve.LogGuidePveStep(1037);
    pve.PlaySound(kExplosionSound);
    pve.RegEventDelayCustom(0.3, kTowerFalls);
  });
  scene.on(kTowerFalls, [](Pve& pve) {
    addRuin(pve, kChargedRuin);
    pve.RegEventDelayCustom(0.4, kMaChaoTalks);
  });
}

// Three tower skills and a hero skill, over 10.3 s. Lü Bu's health is meant to last until they are through.
void maChaoStrikesBack(StageTable& scene) {
  scene.on(kMaChaoTalks, [](Pve& pve) { tell(pve, {{132, 1038}, {118, 1039}, {119, 1040}, {133, 1041}}); });
  scene.on(StoryEnd, [](Pve& pve, int story) {
    if (story != 133) return;
    pve.setGameSpeed(kUsualSpeed);
    pve.MakeDestructible(kLuBu);
    pve.RegEventEnemyDie(kLuBu);
    pve.RegEventDelayCustom(7, kHeroSkill);       // armed first, although the tower's skills come before it
    pve.setCommonAttackCD(kMaChaosTower, 99999);  // skills only from here on
    pve.CastTowerSkillA(kMaChaosTower);
    pve.RegEventDelayCustom(2.5, kSecondTowerSkill);
  });
  scene.on(kSecondTowerSkill, [](Pve& pve) {
    pve.CastTowerSkillA(kMaChaosTower);
    pve.RegEventDelayCustom(2.5, kThirdTowerSkill);
  });
  scene.on(kThirdTowerSkill, [](Pve& pve) {
    pve.CastTowerSkillA(kMaChaosTower);
    pve.LogGuidePveStep(1042);
  });
  scene.on(kHeroSkill, [](Pve& pve) {
    pve.PlaySpineAddAnim(kLeader, "machao", false);
    pve.CastHeroSkill(kMaChaosTower);
    pve.RegEventDelayCustom(1.6, kLuBuIsHit);
  });
  scene.on(kLuBuIsHit, [](Pve& pve) {
    pve.PauseWalk(kLuBu);
    pve.PlayCustomAction(kLuBu, "behit");
    pve.RegEventDelayCustom(1.7, kLuBuRecovers);
    pve.LogGuidePveStep(1043);
  });
  scene.on(kLuBuRecovers, [](Pve& pve) { pve.ResumeWalk(kLuBu); });
}

// Lü Bu lies for two seconds. What is armed at his fall is timed to meet what is armed at his return.
void luBuFalls(StageTable& scene) {
  scene.on(EnemyDie, [](Pve& pve) {
    pve.PlaySound(25005);
    roar(pve, "你们这是自寻死路！！");
    pve.LogGuidePveStep(1044);
    for (const int tower : {kFirstTower, kThirdTower, kMaChaosTower}) silence(pve, tower);
    pve.WaitReborn(kLuBu, 2);
    pve.RegEventEnemyReborn(kLuBu);
    // Armed in this order, as it is meant to be: the effect comes first but is armed last, and at 2.2 s the shake
    // runs before the step that leads to the rebirth scene.
    pve.RegEventDelayCustom(2.2, kRisingShake);
    pve.RegEventDelayCustom(2.2, kBeforeRebirthScene);
    pve.RegEventDelayCustom(1.95, kRisingEffect);
  });
  scene.on(kRisingEffect, [](Pve& pve) { pve.PlaySpineAddAnim(kLeader, "lvbu", false); });
  scene.on(kRisingShake, [](Pve& pve) {
    pve.Shaky(2);
    pve.PlaySound(kGreatRoarSound);
  });
  scene.on(kBeforeRebirthScene, [](Pve& pve) { pve.RegEventDelayCustom(1.5, kRebirthScene); });
  // Nothing waits for this timeline's end, which must come before the next act starts "animation10" (3.3 s later when
  // he is reborn after 2 s), or not at all: that act takes a later end for that of its own timeline.
  scene.on(kRebirthScene, [](Pve& pve) {
    pve.PlayFightBGM2();
    pve.PlayCsbAnimation("animation6", false);
  });
}

// The blast of his transformation spares nobody, not even his own soldiers.
void heRisesTransformed(StageTable& scene) {
  scene.on(EnemyReborn, [](Pve& pve) {
    pve.PlayCustomAction(kLuBu, "transformation");
    pve.PlaySpine(kVillagers, "zhenfei", false);
    pve.RegEventDelayCustom(0.1, kTowersBlow);
    pve.RegEventDelayCustom(0.6, kHeStops);
    pve.RegEventDelayCustom(1, kHeGloats);
    // The blast is armed before the field is cleared, as it is meant to be.
    for (const auto& soldier : kArmouredSoldiers) pve.MakeDestructible(soldier.name);
    pve.KillEnemyByNpcId(kKnightType, 2);
    pve.KillEnemyByNpcId(kArmouredType, 2);
  });
  scene.on(kTowersBlow, [](Pve& pve) {
    pve.DestroyAllTower();
    for (const int tower : {kThirdTower, kMaChaosTower, kFirstTower})
      addExplosion(pve, tower, 20010, "idle", "tabaozha");
    pve.PlaySound(kExplosionSound);
    pve.RegEventDelayCustom(0.3, kTowersFall);
    pve.LogGuidePveStep(1045);
  });
  scene.on(kTowersFall, [](Pve& pve) {
    addRuin(pve, kMaChaosRuin);
    pve.MoveSpineToCsbBg(kChargedRuin.node, kBattlefield);
    addRuin(pve, kFirstTowerRuin);
    addRuin(pve, kThirdTowerRuin);
  });
  scene.on(kHeStops, [](Pve& pve) { pve.PauseWalk(kLuBu); });
  scene.on(kHeGloats, [](Pve& pve) {
    pve.PlaySound(25003);
    roar(pve, "哈哈哈，不堪一击！");
    pve.LogGuidePveStep(1046);
    pve.RegEventDelayCustom(2.5, kOnToTheChallenge);
  });
  scene.on(kOnToTheChallenge, [](Pve& pve) { pve.ChangeState(State_Begin_04); });
}

}  // namespace

void defineCharge(StageScript& script) {
  StageTable& scene = script.table(State_Begin_03);
  twoHeroesJoin(scene);
  luBuLeapsIn(scene);
  heChargesTheFirstTower(scene);
  maChaoStrikesBack(scene);
  luBuFalls(scene);
  heRisesTransformed(scene);
}

}  // namespace battlescript::stage::prologue
