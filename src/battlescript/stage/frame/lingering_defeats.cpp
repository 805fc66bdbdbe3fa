#include <optional>

#include "battlescript/stage/frame/families.hpp"
#include "battlescript/stage/kit/phases.hpp"
#include "battlescript/stage/kit/signs.hpp"

namespace battlescript::stage {
namespace {

// Two stages that close at once after a win, and let a defeat stay on screen for three seconds.

constexpr StepName kClose{"Delay_end"};

void defineLingeringDefeat(StageScript& script, std::optional<int> shake) {
  StageTable& end = script.table(State_End);
  end.on(Enter, [shake](Pve& pve) {
    if (pve.isWin()) return pve.FightEnd();
    if (shake) pve.Shake(*shake);
    pve.RegEventDelayCustom(3, kClose);
  });
  end.on(kClose, [](Pve& pve) { pve.FightEnd(); });
}

void defineShakenStage(StageScript& script) {
  defineEmpty(script, {init_script, State_Construct, State_Begin});
  defineLingeringDefeat(script, 19);
}

// The waves come from all four edges. Their arrows bear one name: at 38 s the old one goes before the new one comes,
// because its timer is armed first.
// clang-format off
constexpr Warning kWarnings[] = {
    // at    direction     point        show                 hide
    {23,     kPointsRight, { 15,  806}, StepName{"Delay_1"},  StepName{"Delay_2"}},
    {36,     kPointsDown,  {315, 1100}, StepName{"Delay_3"},  StepName{"Delay_4"}},
    {38,     kPointsUp,    {315,   48}, StepName{"Delay_5"},  StepName{"Delay_6"}},
    {50,     kPointsLeft,  {610,  568}, StepName{"Delay_7"},  StepName{"Delay_8"}},
    {54,     kPointsRight, { 15,  806}, StepName{"Delay_9"},  StepName{"Delay_10"}},
    // This one points off the map, and is meant to.
    {58,     kPointsLeft,  { 24,  325}, StepName{"Delay_11"}, StepName{"Delay_12"}},
    {58,     kPointsLeft,  {610,  806}, StepName{"Delay_13"}, StepName{"Delay_14"}},
    {72,     kPointsRight, { 24,  325}, StepName{"Delay_15"}, StepName{"Delay_16"}},
    {76,     kPointsLeft,  {610,  806}, StepName{"Delay_17"}, StepName{"Delay_18"}},
};
// clang-format on

void defineSurroundedStage(StageScript& script) {
  defineEmpty(script, {init_script, State_Construct});
  defineWarnings(script.table(State_Begin), kWarnings, kArrowLayer);
  defineLingeringDefeat(script, std::nullopt);
}

}  // namespace

void addLingeringDefeats(StageRegistry& registry) {
  registry.add("lingering-defeat", "3975c4c3", defineShakenStage);
  registry.add("lingering-defeat", "b4ec1f5b", defineSurroundedStage);
}

}  // namespace battlescript::stage
