#include <optional>
#include <string>

#include "battlescript/duel/skills/cinematic.hpp"
#include "battlescript/duel/skills/families.hpp"
#include "battlescript/duel/skills/sounds.hpp"

namespace battlescript::duel {
namespace {

// Skills that strike every lane of the victim's side, at fixed times.

struct LaneHit {
  double at;
  StepName handler;
  Lane lane;
  double share;
};

// Meant: the lane is not asked for its hero, so the sound plays on an empty one too.
void defineLaneHit(DuelTable& cast, const LaneHit& hit, int sound, int effect) {
  cast.on(hit.handler, [&hit, sound, effect](Pvp& pvp) {
    pvp.playSound(sound);
    pvp.victimDecHpByPlace(hit.lane, hit.share);
    if (effect != kNone) pvp.victimAddEffectByPlace(hit.lane, kSkeletalEffect, effect);
    pvp.victimPlaceSetAnimation(hit.lane, "behit", false);
    pvp.victimPlaceAddAnimation(hit.lane, "idle", true);
  });
}

// Three sweeps down the lanes, each harder than the last, before six backdrops.

enum class Play { Once, Looping };

struct Backdrop {
  double at;
  StepName handler;
  Name name;
  int spine;
  int layer;
  Play play;
  /// If set, it stays until the step `removal` removes it so many seconds later. The others go when they have played.
  std::optional<double> keptFor;
  StepName removal{Name()};
};

// clang-format off
constexpr Backdrop kBackdrops[] = {
    // at  handler  name    spine  layer  play           kept for  removal
    {0.47, StepName{"SBG01"}, "BG01", 280,   4000,  Play::Looping, 3,        StepName{"remove_BG01"}},
    {1.6,  StepName{"SBG02"}, "BG02", 281,   4001,  Play::Once,    4,        StepName{"remove_BG02"}},
    {1.03, StepName{"SBG03"}, "BG03", 283,   5005,  Play::Once},
    {2.73, StepName{"SBG04"}, "BG04", 284,   5000,  Play::Once},
    {2.87, StepName{"SBG05"}, "BG05", 282,   5006,  Play::Looping, 2.6,      StepName{"remove_BG05"}},
    {3,    StepName{"SBG06"}, "BG06", 285,   5004,  Play::Once},
};

constexpr LaneHit kSweeps[] = {
    // at handler      lane                 share
    {3,   StepName{"hurtUp1"},   PVP_HERO_PLACE_UP,   0.2},
    {3.1, StepName{"hurtMid1"},  PVP_HERO_PLACE_MID,  0.2},
    {3.2, StepName{"hurtDown1"}, PVP_HERO_PLACE_DOWN, 0.2},
    {3.7, StepName{"hurtUp2"},   PVP_HERO_PLACE_UP,   0.3},
    {3.8, StepName{"hurtMid2"},  PVP_HERO_PLACE_MID,  0.3},
    {3.9, StepName{"hurtDown2"}, PVP_HERO_PLACE_DOWN, 0.3},
    {4.4, StepName{"hurtUp3"},   PVP_HERO_PLACE_UP,   0.5},
    {4.5, StepName{"hurtMid3"},  PVP_HERO_PLACE_MID,  0.5},
    {4.6, StepName{"hurtDown3"}, PVP_HERO_PLACE_DOWN, 0.5},
};
// clang-format on

constexpr Sounds kSweepSounds = {kLateChant};
constexpr StepName kRiseStep{"act00"};
constexpr StepName kStrikeStep{"act01"};
constexpr StepName kSweepZoomStep{"zoom01"};

void defineBackdrop(DuelTable& cast, const Backdrop& backdrop) {
  cast.on(backdrop.handler, [&backdrop](Pvp& pvp) {
    pvp.killerPlaySpine(backdrop.spine, backdrop.layer, backdrop.name, "idle", backdrop.play == Play::Looping,
                        !backdrop.keptFor);
    if (backdrop.keptFor) pvp.RegEventDelayCustom(*backdrop.keptFor, backdrop.removal);
  });
  if (backdrop.keptFor) {
    cast.on(backdrop.removal, [node = std::string(backdrop.name).append("Node")](Pvp& pvp) { pvp.removeNode(node); });
  }
}

void defineSweeps(DuelScript& script) {
  DuelTable& cast = script.table(SkillStart);
  // Meant: armed in this order, not in time order. Of the timers due together, the first armed runs first.
  cast.on(Enter, [](Pvp& pvp) {
    pvp.PauseWithOutKiller();
    pvp.setMengBanVisible(true);
    raiseHeroes(pvp);
    start(pvp, kHeldCamera);
    pvp.RegEventDelayCustom(0.4, kRiseStep);
    for (const Backdrop& backdrop : kBackdrops) pvp.RegEventDelayCustom(backdrop.at, backdrop.handler);
    pvp.RegEventDelayCustom(2.87, kSweepZoomStep);
    pvp.RegEventDelayCustom(2.4, kStrikeStep);
    for (const LaneHit& hit : kSweeps) pvp.RegEventDelayCustom(hit.at, hit.handler);
    pvp.playSound(kStartSound);
    arm(pvp, kSweepSounds);
  });
  cast.on(kRiseStep, [](Pvp& pvp) { start(pvp, Animation{"k_f_execute", FrameEvents::Dropped}); });
  cast.on(kStrikeStep, [](Pvp& pvp) { start(pvp, Animation{"skill", FrameEvents::Dropped}); });
  cast.on(kSweepZoomStep,
          [](Pvp& pvp) { start(pvp, Zoom{.factor = 1.2, .holdTime = 0, .inTime = 0.1, .outTime = 0.1}); });
  for (const Backdrop& backdrop : kBackdrops) defineBackdrop(cast, backdrop);
  for (const LaneHit& hit : kSweeps) defineLaneHit(cast, hit, kPlainHitSound, kNone);
  defineTimers(cast, kSweepSounds);
}

// A barrage on all lanes at once, twice, and then on the victim alone.

constexpr int kBarrageSound = 11134;

struct VictimHit {
  double at;
  StepName handler;
  double share;
  int sound;
};

// Meant: the middle lane first among the hits of one instant, as they are armed in this order.
// clang-format off
constexpr LaneHit kBarrageOnLanes[] = {
    // at handler      lane                 share
    {0.4, StepName{"hurtMid1"},  PVP_HERO_PLACE_MID,  0.07},
    {0.4, StepName{"hurtUp1"},   PVP_HERO_PLACE_UP,   0.07},
    {0.4, StepName{"hurtDown1"}, PVP_HERO_PLACE_DOWN, 0.07},
    {0.7, StepName{"hurtMid2"},  PVP_HERO_PLACE_MID,  0.07},
    {0.7, StepName{"hurtUp2"},   PVP_HERO_PLACE_UP,   0.07},
    {0.7, StepName{"hurtDown2"}, PVP_HERO_PLACE_DOWN, 0.07},
};

constexpr VictimHit kBarrageOnVictim[] = {
    // at  handler   share  sound
    {1,    StepName{"hurt3"},  0.07,  kBarrageSound},
    {1.3,  StepName{"hurt4"},  0.07,  kBarrageSound},
    {1.6,  StepName{"hurt5"},  0.07,  kBarrageSound},
    {1.9,  StepName{"hurt6"},  0.07,  kBarrageSound},
    {2.1,  StepName{"hurt7"},  0.07,  kBarrageSound},
    {2.7,  StepName{"hurt8"},  0.08,  kBarrageSound},
    {2.75, StepName{"hurt9"},  0.08,  kBarrageSound},
    {2.8,  StepName{"hurt10"}, 0.08,  kBackswingSound},
    {2.85, StepName{"hurt11"}, 0.08,  kBackswingSound},
    {2.9,  StepName{"hurt12"}, 0.08,  kBackswingSound},
    {2.95, StepName{"hurt13"}, 0.08,  kBackswingSound},
};
// clang-format on

constexpr Effects kBarrageEffects = {{.at = 0.3, .name = "flySkill", .spine = 272}};
constexpr Shakes kBarrageShakes = {{.at = 0.4, .count = 30, .amplitude = 15, .interval = 0.1}};

void defineBarrage(DuelScript& script) {
  DuelTable& cast = script.table(SkillStart);
  cast.on(Enter, [](Pvp& pvp) {
    pvp.PauseWithOutKiller();
    pvp.setMengBanVisible(true);
    start(pvp, Animation{"skill", FrameEvents::Dropped});
    raiseHeroes(pvp);
    start(pvp, kQuickCamera);
    arm(pvp, kBarrageShakes);  // meant: ahead of the effect, and of the first hits, which fall due with it
    arm(pvp, kBarrageEffects);
    for (const LaneHit& hit : kBarrageOnLanes) pvp.RegEventDelayCustom(hit.at, hit.handler);
    for (const VictimHit& hit : kBarrageOnVictim) pvp.RegEventDelayCustom(hit.at, hit.handler);
    pvp.playSound(kStartSound);
  });
  for (const LaneHit& hit : kBarrageOnLanes) defineLaneHit(cast, hit, kBarrageSound, kUsualHitEffect);
  for (const VictimHit& hit : kBarrageOnVictim) {
    cast.on(hit.handler, [&hit](Pvp& pvp) { deal(pvp, {.share = hit.share, .sound = hit.sound}); });
  }
  defineTimers(cast, kBarrageEffects);
  defineTimers(cast, kBarrageShakes);
}

}  // namespace

void addLaneHits(CinematicRegistry& registry) {
  constexpr Name kFamily = "lane-hits";
  registry.add(kFamily, "a8c676e7", defineSweeps);
  registry.add(kFamily, "a18e3755", defineBarrage);
}

}  // namespace battlescript::duel
