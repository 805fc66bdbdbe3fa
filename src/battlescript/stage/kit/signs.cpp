/*
 * Shows the boss banner and the edge arrows as animations on named nodes. The timed banner and the
 * warnings work in pairs of steps, one that shows and one that removes the node 2 s later. The
 * entrance banner has no removing step and hands over to the stage's first step instead.
 */
#include "battlescript/stage/kit/signs.hpp"

namespace battlescript::stage {
namespace {

constexpr int kBannerSpine = 21065;
// Both forms of the banner use this node, so `Delay_b` would also take away an entrance banner.
constexpr Name kBannerNode = "111";
constexpr StepName kShowBanner{"Delay_a"};
constexpr StepName kHideBanner{"Delay_b"};
constexpr int kArrowSpine = 21036;

}  // namespace

void defineTimedBanner(StageTable& fight, int layer) {
  fight.on(kShowBanner, [layer](Pve& pve) { pve.AddSpine(kBannerSpine, "idle", false, 320, 660, kBannerNode, layer); });
  fight.on(kHideBanner, [](Pve& pve) { pve.RemoveSpine(kBannerNode); });
}

void armTimedBanner(Pve& pve, double seconds) {
  pve.RegEventDelayCustom(seconds, kShowBanner);
  // Both delays count from this call: with `seconds` at 3, the banner shows at 3 s and goes at 5
  // s.
  pve.RegEventDelayCustom(seconds + 2, kHideBanner);
}

void defineBannerFight(StageScript& script, double seconds, int layer) {
  StageTable& fight = script.table(State_Begin);
  fight.on(Enter, [seconds](Pve& pve) { armTimedBanner(pve, seconds); });
  defineTimedBanner(fight, layer);
}

void defineEntranceBanner(StageTable& fight, StepName firstStep) {
  fight.on(kBossComeOn, [firstStep](Pve& pve) {
    pve.AddSpine(kBannerSpine, "idle", false, 320, 780, kBannerNode, kBannerLayer);
    pve.RegEventDelayCustom(2.3, firstStep);
  });
}

// `direction` is itself the animation's name, so it must be one of the four that the arrow has.
void showArrow(Pve& pve, Name direction, Point point, int layer, Name node) {
  pve.AddSpine(kArrowSpine, direction, true, point.x, point.y, node, layer);
  pve.PlaySpineAddAnim(node, direction, true);
}

void defineWarnings(StageTable& fight, std::span<const Warning> warnings, int layer) {
  fight.on(Enter, [warnings](Pve& pve) {
    for (const Warning& warning : warnings) {
      pve.RegEventDelayCustom(warning.seconds, warning.showStep);
      pve.RegEventDelayCustom(warning.seconds + 2, warning.hideStep);
    }
  });
  for (const Warning& warning : warnings) {
    // Captures the array's own element, not a copy, which is why the warnings must outlive the
    // script.
    fight.on(warning.showStep,
             [&warning, layer](Pve& pve) { showArrow(pve, warning.direction, warning.point, layer); });
    // Every warning shows its arrow on the same node, so hiding goes by that name and not by the
    // warning.
    fight.on(warning.hideStep, [](Pve& pve) { pve.RemoveSpine(kArrow); });
  }
}

}  // namespace battlescript::stage
