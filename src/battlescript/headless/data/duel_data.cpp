#include "battlescript/headless/data/duel_data.hpp"

#include <optional>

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
    {{"a3288d1e"}, {.firstFightIsLost = true}},
    {{kPrologueDuel}, {.own = {}}},
};

const Row<int, double> kBlowFactors[] = {
    {{3000}, 1.2},
    {{3001}, 0.8},
};

struct Dash {
  Name out;
  Name back;
};

constexpr Dash kDash{"move_1", "move_2"};
constexpr Dash kUnspacedDash{"move1", "move2"};

struct FrameEvents {
  int hits = 0;              // "hurt1" and up
  Name lastHit;              // one more after those, whose name is out of their sequence
  std::optional<Dash> dash;  // around the hits
};

// The frame events of each cinematic's animation. Those that are not listed have none.
const Row<Name, FrameEvents> kFrameEvents[] = {
    // Skills that strike from where they stand
    {{"066ddeb6", "2d1d1630", "36a4a6f8"}, {.lastHit = "hurt"}},
    {{"027ceae0", "62b99c63", "71bd2247", "f878e85b"}, {.hits = 1}},
    {{"a58c1cd8", "c5e2c868"}, {.hits = 2}},
    {{"27ae57ba", "352df45a", "4ccdb6cb", "bbb70fb9"}, {.hits = 3}},
    {{"088779f0", "588cb3c8", "82c4cec7", "8985317f", "97bf793c", "dade2445"}, {.hits = 4}},
    {{"08d4d518", "0bb53d3b", "58bf4865", "821859f1", "a8ac5eaa", "b83e2404", "bbfb874d", "cbf97ff8", "dcab0d88",
      "e1da9861", "fd83cfca"},
     {.hits = 5}},
    {{"1d98f1a7", "2642b80d", "60999969", "66cde2d6", "a179215d", "b28ce8b0", "b65ce94a", "ee91e8a5", "f1ab1922"},
     {.hits = 6}},
    {{"053c438c", "0d70d97a", "4ba4b72b", "67748ba2", "8d414439", "9246612d", "aad3269f"}, {.hits = 7}},
    {{"38ee6144", "71328325", "9e9f8005", "af86a017", "ef8ce1f9", "f87fd593"}, {.hits = 8}},
    {{"2dca08dc", "310dac80", "5398793b", "8095ee13", "9e2449dc", "acab8305", "dad3c855"}, {.hits = 9}},
    {{"050a9532", "122f6a32", "3eca8280", "5b9a3c37", "7260b3c3", "b4eaeeb6", "cf1a21d4", "d2d4dffb", "fe046a54"},
     {.hits = 10}},
    {{"bc602efd"}, {.hits = 11}},
    {{"07eec23f", "215c8eb2", "34151147", "9fe9be04", "a36b504a"}, {.hits = 12}},
    {{"92db13f1", "f01d8527"}, {.hits = 13}},
    {{"1803032a", "9a4f02f6", "d757074b"}, {.hits = 14}},
    {{"3916c1c6", "cf93b8b3"}, {.hits = 15}},
    {{"2689e447"}, {.hits = 16}},
    {{"0932a7b4", "21c337a7"}, {.hits = 25}},

    // Skills whose animation has a dash
    {{"5cf83b96", "d44e146a"}, {.hits = 4, .dash = kDash}},
    {{"b85f3837"}, {.hits = 6, .dash = kDash}},
    {{"5549aa54", "70bdba49"}, {.hits = 6, .lastHit = "hurt10", .dash = kDash}},
    {{"0ef1961c", "2487388b", "a07d3924"}, {.hits = 7, .dash = kDash}},
    {{"5b8769ee"}, {.hits = 8, .dash = kDash}},
    {{"5f41df4b", "9326747f", "a6ff8459", "f0e3d176"}, {.hits = 9, .dash = kDash}},
    {{"6e8eacfc"}, {.hits = 10, .dash = kDash}},
    {{"336da760", "b317badc"}, {.hits = 3, .dash = kUnspacedDash}},

    // Transformations, which are not told the name of their event
    {{"00d6ba01", "3645a81f", "55f4f979", "bee0615f", "c724f315"}, {.hits = 1}},
};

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
  const FrameEvents frames = lookUp(kFrameEvents, scriptId, FrameEvents{});
  ShowAnimation animation{.seconds = kWindUpTime};
  const auto add = [&animation](Name event) {
    animation.events.push_back({animation.seconds, std::string(event)});
    animation.seconds += kFrameEventInterval;
  };
  if (frames.dash) add(frames.dash->out);
  for (int hit = 1; hit <= frames.hits; ++hit) add("hurt" + std::to_string(hit));
  if (!frames.lastHit.empty()) add(frames.lastHit);
  if (frames.dash) add(frames.dash->back);
  animation.seconds += kRecoveryTime;
  return animation;
}

}  // namespace battlescript::headless
