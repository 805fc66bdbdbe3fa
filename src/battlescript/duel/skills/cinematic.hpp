#pragma once

#include <optional>

#include "battlescript/core/short_list.hpp"
#include "battlescript/core/step_name.hpp"
#include "battlescript/duel/host/pvp.hpp"

namespace battlescript::duel {

// What cinematics are made of: a camera, the killer's animation, hits, and effects, shakes and sounds on timers.
// Times are in seconds; `at` counts from the start of the cast.

/// In place of the id of a sound or an effect.
inline constexpr int kNone = 0;

// Layers.

inline constexpr int kBehindFieldLayer = -1;
inline constexpr int kGroundLayer = PVP_Z_ORDER_SKILLBE;
inline constexpr int kVictimLayer = PVP_Z_ORDER_SKILL_HERO;
inline constexpr int kKillerLayer = PVP_Z_ORDER_SKILL_HERO + 1;
inline constexpr int kTopmostLayer = 10001;

/// Brings killer and victim in front of the mask.
void raiseHeroes(Pvp& pvp);

// The camera.

/// How the killer grows.
struct Scale {
  double factor = 1.17;
  double growTime = 0;
  double holdTime = 0;
};

/// How the view closes in.
struct Zoom {
  double factor = 1.05;
  double holdTime = 0;
  double inTime = 0;
  double outTime = 0;
};

struct Camera {
  std::optional<Scale> scale;
  std::optional<Zoom> zoom;
  /// If set, the zoom does not start with the scale but from the timer "zoom".
  std::optional<double> zoomAt;

  [[nodiscard]] constexpr Camera withScaleHeldFor(double seconds) const {
    return {Scale{scale->factor, scale->growTime, seconds}, zoom, zoomAt};
  }
};

inline constexpr Camera kQuickCamera{.scale = Scale{.growTime = 0.2, .holdTime = 0.3},
                                     .zoom = Zoom{.holdTime = 0.34, .inTime = 0.2, .outTime = 0.2}};
inline constexpr Camera kHeldCamera{.scale = Scale{.growTime = 0.67, .holdTime = 1.07},
                                    .zoom = Zoom{.holdTime = 1.07, .inTime = 0.67, .outTime = 0.15}};
inline constexpr Camera kSlowCamera{.scale = Scale{.growTime = 0.3, .holdTime = 2.8},
                                    .zoom = Zoom{.holdTime = 2.8, .inTime = 0.3, .outTime = 0.2},
                                    .zoomAt = 0};
inline constexpr Camera kLingeringCamera{.scale = Scale{.growTime = 0.3, .holdTime = 2},
                                         .zoom = Zoom{.holdTime = 5, .inTime = 0.2, .outTime = 0.2}};
inline constexpr Camera kTigerCamera{.scale = Scale{.growTime = 0.3, .holdTime = 2.7},
                                     .zoom = Zoom{.holdTime = 2.7, .inTime = 0.3, .outTime = 0.2}};
inline constexpr Camera kScaleOnlyCamera{.scale = Scale{.growTime = 0.3, .holdTime = 3}};
inline constexpr Camera kStillCamera{};

void start(Pvp& pvp, const Zoom& zoom);

/// Starts the scale, and the zoom unless that has a timer.
void start(Pvp& pvp, const Camera& camera);

// The killer's animation.

enum class FrameEvents { Fired, Dropped };

struct Animation {
  Name action = "skill";
  FrameEvents frameEvents = FrameEvents::Fired;
};

/// Plays it once, and then lets the killer idle.
void start(Pvp& pvp, const Animation& animation);

// Hits.

inline constexpr int kUsualHitCode = 5005;
inline constexpr int kUsualHitEffect = 273;
inline constexpr int kBlackHoleHitEffect = 290;
inline constexpr int kSkeletalEffect = 1;

enum class Reaction { Flinch, Unmoved };

struct Hit {
  /// Of the skill's damage. The shares of a cast need not add up to 1: the game's balance rests on these digits.
  double share = 0;
  int code = kUsualHitCode;
  int effect = kUsualHitEffect;
  int sound = kNone;
  Reaction reaction = Reaction::Flinch;
  /// What else each hit does, after the victim has reacted.
  void (*then)(Pvp&) = nullptr;
};

/// Strikes the victim.
void deal(Pvp& pvp, const Hit& hit);

/// The step of the hit, by the name that most skills give it, and by that of the others.
inline constexpr StepName kHitStep{"hurt"};
inline constexpr StepName kNumberedHitStep{"hurt1"};

// What plays on timers.

// Steps that many cinematics arm, by the names that their scripts give them.
inline constexpr StepName kShakeStep{"shakeSence"};
inline constexpr StepName kFirstShakeStep{"shakeSence1"};
inline constexpr StepName kSecondShakeStep{"shakeSence2"};
inline constexpr StepName kBlackHoleStep{"heidong"};
inline constexpr StepName kBlastStep{"baozha"};

struct Place {
  enum class Kind { Centre, Killer, Victim, Fixed };

  Kind kind = Kind::Centre;
  Point point;
};

inline constexpr Place kAtCentre{Place::Kind::Centre};
inline constexpr Place kAtKiller{Place::Kind::Killer};
inline constexpr Place kAtVictim{Place::Kind::Victim};
constexpr Place atPoint(double x, double y) { return {Place::Kind::Fixed, {x, y}}; }

/// An effect animation, played once and then removed.
struct Effect {
  double at = 0;
  Name name;
  /// With `kNone` the timer is armed and has no handler.
  int spine = kNone;
  Name action = "idle";
  /// If set, it plays in place of `action` when an enemy hero casts.
  Name mirroredAction;
  Place place = kAtCentre;
  int layer = kKillerLayer;
  /// Neighbours in a list that have the same time and handler share one timer.
  StepName handler{name};
};

/// A shake of the screen along both axes.
struct Shake {
  double at = 0;
  int count = 0;
  double amplitude = 0;
  double interval = 0;
  /// A second shake of a skill needs another.
  StepName handler = kShakeStep;
};

struct Sound {
  double at = 0;
  /// With `kNone` the timer is armed and has no handler.
  int id = kNone;
  StepName handler{Name()};
};

using Effects = ShortList<Effect, 4>;
using Shakes = ShortList<Shake, 2>;
using Sounds = ShortList<Sound, 3>;

// Each arms the timers of what it is given, in their order.
void arm(Pvp& pvp, const Camera& camera);
void arm(Pvp& pvp, const Effects& effects);
void arm(Pvp& pvp, const Shakes& shakes);
void arm(Pvp& pvp, const Sounds& sounds);

// Each defines the handlers of those timers. What it is given has to outlive the script.
void defineTimers(DuelTable& cast, const Camera& camera);
void defineTimers(DuelTable& cast, const Effects& effects);
void defineTimers(DuelTable& cast, const Shakes& shakes);
void defineTimers(DuelTable& cast, const Sounds& sounds);

}  // namespace battlescript::duel
