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
  Name handler;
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
  Name handler;
  Name name;
  int spine;
  int layer;
  Play play;
  /// If set, it stays until a timer removes it so many seconds later. The others go when they have played.
  std::optional<double> keptFor;
};

// clang-format off
constexpr Backdrop kBackdrops[] = {
    // at  handler  name    spine  layer  play           kept for
    {0.47, "SBG01", "BG01", 280,   4000,  Play::Looping, 3},
    {1.6,  "SBG02", "BG02", 281,   4001,  Play::Once,    4},
    {1.03, "SBG03", "BG03", 283,   5005,  Play::Once},
    {2.73, "SBG04", "BG04", 284,   5000,  Play::Once},
    {2.87, "SBG05", "BG05", 282,   5006,  Play::Looping, 2.6},
    {3,    "SBG06", "BG06", 285,   5004,  Play::Once},
};

constexpr LaneHit kSweeps[] = {
    // at handler      lane                 share
    {3,   "hurtUp1",   PVP_HERO_PLACE_UP,   0.2},
    {3.1, "hurtMid1",  PVP_HERO_PLACE_MID,  0.2},
    {3.2, "hurtDown1", PVP_HERO_PLACE_DOWN, 0.2},
    {3.7, "hurtUp2",   PVP_HERO_PLACE_UP,   0.3},
    {3.8, "hurtMid2",  PVP_HERO_PLACE_MID,  0.3},
    {3.9, "hurtDown2", PVP_HERO_PLACE_DOWN, 0.3},
    {4.4, "hurtUp3",   PVP_HERO_PLACE_UP,   0.5},
    {4.5, "hurtMid3",  PVP_HERO_PLACE_MID,  0.5},
    {4.6, "hurtDown3", PVP_HERO_PLACE_DOWN, 0.5},
};
// clang-format on

constexpr Sounds kSweepSounds = {kLateChant};

void defineBackdrop(DuelTable& cast, const Backdrop& backdrop) {
  const std::string removal = std::string("remove_").append(backdrop.name);
  cast.on(backdrop.handler, [&backdrop, removal](Pvp& pvp) {
    pvp.killerPlaySpine(backdrop.spine, backdrop.layer, backdrop.name, "idle", backdrop.play == Play::Looping,
                        !backdrop.keptFor);
    if (backdrop.keptFor) pvp.RegEventDelayCustom(*backdrop.keptFor, StepName(removal));
  });
  if (backdrop.keptFor) {
    cast.on(StepName(removal), [node = std::string(backdrop.name).append("Node")](Pvp& pvp) { pvp.removeNode(node); });
  }
}

void defineSweeps(DuelScript& script) {
  DuelTable& cast = script.table(SkillStart);
  cast.on(Enter, [](Pvp& pvp) {
    pvp.PauseWithOutKiller();
    pvp.setMengBanVisible(true);
    raiseHeroes(pvp);
    start(pvp, kHeldCamera);
    pvp.RegEventDelayCustom(0.4, "act00");
    for (const Backdrop& backdrop : kBackdrops) pvp.RegEventDelayCustom(backdrop.at, backdrop.handler);
    pvp.RegEventDelayCustom(2.87, "zoom01");
    pvp.RegEventDelayCustom(2.4, "act01");
    for (const LaneHit& hit : kSweeps) pvp.RegEventDelayCustom(hit.at, hit.handler);
    pvp.playSound(kStartSound);
    arm(pvp, kSweepSounds);
  });
  cast.on("act00", [](Pvp& pvp) { start(pvp, Animation{"k_f_execute", FrameEvents::Dropped}); });
  cast.on("act01", [](Pvp& pvp) { start(pvp, Animation{"skill", FrameEvents::Dropped}); });
  cast.on("zoom01", [](Pvp& pvp) { start(pvp, Zoom{.factor = 1.2, .holdTime = 0, .inTime = 0.1, .outTime = 0.1}); });
  for (const Backdrop& backdrop : kBackdrops) defineBackdrop(cast, backdrop);
  for (const LaneHit& hit : kSweeps) defineLaneHit(cast, hit, kPlainHitSound, kNone);
  defineTimers(cast, kSweepSounds);
}

// A barrage on all lanes at once, twice, and then on the victim alone.

constexpr int kBarrageSound = 11134;

struct VictimHit {
  double at;
  Name handler;
  double share;
  int sound;
};

// clang-format off
constexpr LaneHit kBarrageOnLanes[] = {
    // at handler      lane                 share
    {0.4, "hurtMid1",  PVP_HERO_PLACE_MID,  0.07},
    {0.4, "hurtUp1",   PVP_HERO_PLACE_UP,   0.07},
    {0.4, "hurtDown1", PVP_HERO_PLACE_DOWN, 0.07},
    {0.7, "hurtMid2",  PVP_HERO_PLACE_MID,  0.07},
    {0.7, "hurtUp2",   PVP_HERO_PLACE_UP,   0.07},
    {0.7, "hurtDown2", PVP_HERO_PLACE_DOWN, 0.07},
};

constexpr VictimHit kBarrageOnVictim[] = {
    // at  handler   share  sound
    {1,    "hurt3",  0.07,  kBarrageSound},
    {1.3,  "hurt4",  0.07,  kBarrageSound},
    {1.6,  "hurt5",  0.07,  kBarrageSound},
    {1.9,  "hurt6",  0.07,  kBarrageSound},
    {2.1,  "hurt7",  0.07,  kBarrageSound},
    {2.7,  "hurt8",  0.08,  kBarrageSound},
    {2.75, "hurt9",  0.08,  kBarrageSound},
    {2.8,  "hurt10", 0.08,  kBackswingSound},
    {2.85, "hurt11", 0.08,  kBackswingSound},
    {2.9,  "hurt12", 0.08,  kBackswingSound},
    {2.95, "hurt13", 0.08,  kBackswingSound},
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
    arm(pvp, kBarrageShakes);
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
