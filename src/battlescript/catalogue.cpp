/*
 * Gathers the scripts of all families into four registries, one for stages and three that run on
 * the duel host, and answers lookups by id from them. The registries and a flat list of entries
 * live in one object, built by the first call that needs it and constant from then on. Lookups
 * scan in the order of registration, so that order also decides what a listing shows first.
 */
#include "battlescript/catalogue.hpp"

#include <vector>

#include "battlescript/duel/flow/families.hpp"
#include "battlescript/duel/skills/families.hpp"
#include "battlescript/stage/boss/families.hpp"
#include "battlescript/stage/chapter/families.hpp"
#include "battlescript/stage/frame/families.hpp"
#include "battlescript/stage/modes/families.hpp"
#include "battlescript/stage/sentry/families.hpp"

namespace battlescript {
namespace {

// The order of these calls is the order of the stages in `allScripts()`, and with equal ids `find`
// returns the one added first.
stage::StageRegistry stages() {
  stage::StageRegistry registry;

  // frame/
  stage::addPrologue(registry);
  stage::addGuidedStages(registry);
  stage::addGuestParades(registry);
  stage::addFeatureTutorials(registry);
  stage::addStoryStages(registry);
  stage::addLingeringDefeats(registry);
  stage::addSceneryStages(registry);

  // boss/
  stage::addShoutingWalkers(registry);
  stage::addWatersideWalkers(registry);
  stage::addStationaryCasters(registry);
  stage::addTowerSealers(registry);
  stage::addInvulnerableCasters(registry);
  stage::addBallistaBoss(registry);
  stage::addHeightSealers(registry);
  stage::addTwoFormBosses(registry);
  stage::addTwoGenerals(registry);
  stage::addAuraBossesWithArchers(registry);
  stage::addAuraBossWithDrops(registry);
  stage::addBuffingWalkers(registry);

  // sentry/
  stage::addVolleyStages(registry);
  stage::addBallistaStages(registry);
  stage::addMachineStages(registry);
  stage::addLogDemonstrations(registry);
  stage::addLongParade(registry);

  // modes/
  stage::addFlyBallBosses(registry);
  stage::addCarrierStages(registry);
  stage::addSquadStages(registry);
  stage::addCardHandStages(registry);
  stage::addBarricadeStages(registry);
  stage::addTarvoBosses(registry);

  // chapter/
  stage::addFirstChapterBoss(registry);
  stage::addSealCasters(registry);
  stage::addCasterBosses(registry);
  stage::addDancerBosses(registry);
  stage::addShieldBoss(registry);
  stage::addWalkingSkillBosses(registry);
  stage::addBallistaCasters(registry);
  stage::addRainCasters(registry);
  stage::addBuffingBosses(registry);

  return registry;
}

duel::DuelRegistry duelFlows() {
  duel::DuelRegistry registry;
  duel::addHooks(registry);
  duel::addOpeningCharge(registry);
  duel::addTacticOpeners(registry);
  duel::addSecondDuels(registry);
  return registry;
}

duel::CinematicRegistry skills() {
  duel::CinematicRegistry registry;
  duel::addQuickHits(registry);
  duel::addCloseUpHits(registry);
  duel::addSoundingHits(registry);
  duel::addDashes(registry);
  duel::addPortraitSkills(registry);
  duel::addAngerSkill(registry);
  duel::addConstellations(registry);
  duel::addTimedHits(registry);
  duel::addLaneHits(registry);
  duel::addExecutionLines(registry);
  duel::addPoses(registry);
  return registry;
}

duel::CinematicRegistry transformations() {
  duel::CinematicRegistry registry;
  duel::addTransformations(registry);
  return registry;
}

// The registries are member initialisers, so they are filled before the constructor's body walks
// them. The entries follow as stages, duel flows, skills, then transformations.
struct Catalogue {
  Catalogue() {
    list(stageScripts, ScriptKind::Stage);
    list(flowScripts, ScriptKind::Duel);
    list(skillScripts.scripts(), ScriptKind::Skill);
    list(transformScripts.scripts(), ScriptKind::Transform);
  }

  template <class H>
  void list(const Registry<H>& registry, ScriptKind kind) {
    // An entry borrows the id and family texts from its source and copies no characters, so those
    // texts must outlive the catalogue.
    for (const ScriptSource<H>& source : registry.sources()) entries.push_back({source.id(), kind, source.family()});
  }

  stage::StageRegistry stageScripts = stages();
  duel::DuelRegistry flowScripts = duelFlows();
  duel::CinematicRegistry skillScripts = skills();
  duel::CinematicRegistry transformScripts = transformations();
  std::vector<CatalogueEntry> entries;
};

const Catalogue& catalogue() {
  // A local static is initialised once, even when several threads make the first call together.
  // Pointers and spans handed out below stay valid because nothing alters the instance afterwards.
  static const Catalogue instance;
  return instance;
}

}  // namespace

std::span<const CatalogueEntry> allScripts() { return catalogue().entries; }

// Covers every kind; the pointer leads into the shared list, so the caller does not own it.
const CatalogueEntry* findScript(Name id) {
  for (const CatalogueEntry& entry : allScripts()) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

// Looks among stages only: the id of a duel flow or cinematic that no stage shares gives null.
const stage::StageSource* findStage(Name id) { return catalogue().stageScripts.find(id); }

// Tries duel flows, then skills, then transformations, and the first match wins. The three share
// one source type, so the result alone does not tell the kind; `findScript` does.
const duel::DuelSource* findDuelScript(Name id) {
  for (const duel::DuelRegistry* registry :
       {&catalogue().flowScripts, &catalogue().skillScripts.scripts(), &catalogue().transformScripts.scripts()}) {
    if (const duel::DuelSource* source = registry->find(id)) return source;
  }
  return nullptr;
}

std::span<const Name> frameEventsOf(Name scriptId) {
  for (const duel::CinematicRegistry* registry : {&catalogue().skillScripts, &catalogue().transformScripts}) {
    // An empty answer may mean an unknown id or a script without events, so the search moves on to
    // the transformations in both cases.
    const std::span<const Name> events = registry->frameEventsOfScript(scriptId);
    if (!events.empty()) return events;
  }
  return {};
}

}  // namespace battlescript
