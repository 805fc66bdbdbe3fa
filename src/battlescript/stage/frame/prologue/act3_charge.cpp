#include "battlescript/stage/frame/prologue/acts.hpp"
#include "battlescript/stage/frame/prologue/cast.hpp"

namespace battlescript::stage::prologue {
namespace {

// Two more towers finish off the waves. Then Lü Bu comes himself, with soldiers whom nothing can harm.

constexpr double kChargeSpeed = 1.3;
constexpr int kChargePath = 5;

void twoHeroesJoin(StageTable& scene) {
  scene.on(Enter, [](Pve& pve) {
    pve.BuildFakeTower(kMaChaosTower, 90001, 7000, 104, 0, 40, 3);
    pve.BuildFakeTower(kThirdTower, 90002, 7000, 400, 0, 40, 3);
    pve.RegEventEnemyAllDie();
    pve.RegEventDelayCustom(0, "AddEnemysWalk");
    pve.RegEventDelayCustom(1, "Delay_LaughAt");
  });
  scene.on("AddEnemysWalk", [](Pve& pve) {
    for (const auto& soldier : kArmouredSoldiers) placeInScene(pve, kArmouredType, soldier.name, soldier.point);
  });
  scene.on("Delay_LaughAt", [](Pve& pve) {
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
    pve.RegEventDelayCustom(0.1, "EnemysMove");
    pve.RegEventDelayCustom(0.8, "Delay_Shake");
    pve.RegEventDelayCustom(1.3, "Delay_Xuli");
  });
  scene.on("EnemysMove", [](Pve& pve) {
    for (const auto& soldier : kArmouredSoldiers) pve.MoveEnemyFromCsbToMap(soldier.name);
    for (const auto& soldier : kArmouredSoldiers) pve.MoveEnemyByPath(soldier.name, soldier.path);
  });
  scene.on("Delay_Shake", [](Pve& pve) {
    pve.Shake(4);
    pve.PlaySound(21011);
  });
}

void heChargesTheFirstTower(StageTable& scene) {
  scene.on("Delay_Xuli", [](Pve& pve) {
    pve.MoveEnemyByPath(kLuBu, kChargePath);
    pve.PlaySound(21012);
    pve.PlayCustomAction(kLuBu, "charge");
    pve.RegEventDelayCustom(0.33, "Delay_Rush");
  });
  scene.on("Delay_Rush", [](Pve& pve) {
    pve.setEnemyWalkSpeed(kLuBu, 70);
    pve.RegEventDelayCustom(0.1, "Delay_Attack");
  });
  scene.on("Delay_Attack", [](Pve& pve) {
    pve.setEnemyWalkSpeed(kLuBu, 1);
    silence(pve, kFirstTower);
    pve.RegEventDelayCustom(0.3, "Delay_GuanYinPing_Boom");
  });
  scene.on("Delay_GuanYinPing_Boom", [](Pve& pve) {
    pve.DestroyTower(kFirstTower);
    addExplosion(pve, kFirstTower, 20018, "baozha", "gyp");
    pve.LogGuidePveStep(1037);
    pve.PlaySound(kExplosionSound);
    pve.RegEventDelayCustom(0.3, "Delay_GuanYinPing_Feixu");
  });
  scene.on("Delay_GuanYinPing_Feixu", [](Pve& pve) {
    addRuin(pve, kChargedRuin);
    pve.RegEventDelayCustom(0.4, "Delay_Machao_Talk");
  });
}

// Three tower skills and a hero skill, over 10.3 s. Lü Bu's health is meant to last until they are through.
void maChaoStrikesBack(StageTable& scene) {
  scene.on("Delay_Machao_Talk", [](Pve& pve) { tell(pve, {{132, 1038}, {118, 1039}, {119, 1040}, {133, 1041}}); });
  scene.on(StoryEnd, [](Pve& pve, int story) {
    if (story != 133) return;
    pve.setGameSpeed(kUsualSpeed);
    pve.MakeDestructible(kLuBu);
    pve.RegEventEnemyDie(kLuBu);
    pve.RegEventDelayCustom(7, "Delay_machao_skill");
    pve.setCommonAttackCD(kMaChaosTower, 99999);  // skills only from here on
    pve.CastTowerSkillA(kMaChaosTower);
    pve.RegEventDelayCustom(2.5, "Delay_machao_Tower_skill");
  });
  scene.on("Delay_machao_Tower_skill", [](Pve& pve) {
    pve.CastTowerSkillA(kMaChaosTower);
    pve.RegEventDelayCustom(2.5, "Delay_machao_Tower_skill2");
  });
  scene.on("Delay_machao_Tower_skill2", [](Pve& pve) {
    pve.CastTowerSkillA(kMaChaosTower);
    pve.LogGuidePveStep(1042);
  });
  scene.on("Delay_machao_skill", [](Pve& pve) {
    pve.PlaySpineAddAnim(kLeader, "machao", false);
    pve.CastHeroSkill(kMaChaosTower);
    pve.RegEventDelayCustom(1.6, "Delay_lvbu_behit");
  });
  scene.on("Delay_lvbu_behit", [](Pve& pve) {
    pve.PauseWalk(kLuBu);
    pve.PlayCustomAction(kLuBu, "behit");
    pve.RegEventDelayCustom(1.7, "Delay_lvbu_behit_end");
    pve.LogGuidePveStep(1043);
  });
  scene.on("Delay_lvbu_behit_end", [](Pve& pve) { pve.ResumeWalk(kLuBu); });
}

}  // namespace

void defineCharge(StageScript& script) {
  StageTable& scene = script.table(State_Begin_03);
  twoHeroesJoin(scene);
  luBuLeapsIn(scene);
  heChargesTheFirstTower(scene);
  maChaoStrikesBack(scene);
}

}  // namespace battlescript::stage::prologue
