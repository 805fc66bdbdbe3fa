/*
 * Plays the opening of the prologue as a chain of scripted scenes. Each scene fills the table of
 * one state: Enter starts a timeline, a story or a timer, the event that ends it leads to the next
 * step, and the last step changes the state. Lü Bu and his soldiers are placed by name in the
 * second scene, and later scenes reach them by the same names. The last scene moves them to the
 * map and begins the fight.
 */
#include "battlescript/stage/frame/prologue/acts.hpp"
#include "battlescript/stage/frame/prologue/cast.hpp"

namespace battlescript::stage::prologue {
namespace {

// Nothing is fought yet: the view pans between the village and the enemy, while the stories tell who is who.

// Lü Bu's second figure, two towers, and the ruins, explosions and marks of the later acts.
constexpr int kFigures[] = {10299, 1014, 1071, 20006, 49999, 20009, 20010, 20011, 20018, 20019};
constexpr int kPortraits[] = {8, 9, 1133, 1134, 1299, 1503, 1509, 1510, 1511, 1512, 1518, 1526};

constexpr double kPanSpeed = 1.45;

// The steps of the scenes, in the order in which they come.
constexpr StepName kBringSoldiers{"AddEnemy"};       // State_Construct_00
constexpr StepName kFirstStories{"Delay_Story"};     // State_Construct_00
constexpr StepName kStoriesWhileWalking{"waklEnd"};  // State_Construct_01
constexpr StepName kLordTalks{"Delay_Talk"};         // State_Construct_04
constexpr StepName kLordRides{"Delay_Walk"};         // State_Construct_04

// Sets the speed of the game and does not put it back. The steps after animation2 and animation3
// return to kUsualSpeed themselves; without that the game would stay at 1.45.
void pan(Pve& pve, Name timeline) {
  pve.setGameSpeed(kPanSpeed);
  pve.PlayCsbAnimation(timeline, false);
}

void theCurtainRises(StageTable& scene) {
  scene.on(Enter, [](Pve& pve) {
    pve.setGameSpeed(kUsualSpeed);
    for (const int figure : kFigures) pve.PreloadSpine(figure);
    for (const int portrait : kPortraits) pve.PreloadSpine(portrait);
    // RegEventDelay comes back as the plain Delay event, RegEventDelayCustom as the step it names.
    // The short wait puts the loading of the scene into a step after the preloads.
    pve.RegEventDelay(0.01);
  });
  scene.on(Delay, [](Pve& pve) {
    pve.InitCsb("UI/Guide/GuideAnimation");
    pve.PlayCsbAnimation("animation9", false);
    pve.MoveNodeFromCsdToMap(kLeader);
    pve.setNodeZOrder(kLeader, 20001);
  });
  scene.on(AnimationEnd, [](Pve& pve) { pve.ChangeState(State_Construct_00); });
}

void luBuAppears(StageTable& scene) {
  scene.on(Enter, [](Pve& pve) {
    placeInScene(pve, kLuBuType, kLuBu, {320, 1630});
    pve.PlayCsbAnimation("animation1", false);
    pve.PlaySpineAddAnim(kVillagers, "idle1", true);
    pve.LogGuidePveStep(1013);
    pve.RegEventDelayCustom(0, kBringSoldiers);
  });
  scene.on(kBringSoldiers, [](Pve& pve) {
    for (const auto& soldier : kShieldSoldiers) placeInScene(pve, kShieldType, soldier.name, soldier.point);
  });
  scene.on(AnimationEnd, [](Pve& pve) { pve.RegEventDelayCustom(4.5, kFirstStories); });
  // The second numbers carry on the count of LogGuidePveStep: 1013 on entry, 1014 and 1015 here,
  // 1016 and 1017 in the next scene, then 1018.
  scene.on(kFirstStories, [](Pve& pve) { tell(pve, {{100, 1014}, {101, 1015}}); });
  scene.on(StoryEnd, [](Pve& pve) { pve.ChangeState(State_Construct_01); });
}

void hisSoldiersAdvance(StageTable& scene) {
  scene.on(Enter, [](Pve& pve) { pan(pve, "animation2"); });
  scene.on(AnimationEnd, [](Pve& pve) {
    pve.setGameSpeed(kUsualSpeed);
    // An offset, not a target: each soldier moves by -80 in y within 1.6 s, so the ranks keep
    // their spacing. The stories open after 1 s, with 0.6 s of the walk left.
    for (const auto& soldier : kShieldSoldiers) pve.EnemyWalkBy(soldier.name, 1.6, 0, -80, kScene);
    pve.RegEventDelayCustom(1, kStoriesWhileWalking);  // the stories open while they still walk
    pve.ResumeEnemyAvatar(kLuBu);
  });
  scene.on(kStoriesWhileWalking, [](Pve& pve) { tell(pve, {{102, 1016}, {103, 1017}}); });
  scene.on(StoryEnd, [](Pve& pve) { pve.ChangeState(State_Construct_02); });
}

void theVillagersRun(StageTable& scene) {
  scene.on(Enter, [](Pve& pve) { pan(pve, "animation3"); });
  scene.on(AnimationEnd, [](Pve& pve) {
    pve.setGameSpeed(kUsualSpeed);
    pve.ShowStory(104);
    pve.LogGuidePveStep(1018);
    pve.ResumeEnemyAvatar(kLuBu);
  });
  scene.on(StoryEnd, [](Pve& pve) {
    pve.PlaySpine(kVillagers, "run", false);
    pve.RegEventDelay(2);
  });
  scene.on(Delay, [](Pve& pve) { pve.ChangeState(State_Construct_04); });
}

void theLordRidesOut(StageTable& scene) {
  scene.on(Enter, [](Pve& pve) {
    pve.ShowStory(105);
    pve.LogGuidePveStep(1019);
  });
  // The story's number tells which round of talk is over: 105 stands alone, 110 closes 106 to 110,
  // and 113 closes 111 to 113. Other numbers do nothing, so a story added at the end of a round
  // must take over its branch here.
  scene.on(StoryEnd, [](Pve& pve, int story) {
    if (story == 105) {  // he appears
      villagersPlay(pve, "zhugongchuxian", "zhugongduihua");
      pve.RegEventDelayCustom(2, kLordTalks);
    } else if (story == 110) {  // he mounts
      villagersPlay(pve, "zhugongqima", "zhugongdaiji");
      pve.RegEventDelayCustom(3.4, kLordRides);
    } else if (story == 113) {  // he gets his first tower, and no skills yet
      pve.BuildFakeTower(kFirstTower, 17200, 4000, 100, 0, 32, 3);
      for (const int skill : {1, 2, 3}) pve.SetSkillVisible(skill, false);
      pve.RegEventDelay(1);
    }
  });
  scene.on(kLordTalks, [](Pve& pve) { tell(pve, {{106, 1020}, {107, 1021}, {108, 1022}, {109, 1023}, {110, 1024}}); });
  scene.on(kLordRides, [](Pve& pve) { pan(pve, "animation5"); });
  // After this pan the game keeps its speed until the fight starts.
  scene.on(AnimationEnd, [](Pve& pve) {
    tell(pve, {{111, 1025}, {112, 1026}, {113, 1027}});
    pve.ResumeEnemyAvatar(kLuBu);
  });
  scene.on(Delay, [](Pve& pve) {
    // Lü Bu moves to the map too, but only the soldiers become destructible. The loops are
    // separate, so all of them are on the map before the first can be destroyed.
    pve.MoveEnemyFromCsbToMap(kLuBu);
    for (const auto& soldier : kShieldSoldiers) pve.MoveEnemyFromCsbToMap(soldier.name);
    for (const auto& soldier : kShieldSoldiers) pve.MakeDestructible(soldier.name);
    pve.BeginFight();
  });
}

}  // namespace

// The order of play comes from the ChangeState calls, not from the order here. State_Construct_02
// leads straight to State_Construct_04.
void defineVillage(StageScript& script) {
  theCurtainRises(script.table(init_script));
  luBuAppears(script.table(State_Construct_00));
  hisSoldiersAdvance(script.table(State_Construct_01));
  theVillagersRun(script.table(State_Construct_02));
  theLordRidesOut(script.table(State_Construct_04));
}

}  // namespace battlescript::stage::prologue
