#include "battlescript/headless/data/duel_data.hpp"

#include <string>

#include "battlescript/headless/data/rows.hpp"

namespace battlescript::headless {
namespace {

constexpr Name kOpeningCharge = "e0a44137";
constexpr Name kPrologueDuel = "711f9984";

// The skills that are cast in the duel around a flow script.
constexpr Name kOwnLeadersSkill = "5cf83b96";
constexpr Name kEnemyLeadersSkill = "27ae57ba";

// The flow scripts that need another duel than three against three at normal speed.
const Row<Name, DuelPlan> kPlans[] = {
    {{"43e44b8e"}, {.gameSpeed = 1.3}},
    {{"a3288d1e"}, {.breaksOffAtOwnDefeat = true}},
    {{kPrologueDuel}, {.own = {}}},
};

const Row<int, double> kBlowFactors[] = {
    {{3000}, 1.2},
    {{3001}, 0.8},
};

// A cinematic's animation sends the frame events that its skill names, one every 0.2 s after a wind-up.
constexpr double kWindUpTime = 1;
constexpr double kFrameEventInterval = 0.2;
constexpr double kRecoveryTime = 1;

DuelPlan planAround(Name flowScript) {
  DuelPlan plan = lookUp(kPlans, flowScript, DuelPlan{});
  if (flowScript != kOpeningCharge) plan.flowScripts.push_back(findDuelScript(kOpeningCharge));
  plan.flowScripts.push_back(findDuelScript(flowScript));
  plan.own.skill = findDuelScript(kOwnLeadersSkill);
  plan.enemy.skill = findDuelScript(kEnemyLeadersSkill);
  return plan;
}

}  // namespace

DuelPlan duelPlanOf(const CatalogueEntry& script) {
  if (script.kind == ScriptKind::Duel) return planAround(script.id);
  DuelPlan plan;
  for (SidePlan* side : {&plan.own, &plan.enemy}) {
    (script.kind == ScriptKind::Skill ? side->skill : side->transformation) = findDuelScript(script.id);
  }
  return plan;
}

DuelPlan prologueDuelPlan() { return planAround(kPrologueDuel); }

double blowFactorOf(int buffId) { return lookUp(kBlowFactors, buffId, 1.0); }

ShowAnimation animationOf(Name scriptId) {
  ShowAnimation animation{.seconds = kWindUpTime};
  for (const Name event : frameEventsOf(scriptId)) {
    animation.events.push_back({animation.seconds, std::string(event)});
    animation.seconds += kFrameEventInterval;
  }
  animation.seconds += kRecoveryTime;
  return animation;
}

}  // namespace battlescript::headless
