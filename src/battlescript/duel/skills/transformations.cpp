#include <vector>

#include "battlescript/duel/skills/cinematic.hpp"
#include "battlescript/duel/skills/families.hpp"

namespace battlescript::duel {
namespace {

// A hero comes in front of the mask, grows, and changes his shape. The fight is not paused for it.

struct Transformation {
  Name id;
  Name action;
};

// clang-format off
constexpr Transformation kTransformations[] = {
    {.id = "00d6ba01", .action = "bianshen1_2"},
    {.id = "3645a81f", .action = "huichang"},
    {.id = "55f4f979", .action = "bianshen2_1"},
    {.id = "bee0615f", .action = "bianshen"},
    {.id = "c724f315", .action = "bianshen_1-2"},
};
// clang-format on

// The animation of each sends one frame event, which the host passes on without its name. The scripts leave it
// unanswered.
constexpr Name kShapeChangeEvent = "hurt1";

std::vector<Name> frameEventsOf(const Transformation& /*transformation*/) { return {kShapeChangeEvent}; }

constexpr Scale kScale = *kHeldCamera.scale;

void define(DuelScript& script, const Transformation& transformation) {
  script.table(TransformStart).on(Enter, [&transformation](Pvp& pvp) {
    pvp.setMengBanVisible(true);
    pvp.setTransformZorder(kKillerLayer);
    pvp.transformHeroScale(kScale.factor, kScale.growTime, kScale.holdTime);
    pvp.transformSetAnimationWithEvent(transformation.action, false);
    pvp.transformAddAnimation("idle", true);
  });
}

}  // namespace

void addTransformations(CinematicRegistry& registry) { registry.add("transformation", kTransformations, define); }

}  // namespace battlescript::duel
