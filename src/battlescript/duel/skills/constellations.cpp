/*
 * Defines one script for each row of a table in which a figure, not the killer, plays the striking
 * animation. Entering the cast shows the mask, lifts the victim above it and starts the figure;
 * each frame event that the row lists then arms the hit step, which deals the damage.
 */
#include <vector>

#include "battlescript/duel/skills/cinematic.hpp"
#include "battlescript/duel/skills/families.hpp"
#include "battlescript/duel/skills/hit_events.hpp"
#include "battlescript/duel/skills/sounds.hpp"

namespace battlescript::duel {
namespace {

// Skills in which a constellation figure strikes in the killer's stead. He stays behind the mask, and the camera still.

struct Constellation {
  Name id;
  int figure;
  Name action;
  HitEvents hitEvents;
  // Dealt once for each hit event: "4ccdb6cb" has three at 0.33333333, together 0.99999999.
  Hit hit;
};

// The figure's animation sends the hit events, and nothing else.
std::vector<Name> frameEventsOf(const Constellation& skill) {
  std::vector<Name> events;
  skill.hitEvents.appendNamesTo(events);
  return events;
}

constexpr Hit kUnseenHit{.share = 1, .effect = kNone, .reaction = Reaction::Unmoved};

constexpr Constellation kConstellations[] = {
    {.id = "066ddeb6", .figure = 100000004, .action = "skill", .hitEvents = kUnnumberedHit, .hit = {.share = 1}},
    {.id = "2d1d1630", .figure = 100000005, .action = "idle", .hitEvents = kUnnumberedHit, .hit = kUnseenHit},
    {.id = "36a4a6f8", .figure = 100000002, .action = "idle2", .hitEvents = kUnnumberedHit, .hit = kUnseenHit},
    {.id = "4ccdb6cb", .figure = 100000003, .action = "idle", .hitEvents = upTo(3), .hit = {.share = 0.33333333}},
};

// At namespace scope because the handlers made by `defineTimers` refer to its elements.
constexpr Sounds kSounds = {kGreatCharge};

void define(DuelScript& script, const Constellation& skill) {
  DuelTable& cast = script.table(SkillStart);
  cast.on(Enter, [&skill](Pvp& pvp) {
    pvp.PauseWithOutKiller();
    pvp.setMengBanVisible(true);
    // Only the victim is raised here, not both heroes; the figure takes the killer's layer, one
    // above the victim.
    pvp.setVictimZorder(kVictimLayer);
    pvp.ConstellationSetAnimationWithEvent(skill.figure, skill.action, false, kKillerLayer);
    arm(pvp, kSounds);
    pvp.playSound(kStartSound);
  });
  cast.on(killerSetAnimationWithEvent, [&skill](Pvp& pvp, Name event) {
    // The figure's events arrive under the killer's event name. One that the row does not list is
    // ignored; a listed one reaches the hit through a timer of 0 s.
    if (skill.hitEvents.contains(event)) pvp.RegEventDelayCustom(0, kHitStep);
  });
  cast.on(kHitStep, [&skill](Pvp& pvp) { deal(pvp, skill.hit); });
  defineTimers(cast, kSounds);
}

}  // namespace

void addConstellations(CinematicRegistry& registry) { registry.add("constellation", kConstellations, define); }

}  // namespace battlescript::duel
