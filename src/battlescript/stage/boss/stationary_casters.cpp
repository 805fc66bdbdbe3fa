#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>

#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/kit/casting.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/scenery.hpp"
#include "battlescript/stage/kit/seals.hpp"
#include "battlescript/stage/kit/signs.hpp"
#include "battlescript/stage/kit/spawning.hpp"
#include "battlescript/stage/kit/steps.hpp"
#include "battlescript/stage/kit/wrap_up.hpp"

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

// The five-skill caster: four shelters (3016), each followed by a blessing (3032) 10 s later, then a seal of four
// towers, and a walk. A stage times each of these by the clock or by a batch.

constexpr StepName kShelterSteps[] = {StepName{"boss_skill1"}, StepName{"boss_skill2"}, StepName{"boss_skill3"},
                                      StepName{"boss_skill4"}};
constexpr StepName kSeal{"boss_skill5"};
constexpr StepName kWalk{"bosswalk"};

// The blessing steps that the shelters arm.
constexpr StepName kBless1{"Delay_1"};
constexpr StepName kBless2{"Delay_2"};
constexpr StepName kBless3{"Delay_3"};
constexpr StepName kBless4{"Delay_4"};

/// When a step comes: `at(s)` is s seconds into the fight, `{b, s}` s seconds after batch b has started. Every number
/// is a batch's, 0 and below too, so that no batch that a host sends is taken for the fight's start.
struct When {
  std::optional<int> batch;  ///< none: by the fight's clock
  double seconds = 0;
};

constexpr When at(double seconds) { return {std::nullopt, seconds}; }

/// How he acts. Usual: "skillb" with each shelter and "skilla" with each blessing, and no cast asks whether he lives.
/// Heralded: "skillA_2" with all of them, his first two shelters ask first, and the banner comes before his walk.
enum class Manner { Usual, Heralded };

struct FiveSkillStage {
  Name id;
  int npcId;
  Point point;
  int path;
  double sealSeconds;
  When shelters[std::size(kShelterSteps)];
  When seal;
  When walk;  ///< in the heralded manner, the banner's step
  Manner manner = Manner::Usual;
  Name sealCry;
  Name walkCry;
};

// clang-format off
constexpr FiveSkillStage kFiveSkillStages[] = {
    // id        npc        point        path seal for  shelters 1 to 4                      seal      walk
    {"1d87022f", 200080515, {320, 1020}, 5,   12,      {at(8),  at(46),  at(102), at(140)},  at(198),  at(190)},
    {"432d635f", 200090511, {320,  960}, 2,    8,      {at(12), at(55),  at(105), at(145)},  at(200),  at(190)},
    {"738a694e", 200100513, {320,  960}, 2,    8,      {at(12), at(58),  at(115), at(164)},  at(218),  at(225)},
    {"d39ad982", 200140511, {320,  960}, 2,    8,      {at(12), at(55),  at(105), at(145)},  at(200),  {5, 25}},
    {"2ccd8d8f", 200170513, {340, 1025}, 2,    8,      {at(12), {2, 12}, {3, 13}, {4, 15}},  {5, 10},  {5, 30}},
    {"215d20bb", 200200513, {320,  960}, 2,    8,      {at(12), {2, 12}, {3, 13}, {4, 15}},  {5, 10},  {5, 30},
     Manner::Usual, "破其先锋，折敌锋锐！", "狭路相逢，勇者当前！"},
    {"72221ba2", 200210513, {330,  960}, 8,    8,      {at(12), {2,  6}, {3, 10}, {4, 10}},  {5, 10},  {5, 20},
     Manner::Heralded},
};
// clang-format on

void shoutIfAny(Pve& pve, Name cry) {
  if (!cry.empty()) pve.Shout(kBoss, cry, 0, -80);
}

/// A shelter at his point, and its blessing's step 10 s later.
auto shelter(Name action, StepName blessing) {
  return [action, blessing](Pve& pve) {
    actAimAndCast(pve, kBoss, action, kShelter3016);
    pve.RegEventDelayCustom(10, blessing);
  };
}

auto bless(Name action) {
  return [action](Pve& pve) { actAndCastFromBoss(pve, kBoss, action, kBlessing3032); };
}

void defineUsualCasts(StageTable& fight) {
  // The first two shelters share one blessing step, as they are meant to.
  fight.on(kShelterSteps[0], shelter("skillb", kBless2));
  fight.on(kShelterSteps[1], shelter("skillb", kBless2));
  fight.on(kShelterSteps[2], shelter("skillb", kBless3));
  fight.on(kShelterSteps[3], shelter("skillb", kBless4));
  for (const StepName step : {kBless2, kBless3, kBless4}) fight.on(step, bless("skilla"));
}

void defineHeraldedCasts(StageTable& fight) {
  whileAlive(fight, kBoss, kShelterSteps[0], shelter("skillA_2", kBless1));
  whileAlive(fight, kBoss, kShelterSteps[1], shelter("skillA_2", kBless2));
  fight.on(kShelterSteps[2], shelter("skillA_2", kBless3));
  fight.on(kShelterSteps[3], shelter("skillA_2", kBless4));
  for (const StepName step : {kBless1, kBless2, kBless3, kBless4}) fight.on(step, bless("skillA_2"));
}

/// Arms the step if it comes by the fight's clock.
void armIfByClock(Pve& pve, When when, StepName step) {
  if (!when.batch) pve.RegEventDelayCustom(when.seconds, step);
}

/// Arms the step if it comes after this batch.
void armIfAfter(Pve& pve, int batch, When when, StepName step) {
  if (when.batch == batch) pve.RegEventDelayCustom(when.seconds, step);
}

bool timesByBatch(const FiveSkillStage& stage) {
  const auto byBatch = [](When when) { return when.batch.has_value(); };
  return byBatch(stage.walk) || byBatch(stage.seal) || std::ranges::any_of(stage.shelters, byBatch);
}

void defineFiveSkills(StageScript& script, const FiveSkillStage& stage) {
  const bool heralded = stage.manner == Manner::Heralded;
  const StepName walk = heralded ? kBossComeOn : kWalk;
  defineEntry(script, stage.npcId, stage.point);

  StageTable& fight = script.table(State_Begin);
  // By the clock his walk is armed before his casts, and by a batch after them, as it is meant to be.
  fight.on(Enter, [&stage, walk](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    armIfByClock(pve, stage.walk, walk);
    for (std::size_t i = 0; i < std::size(kShelterSteps); ++i) armIfByClock(pve, stage.shelters[i], kShelterSteps[i]);
    armIfByClock(pve, stage.seal, kSeal);
  });
  if (timesByBatch(stage)) {
    fight.on(onRoundBatchStart, [&stage, walk](Pve& pve, int /*round*/, int batch) {
      for (std::size_t i = 0; i < std::size(kShelterSteps); ++i) {
        armIfAfter(pve, batch, stage.shelters[i], kShelterSteps[i]);
      }
      armIfAfter(pve, batch, stage.seal, kSeal);
      armIfAfter(pve, batch, stage.walk, walk);
    });
  }

  if (heralded) {
    defineHeraldedCasts(fight);
  } else {
    defineUsualCasts(fight);
  }
  whileAlive(fight, kBoss, kSeal, [&stage, heralded](Pve& pve) {
    shoutIfAny(pve, stage.sealCry);
    castSeal(pve, kBoss, heralded ? "skillA_2" : "skillb", kCastersSlots, stage.sealSeconds);
  });
  if (heralded) defineEntranceBanner(fight, kWalk);
  fight.on(kWalk, [&stage](Pve& pve) {
    shoutIfAny(pve, stage.walkCry);
    release(pve, kBoss, stage.path);
  });
  defineWrapUp(fight, WrapUp::ClearLater);
}

// The caster in the rain, whose two skills take turns for as long as the stage runs.

void defineAlternating(StageScript& script) {
  // Each step arms the next, and from the first shelter on the two skills take turns every 45 s. His walk arms his
  // seal, the only step that asks whether he lives.
  static constexpr StepName kWindUp{"Delay_1"};
  static constexpr StepName kCastFirstBlessing{"Delay_2"};
  static constexpr StepName kCastShelter{"Delay_3"};
  static constexpr StepName kCastBlessing{"Delay_4"};
  static constexpr StepName kCastShelterAgain{"Delay_5"};
  static constexpr StepName kCastBlessingAgain{"Delay_6"};
  static constexpr StepName kSealOnHisWay{"Delay_7"};
  defineEntry(script, 200070512, {320, 1040}, {kRain, kClouds});

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    pve.RegEventDelayCustom(200, kWalk);  // armed first, as it is meant to be
    pve.RegEventDelayCustom(15, kWindUp);
  });
  fight.on(kWindUp, [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skill_2");
    pve.RegEventDelayCustom(0.5, kCastFirstBlessing);
  });
  fight.on(kCastFirstBlessing, [](Pve& pve) {
    castAtBoss(pve, kBoss, kBlessing3032);
    pve.RegEventDelayCustom(40, kCastShelter);
  });
  fight.on(kCastShelter, [](Pve& pve) {
    actAndCastFromBoss(pve, kBoss, "skill_1", kShelter3016);
    pve.RegEventDelayCustom(45, kCastBlessing);
  });
  for (const StepName step : {kCastBlessing, kCastBlessingAgain}) {
    fight.on(step, [](Pve& pve) {
      actAimAndCast(pve, kBoss, "skill_2", kBlessing3032);
      pve.RegEventDelayCustom(45, kCastShelterAgain);
    });
  }
  fight.on(kCastShelterAgain, [](Pve& pve) {
    actAndCastFromBoss(pve, kBoss, "skill_1", kShelter3016);
    pve.RegEventDelayCustom(45, kCastBlessingAgain);
  });

  fight.on(kWalk, [](Pve& pve) {
    release(pve, kBoss, 2);
    pve.RegEventDelayCustom(10, kSealOnHisWay);
  });
  whileAlive(fight, kBoss, kSealOnHisWay, [](Pve& pve) { castSeal(pve, kBoss, "skill_1", kCastersSlots, 5); });
  defineWrapUp(fight, WrapUp::ClearLater);
}

// The caster with a chain of three skills, who seals five towers at two heights of his walk.

void defineSkillChain(StageScript& script) {
  // Each step arms the next, and his walk arms his shelter once more. None asks whether he lives.
  static constexpr StepName kWindUp{"Delay_1"};
  static constexpr StepName kCastOpening{"Delay_2"};
  static constexpr StepName kCastOpeningAgain{"Delay_3"};
  static constexpr StepName kCastBlessing{"Delay_4"};
  static constexpr StepName kCastShelter{"Delay_5"};
  static constexpr StepName kCastLastShelter{"Delay_6"};
  static constexpr StepName kHighSeal{"fengyin1"};
  static constexpr StepName kLowSeal{"fengyin2"};
  constexpr int kOpeningSkill = 3012;
  static constexpr LineSteps kSealLines{{850, kHighSeal}, {600, kLowSeal}};
  defineEntry(script, 200060513, {320, 1020});

  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [](Pve& pve) {
    pve.RegEventEnemyDie(kBoss);
    armLines(pve, kBoss, kSealLines);
    pve.RegEventDelayCustom(190, kWalk);  // armed first, as it is meant to be
    pve.RegEventDelayCustom(16, kWindUp);
  });
  fight.on(kWindUp, [](Pve& pve) {
    pve.PlayCustomAction(kBoss, "skillc");
    pve.RegEventDelayCustom(0.5, kCastOpening);
  });
  fight.on(kCastOpening, [](Pve& pve) {
    castAtBoss(pve, kBoss, kOpeningSkill);
    pve.RegEventDelayCustom(35, kCastOpeningAgain);
  });
  fight.on(kCastOpeningAgain, [](Pve& pve) {
    actAndCastFromBoss(pve, kBoss, "skilla", kOpeningSkill);
    pve.RegEventDelayCustom(40, kCastBlessing);
  });
  fight.on(kCastBlessing, [](Pve& pve) {
    actAimAndCast(pve, kBoss, "skillb", kBlessing3032);
    pve.RegEventDelayCustom(45, kCastShelter);
  });
  fight.on(kCastShelter, [](Pve& pve) {
    actAndCastFromBoss(pve, kBoss, "skilla", kShelter3016);
    pve.RegEventDelayCustom(50, kCastLastShelter);
  });
  fight.on(kCastLastShelter, [](Pve& pve) { actAndCastFromBoss(pve, kBoss, "skilla", kShelter3016); });

  // On his way he goes through the last two steps once more.
  fight.on(kWalk, [](Pve& pve) {
    release(pve, kBoss, 2);
    pve.RegEventDelayCustom(10, kCastShelter);
  });
  defineLineSteps(fight, kSealLines);
  fight.on(kHighSeal, [](Pve& pve) { sealWithEffect(pve, kFirstFiveSlots, 2); });
  fight.on(kLowSeal, [](Pve& pve) { sealWithEffect(pve, kFirstFiveSlots, 4); });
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
