#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/second_life.hpp"
#include "battlescript/stage/kit/signs.hpp"

namespace battlescript::stage {
namespace {

// A chapter boss who leaps in at 109.3 s, seals towers every ten seconds, and starts a second chain of seals with his
// first death.

constexpr Name kBoss = "boss1";
constexpr Point kSpawnPoint{320, 1080};
constexpr Point kLanding{320, 880};
constexpr int kPath = 3;

constexpr Name kBoast = "汝可识得吾之无敌";

// The first life's steps, in the order in which they run. From `kBossComeOn` to `kSeal1` they are the leaping entrance,
// which arms `kChargeStep` on its way. Each seal arms the next, with `kCastingAction` before it.
constexpr StepName kSeal1{"fengyin1"};
constexpr StepName kCastingAction{"skill"};
constexpr StepName kSeal2{"fengyin2"};
constexpr StepName kFlinch{"behit"};
constexpr StepName kSeal3{"fengyin3"};
constexpr StepName kSeal4{"fengyin4"};
constexpr StepName kSeal5{"fengyin5"};
constexpr StepName kSeal6{"fengyin6"};

// The second chain's, which his first death starts with `kTransformation`. `kWalkOn` follows his rebirth and each
// numbered seal.
constexpr StepName kTransformation{"Bossbianshen"};
constexpr StepName kSeal11{"fengyin11"};
constexpr StepName kSeal12{"fengyin12"};
constexpr StepName kSeal13{"fengyin13"};
constexpr StepName kSeal14{"fengyin14"};
constexpr StepName kWalkOn{"BossReMove"};

enum class Creation {
  Direct,  ///< on entering the map, with no load callback
  OnEntry,
  Round1,
};

struct SealCasterStage {
  Name id;
  int chapter;
  Creation creation;
  double thirdSealDelay;
};

// clang-format off
constexpr SealCasterStage kStages[] = {
    // id        chapter  creation           kSeal12 to kSeal13
    {"051edc72",  3,      Creation::Direct,   5},
    {"1d5773c7", 15,      Creation::Direct,  10},
    {"f4e6ccf2", 21,      Creation::OnEntry, 10},
    {"f4bce4d2", 32,      Creation::Round1,  10},
    {"9417759f", 38,      Creation::Round1,  10},
    {"c47c52e7", 43,      Creation::Round1,  10},
    {"a820d6c8", 53,      Creation::Round1,  10},
};
// clang-format on

void layOut(Pve& pve, int npcId) {
  addOverlay(pve, kLava);
  pve.AddEnemyPreview(npcId, 1);
}

void defineCreation(StageScript& script, Creation creation, int npcId) {
  StageTable& entry = script.table(init_script);
  switch (creation) {
    case Creation::Direct:
      entry.on(Enter, [npcId](Pve& pve) {
        layOut(pve, npcId);
        pve.AddIndestructibleEnemy(npcId, kBoss, kSpawnPoint.x, kSpawnPoint.y);
        armLastHealth(pve, kBoss);
      });
      break;
    case Creation::OnEntry:
      entry.on(Enter, [npcId](Pve& pve) {
        layOut(pve, npcId);
        createBoss(pve, npcId, kBoss, kSpawnPoint);
      });
      onLoaded(entry, kBoss, [](Pve& pve) { armLastHealth(pve, kBoss); });
      break;
    case Creation::Round1:
      StageTable& common = script.table(State_Common);
      common.on(loudRoundRes, [npcId](Pve& pve, int round) {
        if (round == 1) {
          layOut(pve, npcId);
          createBoss(pve, npcId, kBoss, kSpawnPoint, Spawn::Round1);
        } else if (round == 2) {
          addOverlay(pve, kLava);
        }
      });
      onLoaded(common, kBoss, [](Pve& pve) {
        pve.PlayCustomAction(kBoss, "idle");
        armLastHealth(pve, kBoss);
      });
      break;
  }
}

void sealThenSound(Pve& pve, const Slots& slots) {
  sealWithEffect(pve, slots, 5);
  pve.PlaySound(kGreatSkillSound);
}

// The next seal comes in ten seconds, just after his casting action.
void armNextSeal(Pve& pve, StepName next) {
  pve.RegEventDelayCustom(9.2, kCastingAction);
  pve.RegEventDelayCustom(10, next);
}

// The chain ends at the first step that finds him dead. If he is back by then, it runs on beside the second one.
void defineFirstLife(StageTable& fight) {
  fight.on(Enter, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.RegEventDelayCustom(107, kBossComeOn);
  });
  defineLeapingEntrance(fight, kBoss, kLanding, kSeal1);
  fight.on(kChargeStep, [](Pve& pve) { pve.PlayCustomAction(kBoss, "charge"); });

  fight.on(kSeal1, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    sendDownPath(pve, kBoss, kPath);
    if (!pve.isEnemyAlive(kBoss)) return;
    sealThenSound(pve, {1});
    armNextSeal(pve, kSeal2);
    pve.Shout(kBoss, "此战场由我一人主宰！", 0, 0);
  });
  fight.on(kCastingAction, [](Pve& pve) { pve.PlayCustomAction(kBoss, "skill"); });
  whileAlive(fight, kBoss, kSeal2, [](Pve& pve) {
    sealThenSound(pve, {2, 3});
    pve.RegEventDelayCustom(7, kFlinch);
    armNextSeal(pve, kSeal3);
    pve.Shout(kBoss, "汝等皆可来战", 0, 0);
  });
  fight.on(kFlinch, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.PlayCustomAction(kBoss, "behit");
  });
  fight.on(kSeal3, [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    if (!pve.isEnemyAlive(kBoss)) return;
    sealThenSound(pve, {1, 3});
    armNextSeal(pve, kSeal4);
    pve.Shout(kBoss, kBoast, 0, 0);
  });
  whileAlive(fight, kBoss, kSeal4, [](Pve& pve) {
    sealThenSound(pve, {1, 4});
    armNextSeal(pve, kSeal5);
  });
  whileAlive(fight, kBoss, kSeal5, [](Pve& pve) {
    sealThenSound(pve, {1, 5});
    armNextSeal(pve, kSeal6);
  });
  whileAlive(fight, kBoss, kSeal6, [](Pve& pve) {
    sealThenSound(pve, {2, 3, 4, 5});
    pve.Shout(kBoss, kBoast, 0, 0);
  });

  defineLastHealthSlowDown(fight, kBoss, Roar::AfterAction);
}

// This chain counts from his death and does not wait for his return. Nothing answers his second death.
void defineSecondLife(StageTable& fallen, const SealCasterStage& stage) {
  fallen.on(EnemyReborn, [](Pve& pve) {
    pve.Shout(kBoss, "吾战力无双无人可挡!", 0, 0);
    pve.PauseWalk(kBoss);
    pve.PlayCustomAction(kBoss, "talk");
    showRebirth(pve);
    pve.RegEventDelayCustom(3, kWalkOn);
  });
  fallen.on(kWalkOn, [](Pve& pve) { pve.ResumeWalk(kBoss); });

  fallen.on(kTransformation, [](Pve& pve) {
    sealWithEffect(pve, kFirstFiveSlots, 2);
    pve.RegEventDelayCustom(10, kSeal11);
  });
  fallen.on(kSeal11, [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "transformation2");
    sealThenSound(pve, {2, 3});
    pve.RegEventDelayCustom(1, kWalkOn);
    pve.RegEventDelayCustom(10, kSeal12);
  });
  fallen.on(kSeal12, [&stage](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.PlayCustomAction(kBoss, "transformation2");
    sealThenSound(pve, {5});
    pve.RegEventDelayCustom(1, kWalkOn);
    pve.RegEventDelayCustom(stage.thirdSealDelay, kSeal13);
  });
  fallen.on(kSeal13, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    sealThenSound(pve, {2});
    pve.RegEventDelayCustom(5, kWalkOn);
    pve.Shout(kBoss, "战争并非儿戏！", 0, 0);
    pve.RegEventDelayCustom(10, kSeal14);
  });
  fallen.on(kSeal14, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    sealThenSound(pve, {2, 3, 4, 5});
    pve.Shout(kBoss, "吾仍是无人可敌!", 0, 0);
    pve.RegEventDelayCustom(1, kWalkOn);
  });
}

void define(StageScript& script, const SealCasterStage& stage) {
  defineCreation(script, stage.creation, chapterBoss(stage.chapter));
  defineConstruction(script, Construction::Empty);
  defineFirstLife(script.table(State_Begin));
  defineSecondLife(defineFirstDeath(script, kBoss, kDeathShake, kTransformation), stage);
  script.table(State_End).on(Enter, [](Pve& pve) {
    pve.setCanShowTowerAttRange(true);
    pve.FightEnd();
  });
}

}  // namespace

void addSealCasters(StageRegistry& registry) { registry.add("seal-caster", kStages, define); }

}  // namespace battlescript::stage
