#include "battlescript/stage/frame/families.hpp"
#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"

namespace battlescript::stage {
namespace {

// The first four stages after the prologue. Each guides the player through building, and adds a lesson of its own.

constexpr Name kBuildGuide = "task_pve_1_1_2";
constexpr Name kSpeedGuide = "task_pve_1_1_2_speed";
constexpr Name kSpeedButton = "btnSpeed1";
constexpr Overlay kGuidedBackdrop{22022, "eeee", 200};

// Building alone, on a screen cleared of all else.

void defineBuildLesson(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    pve.setChatButtonState(false);
    pve.HideMenu();
    pve.SetNodeTouchEnable(kStartButton, false);
    pve.setNodeVisible("dq_node", false);
  });
  script.table(State_Construct).on(Enter, [](Pve& pve) {
    pve.RunGuideTask(kBuildGuide);
    pve.SetNodeTouchEnable(kStartButton, true);
  });
  defineEmpty(script, {State_Begin});
}

// The speed button, on a map with a belt of poison gas.

void defineSpeedLesson(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    if (!pve.isGateClear()) pve.HideMenu();
    addOverlay(pve, kGuidedBackdrop);
    pve.AddSpine(22023, "idle", true, 0, 40, "PoisonGas", 20000);
    pve.setDieLineInfo(233, 825, 423, 825);
  });
  script.table(State_Construct).on(Enter, [](Pve& pve) {
    if (!pve.isGateClear()) pve.RunGuideTask(kBuildGuide);
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.setGameSpeed(1);
    if (pve.isGateClear()) return;
    pve.RegEventDelayCustom(9, "Delay_talk");
    pve.RegEventDelayCustom(6, "Delay_speed");
  });
  fight.on("Delay_speed", [](Pve& pve) { pve.RunGuideTask(kSpeedGuide); });
  fight.on("Delay_talk", [](Pve& pve) { showStories(pve, {}); });  // has no story, and so shows nothing
}

// A first boss, who waits for the speed guide and then stops for two skills in turn, every 25.6 s.

constexpr Name kBoss = "zb";
constexpr int kBossType = 130391;

// The first step that finds him dead ends the loop.
void defineSkillLoop(StageTable& fight) {
  whileAlive(fight, kBoss, "Delay_2", [](Pve& pve) { windUp(pve, kBoss, kSpeedUpSpell, "Delay_301"); });
  whileAlive(fight, kBoss, "Delay_301", [](Pve& pve) {
    castAtBoss(pve, kBoss, kSpeedUpSpell.skill);
    pve.RegEventDelayCustom(0.6, "Delay_3");
  });
  fight.on("Delay_3", [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    pve.RegEventDelayCustom(9, "Delay_4");
  });
  whileAlive(fight, kBoss, "Delay_4", [](Pve& pve) { windUp(pve, kBoss, kHealingSpell, "Delay_501"); });
  whileAlive(fight, kBoss, "Delay_501", [](Pve& pve) {
    castAtBoss(pve, kBoss, kHealingSpell.skill);
    pve.RegEventDelayCustom(5, "Delay_5");
  });
  fight.on("Delay_5", [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    pve.RegEventDelayCustom(10, "Delay_2");
  });
}

void defineBossLesson(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    addOverlay(pve, kGuidedBackdrop);
    pve.SetNodeTouchEnable(kStartButton, false);
    pve.SetNodeTouchEnable(kSpeedButton, false);
  });

  // On a replay the start button stays locked, and the host starts the fight.
  StageTable& construction = script.table(State_Construct);
  construction.on(Enter, [](Pve& pve) {
    pve.AddEnemyPreview(kBossType, 1);
    if (!pve.isGateClear()) pve.RegEventDelayCustom(0.2, "Delay_100003");
  });
  construction.on("Delay_100003", [](Pve& pve) {
    pve.SetTouchEnable(true);
    pve.setGameSpeed(1);
    pve.RunGuideTask(kBuildGuide);
    pve.SetNodeTouchEnable(kStartButton, true);
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventDelayCustom(1, "Delay_speed");
    createBoss(pve, kBossType, kBoss, {320, 1036});
  });
  onLoaded(fight, kBoss, [](Pve& pve) { pve.PlayCustomAction(kBoss, "appear", 1, PlayAnimCompleted); });
  fight.on("Delay_speed", [](Pve& pve) {
    pve.SetNodeTouchEnable(kSpeedButton, true);
    pve.RunGuideTask(kSpeedGuide);
  });
  // Any guide counts: the build guide is over before the fight starts.
  fight.on(GuideStepEnd, [](Pve& pve) { pve.RegEventDelayCustom(1, "Delay_1"); });
  fight.on("Delay_1", [](Pve& pve) {
    release(pve, kBoss, 3);
    pve.RegEventDelayCustom(10, "Delay_2");
  });
  defineSkillLoop(fight);

  defineGatedEnd(script, {90933002, 90933003});
}

// A guest hero shows his skill, while those of the player's towers are off. A replay tells it all again.

constexpr int kOpeningStory = 90941001;
constexpr int kGuestStory = 90942001;

void defineGuestLesson(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) { buildGuestHero(pve, kTutorialGuest, 5000); });
  script.table(State_Construct).on(Enter, [](Pve& pve) { pve.RunGuideTask(kBuildGuide); });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    showStories(pve, {kOpeningStory});
    for (const int slot : kFirstFiveSlots) pve.DisableHeroSkill(slot);
  });
  fight.on(StoryEnd, [](Pve& pve, int story) {
    if (story == kOpeningStory) pve.RegEventDelayCustom(30, "Delay_1");
    if (story == kGuestStory) pve.RegEventDelayCustom(3, "Delay_2");
  });
  fight.on("Delay_1", [](Pve& pve) { showStories(pve, {kGuestStory}); });
  fight.on("Delay_2", [](Pve& pve) {
    if (pve.bFirstConsumeTaked() == 0) pve.CastHeroSkill(kGuestSlot);
    pve.RegEventDelayCustom(14, "Delay_3");
  });
  fight.on("Delay_3", [](Pve& pve) { pve.CastHeroSkill(kGuestSlot); });

  StageTable& end = script.table(State_End);
  end.on(Enter, [](Pve& pve) {
    if (pve.getMasterHP() == 0) return pve.FightEnd();
    showStories(pve, {90942003, 90942004});
  });
  end.on(StoryEnd, [](Pve& pve) { pve.FightEnd(); });
}

}  // namespace

void addGuidedStages(StageRegistry& registry) {
  registry.add("guided", "e90c2201", defineBuildLesson);
  registry.add("guided", "10a1e038", defineSpeedLesson);
  registry.add("guided", "acc0d75e", defineBossLesson);
  registry.add("guided", "8e34b327", defineGuestLesson);
}

}  // namespace battlescript::stage
