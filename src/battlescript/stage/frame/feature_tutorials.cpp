#include "battlescript/stage/frame/families.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/signs.hpp"

namespace battlescript::stage {
namespace {

// Stages that introduce one feature of the battle each.

// Chapter 1 opens, starts its own fight, and stops it to show a tower's skill when the first tower is ready for it.

constexpr int kLastOpeningStory = 201;

void hideStartControl(Pve& pve) {
  pve.setNodeVisible("kaizhanNode", false);
  pve.setNodeVisible("kaizhanNode2", false);
}

void defineTowerSkill(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    pve.setChatButtonState(false);
    pve.HideMenu();
    hideStartControl(pve);
  });

  StageTable& construction = script.table(State_Construct);
  construction.on(Enter, [](Pve& pve) {
    hideStartControl(pve);
    pve.showChapterLayer(1);
  });
  construction.on(showChapterLayer, [](Pve& pve) { showStories(pve, {200, kLastOpeningStory}); });
  construction.on(StoryEnd, [](Pve& pve, int story) {
    if (story == kLastOpeningStory) pve.onStartGame();
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.setAutoFight(false);
    hideStartControl(pve);
  });
  fight.on(onTowerMaxAnger, [](Pve& pve, int tower, int count) {
    if (count != 1) return;
    pve.pauseAllChildrenSchedule();
    pve.runClickSkillGuid(tower);
  });
  fight.on(GuideStepEnd, [](Pve& pve) { pve.resumeAllChildrenSchedule(); });
}

// The player changes a tower's hero. On a first play a bridge is built during the fight; a replay has none.

constexpr Name kFlankArrow = "111";

constexpr StepName kBridgeStory{"Delay_2"};
constexpr StepName kShowFlankArrow{"Delay_a"};
constexpr StepName kHideFlankArrow{"Delay_b"};

void buildBridge(Pve& pve) {
  pve.AddSpine(kBridgeSpine, "jianzao", false, kBridgePoint.x, kBridgePoint.y, kBridge, 1);
  pve.PlaySound(21021);
  pve.PlaySpineAddAnim(kBridge, "idle", true);
  pve.AddSpine(kBridgeSpine, "idle", false, kBridgePoint.x, kBridgePoint.y, kBridge, 0);
}

void defineTowerChange(StageScript& script) {
  defineEmpty(script, {init_script});
  script.table(State_Construct).on(Enter, [](Pve& pve) { pve.changeTowerGuide(17200, 5); });

  StageTable& fight = script.table(State_Begin);
  // The arrow is armed before the story, although the story comes first.
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventDelayCustom(35, kShowFlankArrow);
    pve.RegEventDelayCustom(37, kHideFlankArrow);
    if (!pve.isGateClear()) pve.RegEventDelayCustom(32, kBridgeStory);
  });
  fight.on(kBridgeStory, [](Pve& pve) { showStories(pve, {100376}); });
  fight.on(StoryEnd, buildBridge);
  fight.on(kShowFlankArrow, [](Pve& pve) { showArrow(pve, kPointsLeft, {600, 486}, kArrowLayer, kFlankArrow); });
  fight.on(kHideFlankArrow, [](Pve& pve) { pve.RemoveSpine(kFlankArrow); });
}

// The same map with its bridge built.

void defineBridgeMap(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) { addBridgeMap(pve); });
  defineEmpty(script, {State_Construct, State_Begin});
}

// There, skill C may still run when the fight is over, and gets a second to fade.

constexpr StepName kFightEnd{"fightend"};

void defineSkillC(StageScript& script) {
  defineBridgeMap(script);
  StageTable& end = script.table(State_End);
  end.on(Enter, [](Pve& pve) {
    pve.StopSkillC();
    pve.RegEventDelayCustom(1, kFightEnd);
  });
  end.on(kFightEnd, [](Pve& pve) { pve.FightEnd(); });
}

}  // namespace

void addFeatureTutorials(StageRegistry& registry) {
  registry.add("feature", "0f43ac97", defineTowerSkill);
  registry.add("feature", "af57b0af", defineTowerChange);
  registry.add("feature", "345ff12a", defineBridgeMap);
  registry.add("feature", "494a5af3", defineSkillC);
}

}  // namespace battlescript::stage
