#pragma once

#include <vector>

#include "battlescript/core/short_list.hpp"
#include "battlescript/duel/host/pvp.hpp"
#include "battlescript/duel/skills/cinematic.hpp"
#include "battlescript/duel/skills/hit_events.hpp"
#include "battlescript/duel/skills/sounds.hpp"

namespace battlescript::duel {

/// A cast begins with the pause and the mask. Then the heroes are raised and the camera starts, and this says where
/// among those the killer's animation starts.
enum class Preamble {
  AnimationFirst,
  AnimationBeforeCamera,
  AnimationLast,
  AnimationByTimer,  ///< from the timer "skill" at 0 s, ahead of all other timers
};

/// The order in which the timers are armed after the preamble and the zoom's timer. Those that fall due together run
/// in that order.
enum class Arming {
  EffectsFirst,    ///< effects, shakes, (the start sound plays), sounds
  ShakesFirst,     ///< shakes, effects, (the start sound plays), sounds
  SoundsFirst,     ///< sounds, effects, shakes, (the start sound plays)
  StartSoundLast,  ///< effects, shakes, sounds, (the start sound plays)
  EffectsAtOnce,   ///< as `EffectsFirst`, but the effects directly after the mask
};

/// The heroes who are neither killer nor victim.
enum class Bystanders { Dimmed, Hidden };

/// A sound that some hit events play just before their hit.
struct EventSound {
  HitEvents on;
  int id = kNone;
};

/// An event plays the first that names it.
using EventSounds = ShortList<EventSound, 2>;

inline constexpr EventSounds kTwoOpeningBlows = {{.on = {1}, .id = kOpeningBlowSound},
                                                 {.on = {2}, .id = kHardBlowSound}};

/// A swing on those hit events, and a backswing on all others.
constexpr EventSounds swingsOn(HitEvents events) {
  return {{.on = events, .id = kSwingSound}, {.on = upTo(HitEvents::kHighest), .id = kBackswingSound}};
}

/// The two frame events on which a dash's killer steps out and back. The animation sends them around its hits.
struct MoveEvents {
  Name out;
  Name back;
};

/// The cinematic of a hero skill. A description leaves out what is as usual.
struct Skill {
  Name id;

  Bystanders bystanders = Bystanders::Dimmed;
  Preamble preamble = Preamble::AnimationFirst;
  Animation animation;
  Camera camera = kQuickCamera;
  int startSound = kStartSound;

  /// A dash's. The dashes that move answer them; the animations of those that stand send them all the same.
  MoveEvents moves;
  /// Each of these frame events deals the hit, every time it comes, from a timer of 0 s.
  HitEvents hitEvents;
  Hit hit;
  StepName hitHandler = kHitStep;
  EventSounds eventSounds;

  Arming arming = Arming::EffectsFirst;
  Effects effects;
  Shakes shakes;
  Sounds sounds;
};

/// The frame events that the skill's animation sends, in their order: a dash's step out, the hits, the step back.
std::vector<Name> frameEventsOf(const Skill& skill);

/// The whole script of a skill that does nothing but what its description says.
void defineSkill(DuelScript& script, const Skill& skill);

// The pieces of that script, for the skills that add something of their own.

/// Defines the table with the skill's timer handlers and its hit handler. `Enter` and the frame events are left open.
DuelTable& defineCast(DuelScript& script, const Skill& skill);

/// Lets the frame events deal the skill's hits, if it has any.
void defineHitEvents(DuelTable& cast, const Skill& skill);

/// All of `Enter`: the pause, `runPreamble` and `armTimers`.
void beginCast(Pvp& pvp, const Skill& skill);

/// The mask, the heroes' layers, the camera and the killer's animation.
void runPreamble(Pvp& pvp, const Skill& skill);

/// Arms the timers and plays the start sound.
void armTimers(Pvp& pvp, const Skill& skill);

/// If the frame event is one of the skill's hit events, plays its sound and arms the hit.
void answerHitEvent(Pvp& pvp, const Skill& skill, Name event);

}  // namespace battlescript::duel
