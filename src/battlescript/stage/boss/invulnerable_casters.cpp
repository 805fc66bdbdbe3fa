/*
 * Runs two kinds of fight from fixed timetables. On entering `State_Begin`, a fight arms all its
 * shouts or speeches at once, each timed from that moment; each then arms its own follow-up, so
 * none waits for the one before. No step asks whether the boss lives. Handlers hold references to
 * table rows, so the rows must outlive the script, which the namespace-scope tables do.
 */
#include <cstddef>
#include <iterator>
#include <optional>

#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/boss_ids.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/spawning.hpp"

namespace battlescript::stage {
namespace {

// Bosses whom the player cannot hurt: they stand and cast while he fights the waves around them.

constexpr Name kBoss = "zj";

// The haste caster shouts and casts three times. The fight ends when everyone else is dead.

struct HasteSteps {
  StepName shout;
  StepName cast;  ///< 1.2 s after the shout
};

// clang-format off
constexpr HasteSteps kHasteSteps[] = {
    // shout               cast
    {StepName{"Delay_3"}, StepName{"Delay_3a"}},
    {StepName{"Delay_4"}, StepName{"Delay_4a"}},
    {StepName{"Delay_5"}, StepName{"Delay_5a"}},
};
// clang-format on

struct HasteStage {
  Name id;
  int skillId;
  // Seconds from the start of the fight, matched by index to `kHasteSteps`. A step added there
  // without a time here leaves a zero, and its shout would be armed with no delay.
  double shoutsAt[std::size(kHasteSteps)];
  bool heldAgainAtStart = false;
  StoryList openingStories;
};

// With the 1.2 s wind-up, the first stage shouts at 12, 37 and 52 and casts at 13.2, 38.2 and
// 53.2.
constexpr HasteStage kHasteStages[] = {
    {.id = "6b93b68b", .skillId = 3001, .shoutsAt = {12, 37, 52}, .heldAgainAtStart = true},
    {.id = "e9e1fec4", .skillId = kHaste3024, .shoutsAt = {15, 35, 55}, .openingStories = {90951001, 90951004}},
};

constexpr StepName kOpeningStories{"Delay_1a"};

// The stories show on every play, and nothing waits for their end.
void defineOpening(StageScript& script, const StoryList& stories) {
  // Touch is off only until the zero-delay step runs. That step must turn it on again, as nothing
  // else here does.
  StageTable& construction = script.table(State_Construct);
  construction.on(Enter, [](Pve& pve) {
    pve.SetTouchEnable(false);
    pve.RegEventDelayCustom(0, kOpeningStories);
  });
  construction.on(kOpeningStories, [stories](Pve& pve) {
    pve.SetTouchEnable(true);
    showStories(pve, stories);
  });
}

void defineHasteCaster(StageScript& script, const HasteStage& stage) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [](Pve& pve) {
    addOverlay(pve, kBackdrop);
    addOverlay(pve, kBackdropTop.onLayer(200));
    createBoss(pve, 150391, kBoss, {320, 960});
  });
  onLoaded(entry, kBoss, [](Pve& pve) {
    pve.MoveEnemyByPath(kBoss, 5);
    pve.PauseWalk(kBoss);
  });
  // Without stories `State_Construct` gets no handlers from here, so touch is never switched off.
  if (!stage.openingStories.empty()) defineOpening(script, stage.openingStories);

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&stage](Pve& pve) {
    // Asks for the callback that the `EnemyAllDie` handler below answers by ending the fight.
    pve.RegEventEnemyAllDie();
    if (stage.heldAgainAtStart) pve.PauseWalk(kBoss);
    pve.PlaySkillActionSpeedUp(kBoss);
    for (std::size_t i = 0; i < std::size(kHasteSteps); ++i) {
      pve.RegEventDelayCustom(stage.shoutsAt[i], kHasteSteps[i].shout);
    }
  });
  for (const HasteSteps& steps : kHasteSteps) {
    fight.on(steps.shout, [&steps](Pve& pve) {
      announceHaste(pve, kBoss);
      pve.RegEventDelayCustom(1.2, steps.cast);
    });
    fight.on(steps.cast, [&stage](Pve& pve) { castAtBoss(pve, kBoss, stage.skillId); });
  }
  fight.on(EnemyAllDie, [](Pve& pve) { pve.FightEnd(); });
}

// The king makes seven speeches in the middle of the map, follows each with a deed, and with the last one leaves.

constexpr int kKing = 5;
constexpr int kRally = 3015;

void rally(Pve& pve) { castAtBoss(pve, kBoss, kRally); }

void shelter(Pve& pve) { castAtBoss(pve, kBoss, kShelter3016); }

void taunt(Pve& pve) { pve.PlayCustomAction(kBoss, "tiaoxin"); }

// The one deed that sets him walking again: he goes from 121.8 until the last speech stops him at
// 142.
void sealAll(Pve& pve) {
  pve.Shake(5);
  sealWithEffect(pve, kAllEightSlots, 8, kOtherSealEffect);
  pve.ResumeWalk(kBoss);
}

// He was added indestructible, so that is lifted before the kill, which finds him by npc type and
// not by `kBoss`.
void leave(Pve& pve) {
  pve.MakeDestructible(kBoss);
  pve.KillEnemyByNpcId(kKing, 0);
}

// Rows stand in order of time, not of step number: `Delay_9` at 110 precedes `Delay_7` at 120. The
// first row speaks at 20 and does its deed at 20.3.
struct Speech {
  double at;
  StepName step;
  // Left empty, no animation is played; likewise no sound without a value in `sound`.
  Name action;
  std::optional<int> sound;
  double deedAfter;
  StepName deedStep;
  void (*deed)(Pve&);
  Name text;
};

// clang-format off
constexpr Speech kSpeeches[] = {
    // at step                 action    sound             deed: after, step,              what     text
    { 20, StepName{"Delay_3"}, "skill1", kGreatSkillSound, 0.3, StepName{"delay_rwalk1"}, rally,   "大秦将士，所向无前！"},
    { 40, StepName{"Delay_4"}, "skill1", kGreatSkillSound, 0.3, StepName{"delay_rwalk2"}, rally,   "跑起来，我的臣民！！"},
    { 60, StepName{"Delay_5"}, "skill2", kGreatSkillSound, 1.2, StepName{"delay_rwalk3"}, shelter, "寡人神威，庇护臣民！"},
    { 80, StepName{"Delay_6"}, "skill2", kGreatSkillSound, 1.2, StepName{"delay_rwalk4"}, shelter, "寡人神威，庇护臣民！"},
    {110, StepName{"Delay_9"}, {},       std::nullopt,     0.1, StepName{"delay_rwalk7"}, taunt,   "哦，有点意思！"},
    {120, StepName{"Delay_7"}, "skill3", kGreatSkillSound, 1.8, StepName{"delay_rwalk5"}, sealAll, "犯我大秦，必死无疑！"},
    {142, StepName{"Delay_8"}, {},       kGreatSkillSound, 0.1, StepName{"delay_rwalk6"}, leave,   "对付汝等，吾民足矣！"},
};
// clang-format on

void defineKing(StageScript& script) {
  script.table(init_script).on(Enter, [](Pve& pve) {
    pve.AddIndestructibleEnemy(kKing, kBoss, 320, 604);
    pve.PauseWalk(kBoss);
  });

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    for (const Speech& speech : kSpeeches) pve.RegEventDelayCustom(speech.at, speech.step);
  });
  for (const Speech& speech : kSpeeches) {
    fight.on(speech.step, [&speech](Pve& pve) {
      // He is already held for most speeches; the pause matters for the one after `sealAll`.
      pve.PauseWalk(kBoss);
      pve.Shout(kBoss, speech.text, 35, 48);
      if (!speech.action.empty()) pve.PlayCustomAction(kBoss, speech.action);
      if (speech.sound) pve.PlaySound(*speech.sound);
      pve.RegEventDelayCustom(speech.deedAfter, speech.deedStep);
    });
    fight.on(speech.deedStep, speech.deed);
  }
}

}  // namespace

void addInvulnerableCasters(StageRegistry& registry) {
  registry.add("haste-caster", kHasteStages, defineHasteCaster);
  registry.add("king", "a48e1409", defineKing);
}

}  // namespace battlescript::stage
