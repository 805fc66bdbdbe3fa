#pragma once

#include "battlescript/core/short_list.hpp"
#include "battlescript/stage/host/pve.hpp"

namespace battlescript::stage {

// The vocabulary of boss stages. Stages differ in which steps they guard and in the order of their calls, so each
// word here is small, and a stage whose order is its own spells that out.

/// The haste that chapter bosses cast at their own point, after the haste-casting action or "skilla".
inline constexpr int kHaste3024 = 3024;
inline constexpr int kArmyBuff = 22;  ///< what a boss hands out after his action "skillb"

inline constexpr int kCastSound = 10502;
inline constexpr int kHasteSound = 10504;  ///< with the haste-casting action, before a cast of `kHaste3024`
inline constexpr int kSealSound = 10507;
inline constexpr int kGreatSkillSound = 21010;
inline constexpr int kGreatRoarSound = 21014;  ///< at a boss's last health, and at his rebirth

inline constexpr int kSealEffect = 10005;
inline constexpr int kOtherSealEffect = 30001;
inline constexpr int kDeathShake = 18;
inline constexpr Name kFireBallLayout = "pve/ui_effect/Boss_FireBall";

/// The enemy type of a chapter's final boss.
constexpr int chapterBoss(int chapter) { return chapter * 100000 + 51091; }

/// When a stage creates its boss: on entering the map, or as round 1 loads.
enum class Spawn { OnEntry, Round1 };

/// Has `create` run at that moment, and returns the table that is owed the load callback.
template <HandlerFor<Pve> Fn>
StageTable& defineSpawn(StageScript& script, Spawn spawn, Fn create) {
  StageTable& entry = script.table(init_script);
  if (spawn == Spawn::OnEntry) {
    entry.on(Enter, create);
    return entry;
  }
  StageTable& common = script.table(State_Common);
  common.on(loudRoundRes, [create](Pve& pve, int round) {
    if (round == 1) create(pve);
  });
  return common;
}

/// Creates a boss whose `LoadEnemyCompleted` goes to the table that `defineSpawn` returns.
void createBoss(Pve& pve, int npcId, Name boss, Point point, Spawn spawn = Spawn::OnEntry);

/// Has `step` run when that boss has loaded, and for no other name.
template <HandlerFor<Pve> Fn>
void onLoaded(StageTable& table, Name boss, Fn step) {
  table.on(LoadEnemyCompleted, [boss, step](Pve& pve, Name name) {
    if (name == boss) step(pve);
  });
}

/// Defines a step that first asks whether the boss lives. If he is dead it does nothing, which ends its chain.
template <HandlerFor<Pve> Fn>
void whileAlive(StageTable& table, Name boss, StepName stepName, Fn step) {
  table.on(stepName, [boss, step](Pve& pve) {
    if (pve.isEnemyAlive(boss)) step(pve);
  });
}

/// Holds a boss who has loaded, and adds him to the enemy preview.
void holdAndPreview(Pve& pve, Name boss, int npcId);

/// A step that comes `seconds` after it is armed.
struct TimedStep {
  double seconds = 0;
  StepName step{Name{}};
};

using TimedSteps = ShortList<TimedStep>;

/// Arms these steps, in this order.
void armSteps(Pve& pve, const TimedSteps& steps);

/// A step that comes `seconds` after the start of a batch.
struct BatchStep {
  int batch = 0;
  double seconds = 0;
  StepName step{Name{}};
};

using BatchSteps = ShortList<BatchStep>;

/// Defines `onRoundBatchStart`, if there are any steps, to arm those of each batch in their order. The round is meant
/// to be ignored: a later round arms them again.
void defineBatchSteps(StageTable& fight, const BatchSteps& steps);

/// A step that comes as soon as a walking boss reaches the height `y`.
struct LineStep {
  int y = 0;
  StepName step{Name{}};
};

using LineSteps = ShortList<LineStep>;

/// Registers these heights as the boss's Y lines, in this order.
void armLines(Pve& pve, Name boss, const LineSteps& lines);

/// Defines `onEnemyYEvent` to arm the step of that height, whichever enemy has reached it.
void defineLineSteps(StageTable& fight, const LineSteps& lines);

/// Makes a boss destructible and puts him on his path, which ends a hold.
void sendDownPath(Pve& pve, Name boss, int path);

/// The same, and then tells him to walk.
void release(Pve& pve, Name boss, int path);

/// Reads the boss's point and casts a skill there.
void castAtBoss(Pve& pve, Name boss, int skillId);

using Slots = ShortList<int>;
inline constexpr Slots kFirstFiveSlots{1, 2, 3, 4, 5};
inline constexpr Slots kAllEightSlots{1, 2, 3, 4, 5, 6, 7, 8};

/// Seals the towers on these slots, in this order, with the default look.
void seal(Pve& pve, const Slots& slots, double seconds);

/// Seals them with an effect on each.
void sealWithEffect(Pve& pve, const Slots& slots, double seconds, int effectId = kSealEffect);

/// What a stage does about its boss's death.
enum class WrapUp {
  ClearField,          ///< kills every enemy and shakes the screen
  ClearLater,          ///< "winwin" kills every enemy 1.8 s later
  ShakeAndClearLater,  ///< shakes the screen, and "win" kills every enemy 1.8 s later
  ShakeOnly,
  Nothing,  ///< the death is armed, and nothing answers it
  Unarmed,
};

/// Arms the boss's death, unless the stage leaves it unarmed.
void armWrapUp(Pve& pve, Name boss, WrapUp wrapUp);

/// Defines the answer to `EnemyDie`, if the stage has one.
void defineWrapUp(StageTable& fight, WrapUp wrapUp);

}  // namespace battlescript::stage
