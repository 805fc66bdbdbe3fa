#pragma once

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"

namespace battlescript::stage {

/// Layouts drawn over the battle: the prologue's cut scene, whose timelines move the view, and overlays.
/// What moves between the layout and the map keeps its name, its state and its place on screen.
class LayoutOps : public Interface {
 public:
  /// Loads the cut-scene layout. Its nodes answer to their names from then on, in the scenery operations too.
  virtual void InitCsb(Name layoutPath) = 0;
  /// Plays a timeline of the cut-scene layout, and fires `AnimationEnd` when it ends. A loop reports no end.
  virtual void PlayCsbAnimation(Name animName, bool loop) = 0;
  /// Shows a layout as a node over the battle and plays a timeline of it, with no reply. A second call with the same
  /// node plays on the overlay that is there. `secondFlag` is always false.
  virtual void PlayCsdAnimation(Name layoutPath, Name nodeName, Name animName, bool loop, bool secondFlag,
                                int zOrder) = 0;

  /// Takes a node out of the layout and onto the map.
  virtual void MoveNodeFromCsdToMap(Name nodeName) = 0;
  /// Sets the layer of a node that was moved onto the map.
  virtual void setNodeZOrder(Name nodeName, int zOrder) = 0;
  /// Takes a node of the map into a node of the layout, to move with it.
  virtual void MoveSpineToCsbBg(Name nodeName, Name layoutNodeName) = 0;

  /// Creates an invulnerable scripted enemy inside a node of the layout, at (x, y) in that node's coordinates. It is
  /// usable at once, and moves with the layout when a timeline moves the view.
  virtual void AddEnemyOnCsbBg(int npcId, Name enemyName, double x, double y, Name layoutNodeName) = 0;
  /// An enemy on the layout walks by (dx, dy) within `seconds`, and then stands.
  virtual void EnemyWalkBy(Name enemyName, double seconds, double dx, double dy, Name layoutNodeName) = 0;
  /// Takes an enemy out of the layout and onto the map, where it can be given a path.
  virtual void MoveEnemyFromCsbToMap(Name enemyName) = 0;
  /// Takes an enemy of the map into a node of the layout, to move with it.
  virtual void MoveEnemyFromMapToCsb(Name enemyName, Name layoutNodeName) = 0;
};

}  // namespace battlescript::stage
