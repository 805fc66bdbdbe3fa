#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/kit/boss.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/second_life.hpp"

namespace battlescript::stage {
namespace {

// A chapter boss who leaps in at 109.3 s, seals towers every ten seconds, and starts a second chain of seals with his
// first death.

constexpr Name kBoss = "boss1";
constexpr Point kSpawnPoint{320, 1080};
constexpr Point kLanding{320, 880};
constexpr int kPath = 3;

constexpr Name kBoast = "汝可识得吾之无敌";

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
    // id        chapter  creation           "fengyin12" to "fengyin13"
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

void sealTowers(Pve& pve, const Slots& slots) {
  sealWithEffect(pve, slots, 5);
  pve.PlaySound(kGreatSkillSound);
}

// The next seal comes in ten seconds, just after his casting action.
void armNextSeal(Pve& pve, Name step) {
  pve.RegEventDelayCustom(9.2, "skill");
  pve.RegEventDelayCustom(10, step);
}

// The chain ends at the first step that finds him dead. If he is back by then, it runs on beside the second one.
void defineFirstLife(StageTable& fight) {
  fight.on(Enter, [](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.RegEventDelayCustom(107, "BossComeOn");
  });
  defineLeapingEntrance(fight, kBoss, kLanding, "fengyin1");
  fight.on("charge", [](Pve& pve) { pve.PlayCustomAction(kBoss, "charge"); });

  fight.on("fengyin1", [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    sendDownPath(pve, kBoss, kPath);
    if (!pve.isEnemyAlive(kBoss)) return;
    sealTowers(pve, {1});
    armNextSeal(pve, "fengyin2");
    pve.Shout(kBoss, "此战场由我一人主宰！", 0, 0);
  });
  fight.on("skill", [](Pve& pve) { pve.PlayCustomAction(kBoss, "skill"); });
  whileAlive(fight, kBoss, "fengyin2", [](Pve& pve) {
    sealTowers(pve, {2, 3});
    pve.RegEventDelayCustom(7, "behit");
    armNextSeal(pve, "fengyin3");
    pve.Shout(kBoss, "汝等皆可来战", 0, 0);
  });
  fight.on("behit", [](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.PlayCustomAction(kBoss, "behit");
  });
  fight.on("fengyin3", [](Pve& pve) {
    pve.ResumeWalk(kBoss);
    if (!pve.isEnemyAlive(kBoss)) return;
    sealTowers(pve, {1, 3});
    armNextSeal(pve, "fengyin4");
    pve.Shout(kBoss, kBoast, 0, 0);
  });
  whileAlive(fight, kBoss, "fengyin4", [](Pve& pve) {
    sealTowers(pve, {1, 4});
    armNextSeal(pve, "fengyin5");
  });
  whileAlive(fight, kBoss, "fengyin5", [](Pve& pve) {
    sealTowers(pve, {1, 5});
    armNextSeal(pve, "fengyin6");
  });
  whileAlive(fight, kBoss, "fengyin6", [](Pve& pve) {
    sealTowers(pve, {2, 3, 4, 5});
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
    pve.RegEventDelayCustom(3, "BossReMove");
  });
  fallen.on("BossReMove", [](Pve& pve) { pve.ResumeWalk(kBoss); });

  fallen.on("Bossbianshen", [](Pve& pve) {
    sealWithEffect(pve, kFirstFiveSlots, 2);
    pve.RegEventDelayCustom(10, "fengyin11");
  });
  fallen.on("fengyin11", [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "transformation2");
    sealTowers(pve, {2, 3});
    pve.RegEventDelayCustom(1, "BossReMove");
    pve.RegEventDelayCustom(10, "fengyin12");
  });
  fallen.on("fengyin12", [&stage](Pve& pve) {
    pve.PauseWalk(kBoss);
    pve.PlayCustomAction(kBoss, "transformation2");
    sealTowers(pve, {5});
    pve.RegEventDelayCustom(1, "BossReMove");
    pve.RegEventDelayCustom(stage.thirdSealDelay, "fengyin13");
  });
  fallen.on("fengyin13", [](Pve& pve) {
    pve.PauseWalk(kBoss);
    sealTowers(pve, {2});
    pve.RegEventDelayCustom(5, "BossReMove");
    pve.Shout(kBoss, "战争并非儿戏！", 0, 0);
    pve.RegEventDelayCustom(10, "fengyin14");
  });
  fallen.on("fengyin14", [](Pve& pve) {
    pve.PauseWalk(kBoss);
    sealTowers(pve, {2, 3, 4, 5});
    pve.Shout(kBoss, "吾仍是无人可敌!", 0, 0);
    pve.RegEventDelayCustom(1, "BossReMove");
  });
}

void define(StageScript& script, const SealCasterStage& stage) {
  defineCreation(script, stage.creation, chapterBoss(stage.chapter));
  defineConstruction(script, Construction::Empty);
  defineFirstLife(script.table(State_Begin));
  defineSecondLife(defineFirstDeath(script, kBoss, kDeathShake, "Bossbianshen"), stage);
  script.table(State_End).on(Enter, [](Pve& pve) {
    pve.setCanShowTowerAttRange(true);
    pve.FightEnd();
  });
}

}  // namespace

void addSealCasters(StageRegistry& registry) { registry.add("seal-caster", kStages, define); }

}  // namespace battlescript::stage
