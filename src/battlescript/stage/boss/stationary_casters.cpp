#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/signs.hpp"

namespace battlescript::stage {
namespace {

// Bosses who cast from the top of the map for most of the fight, and seal towers and walk near its end. Their death
// clears the field. Most of their casts do not ask whether they live, and are meant to go on after that.

constexpr Name kBoss = "boss";

/// Defines the boss's creation, under these overlays, and his hold.
void defineEntry(StageScript& script, int npcId, Point point, const ShortList<Overlay, 2>& overlays = {}) {
  StageTable& entry = script.table(init_script);
  entry.on(Enter, [npcId, point, overlays](Pve& pve) {
    for (const Overlay& overlay : overlays) addOverlay(pve, overlay);
    createBoss(pve, npcId, kBoss, point);
  });
  onLoaded(entry, kBoss, [npcId](Pve& pve) { holdAndPreview(pve, kBoss, npcId); });
}

// The five-skill caster: four casts of the shelter, each followed up with a blessing 10 s later, and a seal.

constexpr Name kSkill1 = "boss_skill1";
constexpr Name kSkill2 = "boss_skill2";
constexpr Name kSkill3 = "boss_skill3";
constexpr Name kSkill4 = "boss_skill4";
constexpr Name kSeal = "boss_skill5";
constexpr Name kWalk = "bosswalk";

enum class Cast { Always, IfAlive };

struct Skill {
  Name step;
  Name followUp;
  Cast when = Cast::Always;
};

struct Manner {
  Name action;  ///< with his casts and his seal
  Name followUpAction;
  Skill skills[4];
  bool walksAfterBanner = false;
};

constexpr Manner kUsualManner{
    .action = "skillb",
    .followUpAction = "skilla",
    .skills = {{kSkill1, "Delay_2"}, {kSkill2, "Delay_2"}, {kSkill3, "Delay_3"}, {kSkill4, "Delay_4"}},
};

constexpr Manner kHeraldedManner{
    .action = "skillA_2",
    .followUpAction = "skillA_2",
    .skills = {{kSkill1, "Delay_1", Cast::IfAlive},
               {kSkill2, "Delay_2", Cast::IfAlive},
               {kSkill3, "Delay_3"},
               {kSkill4, "Delay_4"}},
    .walksAfterBanner = true,
};

struct FiveSkillStage {
  Name id;
  int npcId;
  Point point;
  int path;
  double sealSeconds;
  TimedSteps byClock;  ///< seconds into the fight
  BatchSteps byBatch;  ///< a batch, and seconds after its start
  Manner manner = kUsualManner;
  Name sealCry;
  Name walkCry;
};

// clang-format off
constexpr FiveSkillStage kFiveSkillStages[] = {
    {.id = "1d87022f", .npcId = 200080515, .point = {320, 1020}, .path = 5, .sealSeconds = 12,
     .byClock = {{190, kWalk}, { 8, kSkill1}, {46, kSkill2}, {102, kSkill3}, {140, kSkill4}, {198, kSeal}}},

    {.id = "432d635f", .npcId = 200090511, .point = {320, 960}, .path = 2, .sealSeconds = 8,
     .byClock = {{190, kWalk}, {12, kSkill1}, {55, kSkill2}, {105, kSkill3}, {145, kSkill4}, {200, kSeal}}},

    {.id = "738a694e", .npcId = 200100513, .point = {320, 960}, .path = 2, .sealSeconds = 8,
     .byClock = {{225, kWalk}, {12, kSkill1}, {58, kSkill2}, {115, kSkill3}, {164, kSkill4}, {218, kSeal}}},

    {.id = "d39ad982", .npcId = 200140511, .point = {320, 960}, .path = 2, .sealSeconds = 8,
     .byClock = {{12, kSkill1}, {55, kSkill2}, {105, kSkill3}, {145, kSkill4}, {200, kSeal}},
     .byBatch = {{5, 25, kWalk}}},

    {.id = "2ccd8d8f", .npcId = 200170513, .point = {340, 1025}, .path = 2, .sealSeconds = 8,
     .byClock = {{12, kSkill1}},
     .byBatch = {{2, 12, kSkill2}, {3, 13, kSkill3}, {4, 15, kSkill4}, {5, 10, kSeal}, {5, 30, kWalk}}},

    {.id = "215d20bb", .npcId = 200200513, .point = {320, 960}, .path = 2, .sealSeconds = 8,
     .byClock = {{12, kSkill1}},
     .byBatch = {{2, 12, kSkill2}, {3, 13, kSkill3}, {4, 15, kSkill4}, {5, 10, kSeal}, {5, 30, kWalk}},
     .sealCry = "破其先锋，折敌锋锐！", .walkCry = "狭路相逢，勇者当前！"},

    {.id = "72221ba2", .npcId = 200210513, .point = {330, 960}, .path = 8, .sealSeconds = 8,
     .byClock = {{12, kSkill1}},
     .byBatch = {{2,  6, kSkill2}, {3, 10, kSkill3}, {4, 10, kSkill4}, {5, 10, kSeal}, {5, 20, kBossComeOn}},
     .manner = kHeraldedManner},
};
// clang-format on

void shoutIfAny(Pve& pve, Name cry) {
  if (!cry.empty()) pve.Shout(kBoss, cry, 0, -80);
}

void defineSkills(StageTable& fight, const Manner& manner) {
  Name lastFollowUp;
  for (const Skill& skill : manner.skills) {
    fight.on(skill.step, [&manner, &skill](Pve& pve) {
      if (skill.when == Cast::IfAlive && !pve.isEnemyAlive(kBoss)) return;
      actAimAndCast(pve, kBoss, manner.action, kShelter3016);
      pve.RegEventDelayCustom(10, skill.followUp);
    });
    if (skill.followUp == lastFollowUp) continue;  // two skills may share one
    fight.on(skill.followUp,
             [&manner](Pve& pve) { actAndCastFromBoss(pve, kBoss, manner.followUpAction, kBlessing3032); });
    lastFollowUp = skill.followUp;
  }
}

void defineFiveSkills(StageScript& script, const FiveSkillStage& stage) {
  defineEntry(script, stage.npcId, stage.point);

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [&stage](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    armSteps(pve, stage.byClock);
  });
  defineBatchSteps(fight, stage.byBatch);
  defineSkills(fight, stage.manner);
  whileAlive(fight, kBoss, kSeal, [&stage](Pve& pve) {
    shoutIfAny(pve, stage.sealCry);
    castSeal(pve, kBoss, stage.manner.action, kCastersSlots, stage.sealSeconds);
  });
  if (stage.manner.walksAfterBanner) defineEntranceBanner(fight, kWalk);
  fight.on(kWalk, [&stage](Pve& pve) {
    shoutIfAny(pve, stage.walkCry);
    release(pve, kBoss, stage.path);
  });
  defineWrapUp(fight, WrapUp::ClearLater);
}

// The caster in the rain, whose two skills take turns for as long as the stage runs.

void defineAlternating(StageScript& script) {
  defineEntry(script, 200070512, {320, 1040}, {kRain, kClouds});

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    pve.RegEventDelayCustom(200, kWalk);
    pve.RegEventDelayCustom(15, "Delay_1");
  });
  fight.on("Delay_1", [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skill_2");
    pve.RegEventDelayCustom(0.5, "Delay_2");
  });
  fight.on("Delay_2", [](Pve& pve) {
    castAtBoss(pve, kBoss, kBlessing3032);
    pve.RegEventDelayCustom(40, "Delay_3");
  });
  fight.on("Delay_3", [](Pve& pve) {
    actAndCastFromBoss(pve, kBoss, "skill_1", kShelter3016);
    pve.RegEventDelayCustom(45, "Delay_4");
  });
  for (const Name step : {"Delay_4", "Delay_6"}) {
    fight.on(step, [](Pve& pve) {
      actAimAndCast(pve, kBoss, "skill_2", kBlessing3032);
      pve.RegEventDelayCustom(45, "Delay_5");
    });
  }
  fight.on("Delay_5", [](Pve& pve) {
    actAndCastFromBoss(pve, kBoss, "skill_1", kShelter3016);
    pve.RegEventDelayCustom(45, "Delay_6");
  });

  fight.on(kWalk, [](Pve& pve) {
    release(pve, kBoss, 2);
    pve.RegEventDelayCustom(10, "Delay_7");
  });
  whileAlive(fight, kBoss, "Delay_7", [](Pve& pve) { castSeal(pve, kBoss, "skill_1", kCastersSlots, 5); });
  defineWrapUp(fight, WrapUp::ClearLater);
}

// The caster with a chain of three skills, who seals five towers at two heights of his walk.

void defineSkillChain(StageScript& script) {
  constexpr int kOpeningSkill = 3012;
  static constexpr LineSteps kSealLines{{850, "fengyin1"}, {600, "fengyin2"}};
  defineEntry(script, 200060513, {320, 1020});

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    armLines(pve, kBoss, kSealLines);
    pve.RegEventDelayCustom(190, kWalk);
    pve.RegEventDelayCustom(16, "Delay_1");
  });
  fight.on("Delay_1", [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skillc");
    pve.RegEventDelayCustom(0.5, "Delay_2");
  });
  fight.on("Delay_2", [](Pve& pve) {
    castAtBoss(pve, kBoss, kOpeningSkill);
    pve.RegEventDelayCustom(35, "Delay_3");
  });
  fight.on("Delay_3", [](Pve& pve) {
    actAndCastFromBoss(pve, kBoss, "skilla", kOpeningSkill);
    pve.RegEventDelayCustom(40, "Delay_4");
  });
  fight.on("Delay_4", [](Pve& pve) {
    actAimAndCast(pve, kBoss, "skillb", kBlessing3032);
    pve.RegEventDelayCustom(45, "Delay_5");
  });
  fight.on("Delay_5", [](Pve& pve) {
    actAndCastFromBoss(pve, kBoss, "skilla", kShelter3016);
    pve.RegEventDelayCustom(50, "Delay_6");
  });
  fight.on("Delay_6", [](Pve& pve) { actAndCastFromBoss(pve, kBoss, "skilla", kShelter3016); });

  // On his way he goes through the last two steps once more.
  fight.on(kWalk, [](Pve& pve) {
    release(pve, kBoss, 2);
    pve.RegEventDelayCustom(10, "Delay_5");
  });
  defineLineSteps(fight, kSealLines);
  fight.on("fengyin1", [](Pve& pve) { sealWithEffect(pve, kFirstFiveSlots, 2); });
  fight.on("fengyin2", [](Pve& pve) { sealWithEffect(pve, kFirstFiveSlots, 4); });
  defineWrapUp(fight, WrapUp::ClearLater);

  defineEndAtOnce(script);
}

}  // namespace

void addStationaryCasters(StageRegistry& registry) {
  registry.add("five-skill-caster", kFiveSkillStages, defineFiveSkills);
  registry.add("alternating-caster", "f3a75154", defineAlternating);
  registry.add("skill-chain-caster", "4efe7966", defineSkillChain);
}

}  // namespace battlescript::stage
