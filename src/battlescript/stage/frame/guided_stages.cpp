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

/// Runs the speed guide, in the speed lesson and in the boss lesson.
constexpr StepName kSpeedGuideStep{"Delay_speed"};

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

constexpr StepName kEmptyTalk{"Delay_talk"};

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
  // The talk is armed first, as it is meant to be, although the guide comes first.
  fight.on(Enter, [](Pve& pve) {
    pve.setGameSpeed(1);
    if (pve.isGateClear()) return;
    pve.RegEventDelayCustom(9, kEmptyTalk);
    pve.RegEventDelayCustom(6, kSpeedGuideStep);
  });
  fight.on(kSpeedGuideStep, [](Pve& pve) { pve.RunGuideTask(kSpeedGuide); });
  fight.on(kEmptyTalk, [](Pve& pve) { showStories(pve, {}); });  // has no story, and so shows nothing
}

// A first boss, who waits for the speed guide and then stops for two skills in turn, every 25.6 s.

constexpr Name kBoss = "zb";
constexpr int kBossType = 130391;

constexpr StepName kOpenLesson{"Delay_100003"};  // State_Construct
constexpr StepName kBossWalks{"Delay_1"};
constexpr StepName kSpeedUpWindUp{"Delay_2"};
constexpr StepName kSpeedUpCast{"Delay_301"};
constexpr StepName kWalkOnAfterSpeedUp{"Delay_3"};
constexpr StepName kHealingWindUp{"Delay_4"};
constexpr StepName kHealingCast{"Delay_501"};
constexpr StepName kWalkOnAfterHealing{"Delay_5"};

// The first step that finds him dead ends the loop. The steps that let him walk on do not ask, as it is meant to be.
void defineSkillLoop(StageTable& fight) {
  whileAlive(fight, kBoss, kSpeedUpWindUp, [](Pve& pve) { windUp(pve, kBoss, kSpeedUpSpell, kSpeedUpCast); });
  whileAlive(fight, kBoss, kSpeedUpCast, [](Pve& pve) {
    castAtBoss(pve, kBoss, kSpeedUpSpell.skill);
    pve.RegEventDelayCustom(0.6, kWalkOnAfterSpeedUp);
  });
  fight.on(kWalkOnAfterSpeedUp, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    pve.RegEventDelayCustom(9, kHealingWindUp);
  });
  whileAlive(fight, kBoss, kHealingWindUp, [](Pve& pve) { windUp(pve, kBoss, kHealingSpell, kHealingCast); });
  whileAlive(fight, kBoss, kHealingCast, [](Pve& pve) {
    castAtBoss(pve, kBoss, kHealingSpell.skill);
    pve.RegEventDelayCustom(5, kWalkOnAfterHealing);
  });
  fight.on(kWalkOnAfterHealing, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    pve.RegEventDelayCustom(10, kSpeedUpWindUp);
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
    if (!pve.isGateClear()) pve.RegEventDelayCustom(0.2, kOpenLesson);
  });
  construction.on(kOpenLesson, [](Pve& pve) {
    pve.SetTouchEnable(true);
    pve.setGameSpeed(1);
    pve.RunGuideTask(kBuildGuide);
    pve.SetNodeTouchEnable(kStartButton, true);
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventDelayCustom(1, kSpeedGuideStep);
    createBoss(pve, kBossType, kBoss, {320, 1036});
  });
  onLoaded(fight, kBoss, [](Pve& pve) { pve.PlayCustomAction(kBoss, "appear", 1, PlayAnimCompleted); });
  fight.on(kSpeedGuideStep, [](Pve& pve) {
    pve.SetNodeTouchEnable(kSpeedButton, true);
    pve.RunGuideTask(kSpeedGuide);
  });
  // Any guide counts: the build guide is over before the fight starts.
  fight.on(GuideStepEnd, [](Pve& pve) { pve.RegEventDelayCustom(1, kBossWalks); });
  fight.on(kBossWalks, [](Pve& pve) {
    release(pve, kBoss, 3);
    pve.RegEventDelayCustom(10, kSpeedUpWindUp);
  });
  defineSkillLoop(fight);

  defineGatedEnd(script, {90933002, 90933003});
}

// A guest hero shows his skill, while those of the player's towers are off. A replay tells it all again.

constexpr int kOpeningStory = 90941001;
constexpr int kGuestStory = 90942001;

constexpr StepName kTellOfGuest{"Delay_1"};
constexpr StepName kGuestCasts{"Delay_2"};
constexpr StepName kGuestCastsAgain{"Delay_3"};

void defineGuestLesson(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) { buildGuestHero(pve, kTutorialGuest, 5000); });
  script.table(State_Construct).on(Enter, [](Pve& pve) { pve.RunGuideTask(kBuildGuide); });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    showStories(pve, {kOpeningStory});
    for (const int slot : kFirstFiveSlots) pve.DisableHeroSkill(slot);
  });
  fight.on(StoryEnd, [](Pve& pve, int story) {
    if (story == kOpeningStory) pve.RegEventDelayCustom(30, kTellOfGuest);
    if (story == kGuestStory) pve.RegEventDelayCustom(3, kGuestCasts);
  });
  fight.on(kTellOfGuest, [](Pve& pve) { showStories(pve, {kGuestStory}); });
  fight.on(kGuestCasts, [](Pve& pve) {
    if (pve.bFirstConsumeTaked() == 0) pve.CastHeroSkill(kGuestSlot);
    pve.RegEventDelayCustom(14, kGuestCastsAgain);
  });
  fight.on(kGuestCastsAgain, [](Pve& pve) { pve.CastHeroSkill(kGuestSlot); });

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
