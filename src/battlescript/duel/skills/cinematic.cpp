/*
 * Carries out the parts of a cinematic on the host. Scale, animation and hits take effect at the
 * call, while effects, shakes, sounds and a zoom with a time of its own go through named timers.
 * Such a timer takes two calls: `defineTimers` gives the step its handler when the script is
 * defined, and `arm` schedules the step during a cast. Both need the same list, since effects are
 * grouped into timers by their times and handlers. The handlers refer back to that list and keep
 * no copy of it.
 */
#include "battlescript/duel/skills/cinematic.hpp"

#include <algorithm>
#include <span>

namespace battlescript::duel {
namespace {

constexpr StepName kZoomStep{"zoom"};

void play(Pvp& pvp, const Effect& effect) {
  constexpr bool kLoop = false;
  constexpr bool kRemoveWhenDone = true;
  // An enemy cast falls back to `action` when the effect names no mirrored one.
  const bool mirrored = !effect.mirroredAction.empty() && !pvp.isMySkill();
  const Name action = mirrored ? effect.mirroredAction : effect.action;
  switch (effect.place.kind) {
    case Place::Kind::Centre:
      pvp.killerPlaySpine(effect.spine, effect.layer, effect.name, action, kLoop, kRemoveWhenDone);
      break;
    case Place::Kind::Killer:
      pvp.killerPlaySpineOnSelfPos(effect.spine, effect.layer, effect.name, action, kLoop, kRemoveWhenDone);
      break;
    case Place::Kind::Victim:
      pvp.victimPlaySpineOnSelfPos(effect.spine, effect.layer, effect.name, action, kLoop, kRemoveWhenDone);
      break;
    case Place::Kind::Fixed:
      pvp.killerPlaySpineByPos(effect.spine, effect.layer, effect.name, action, effect.place.point.x,
                               effect.place.point.y, kLoop, kRemoveWhenDone);
      break;
  }
}

// Calls `visit` with each run of effects that share a timer.
template <class Visit>
void forEachTimer(const Effects& effects, Visit visit) {
  for (const Effect* first = effects.begin(); first != effects.end();) {
    // `first` always matches itself, so a run is never empty and `front()` is valid. Only
    // neighbours are joined: effects at 0, 0 and 5.67 s, the first two with one handler, give a
    // run of two and a run of one.
    const Effect* last = std::find_if(first, effects.end(), [first](const Effect& effect) {
      return effect.at != first->at || effect.handler != first->handler;
    });
    visit(std::span(first, last));
    first = last;
  }
}

}  // namespace

void raiseHeroes(Pvp& pvp) {
  pvp.setKillZorder(kKillerLayer);
  pvp.setVictimZorder(kVictimLayer);
}

void start(Pvp& pvp, const Zoom& zoom) { pvp.zoomSence(zoom.factor, zoom.holdTime, zoom.inTime, zoom.outTime); }

void start(Pvp& pvp, const Camera& camera) {
  if (camera.scale) pvp.killerHeroSacle(camera.scale->factor, camera.scale->growTime, camera.scale->holdTime);
  // A `zoomAt` of 0 counts as set, so the zoom of `kSlowCamera` is left to its timer.
  if (camera.zoom && !camera.zoomAt) start(pvp, *camera.zoom);
}

void start(Pvp& pvp, const Animation& animation) {
  if (animation.frameEvents == FrameEvents::Fired) {
    pvp.killerSetAnimationWithEvent(animation.action, false);
  } else {
    pvp.killerSetAnimation(animation.action, false);
  }
  pvp.killerAddAnimation("idle", true);
}

void deal(Pvp& pvp, const Hit& hit) {
  if (hit.sound != kNone) pvp.playSound(hit.sound);
  pvp.victimDecHpInSence(hit.share, hit.code);
  if (hit.effect != kNone) pvp.victimAddEffect(kSkeletalEffect, hit.effect);
  if (hit.reaction == Reaction::Flinch) pvp.victimSetAnimation("behit", false);
  // Outside the test above, so idle is queued for an unmoved victim as well.
  pvp.victimAddAnimation("idle", true);
  if (hit.then != nullptr) hit.then(pvp);
}

void arm(Pvp& pvp, const Camera& camera) {
  if (camera.zoom && camera.zoomAt) pvp.RegEventDelayCustom(*camera.zoomAt, kZoomStep);
}

void arm(Pvp& pvp, const Effects& effects) {
  forEachTimer(effects, [&pvp](std::span<const Effect> together) {
    pvp.RegEventDelayCustom(together.front().at, together.front().handler);
  });
}

void arm(Pvp& pvp, const Shakes& shakes) {
  for (const Shake& shake : shakes) pvp.RegEventDelayCustom(shake.at, shake.handler);
}

void arm(Pvp& pvp, const Sounds& sounds) {
  for (const Sound& sound : sounds) pvp.RegEventDelayCustom(sound.at, sound.handler);
}

void defineTimers(DuelTable& cast, const Camera& camera) {
  if (camera.zoom && camera.zoomAt) cast.on(kZoomStep, [&camera](Pvp& pvp) { start(pvp, *camera.zoom); });
}

void defineTimers(DuelTable& cast, const Effects& effects) {
  forEachTimer(effects, [&cast](std::span<const Effect> together) {
    // The first effect decides for its whole run: if it has no spine, the step gets no handler,
    // though `arm` still schedules it.
    if (together.front().spine == kNone) return;
    cast.on(together.front().handler, [together](Pvp& pvp) {
      for (const Effect& effect : together) play(pvp, effect);
    });
  });
}

void defineTimers(DuelTable& cast, const Shakes& shakes) {
  for (const Shake& shake : shakes) {
    // The capture binds to the element in the list, not to the loop variable, so it stays valid
    // after the loop for as long as the list lives.
    cast.on(shake.handler, [&shake](Pvp& pvp) { pvp.shake(shake.count, kAlongBoth, shake.amplitude, shake.interval); });
  }
}

void defineTimers(DuelTable& cast, const Sounds& sounds) {
  for (const Sound& sound : sounds) {
    if (sound.id != kNone) cast.on(sound.handler, [&sound](Pvp& pvp) { pvp.playSound(sound.id); });
  }
}

}  // namespace battlescript::duel
