#pragma once

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"
#include "battlescript/core/point.hpp"

namespace battlescript::stage {

/// Automatic attackers on the player's side. They act until the fight ends and never report back. A name in use makes
/// one more sentry; only archers are addressed again.
class SentryOps : public Interface {
 public:
  /// Places an archer at (x, y) who shoots into a fixed circle: at once, or from `StartSentryAttack` on.
  virtual void AddSentry(Name sentryName, int spineId, int skillId, int power, double x, double y, double targetX,
                         double targetY, double targetRadius, bool startNow) = 0;
  /// The archer starts shooting. One who shoots already keeps his pace.
  virtual void StartSentryAttack(Name sentryName) = 0;
  /// The archer stops shooting, and stays where he is.
  virtual void StopSentryAttack(Name sentryName) = 0;
  /// The archer walks by (dx, dy) within `seconds`, shooting or not as before, into the same circle.
  virtual void SentryWalkBy(Name sentryName, double seconds, double dx, double dy) = 0;

  /// Places a catapult that lobs its skill into a circle.
  virtual void AddSentryMyDo(Name sentryName, int spineId, int skillId, int power, Point guardPos, Point targetPos,
                             double targetRadius) = 0;
  /// Places a sentry that rolls logs across the map: to the right with `facing` 0, to the left with 4. `trackId` is the
  /// animation of its track, or 0.
  virtual void AddGunMuSentry(Name sentryName, int spineId, int skillId, int power, Point position, int facing,
                              int trackId) = 0;
  /// Places a ballista. Mind the order: the power comes before the skill, and the name last.
  virtual void AddWanJianQiFa(Point position, int spineId, int power, int skillId, int trackSpineId, double angle,
                              Name name) = 0;
};

}  // namespace battlescript::stage
