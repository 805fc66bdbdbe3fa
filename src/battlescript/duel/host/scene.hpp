#pragma once

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"
#include "battlescript/core/point.hpp"
#include "battlescript/duel/host/field.hpp"

namespace battlescript::duel {

/// What the duel shows and sounds beside its heroes. An effect animation plays in a node called `name` + "Node".
class SceneOps : public Interface {
 public:
  /// Plays a sound once.
  virtual void playSound(int soundId) = 0;
  /// Shakes the screen `count` times, `interval` seconds apart; with 0, a frame apart.
  virtual void shake(int count, Axis axis, double amplitude, double interval) = 0;
  /// Zooms the camera in to `factor`, holds it there, and zooms back by itself.
  virtual void zoomSence(double factor, double holdTime, double inTime, double outTime) = 0;
  /// Scrolls the background within `seconds`. Offsets add up.
  virtual void pvpBgMoveBy(double seconds, Point offset) = 0;
  /// Shows or hides the dimming mask, on `PVP_Z_ORDER_MENGBAN`. The host hides it when the cast is over.
  virtual void setMengBanVisible(bool visible) = 0;

  /// Plays an effect animation at the centre of the screen. With `removeWhenDone` its node goes when the action ends;
  /// without, it stays until `removeNode`.
  virtual void playSpine(int spineId, int zOrder, Name name, Name animName, bool loop, bool removeWhenDone) = 0;
  /// Removes a node, and the effect animation that it shows. A name that no node has does nothing.
  virtual void removeNode(Name nodeName) = 0;
  /// Plays an effect on the portrait of the player's side. A name may be given again. The layer is the portrait's.
  virtual void addEffectOnMyRoleHead(int effectId, Name name, int zOrder) = 0;
  /// Plays an effect on the portrait of the enemy side.
  virtual void addEffectOnEnemyRoleHead(int effectId, Name name, int zOrder) = 0;
};

}  // namespace battlescript::duel
