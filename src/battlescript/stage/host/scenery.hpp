#pragma once

#include "battlescript/core/host.hpp"
#include "battlescript/core/name.hpp"
#include "battlescript/core/point.hpp"

namespace battlescript::stage {

/// Skeletal animations on the map, addressed by name. Several nodes may bear one name; the newest answers to it.
class SceneryOps : public Interface {
 public:
  /// Loads an animation ahead of its first use, and shows nothing.
  virtual void PreloadSpine(int spineId) = 0;
  /// Adds a node that plays `animName`. Played once, it stays in its last pose until it is removed.
  virtual void AddSpine(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) = 0;
  /// Adds the small treasure of the reveal, a node like any other.
  virtual void AddSpineBaowu(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) = 0;
  /// Removes a node. As many removals as there were adds leave none of that name.
  virtual void RemoveSpine(Name nodeName) = 0;

  /// Plays an animation at once, in place of the one that is playing and of those queued.
  virtual void PlaySpine(Name nodeName, Name animName, bool loop) = 0;
  /// As `PlaySpine`. `extra` is always 0.
  virtual void PlaySpineWithSpineID(Name nodeName, Name animName, bool loop, int extra) = 0;
  /// As `PlaySpine`, and fires `SpineEnd(endBase + endStep)` when the play ends. A looping play reports no end.
  virtual void PlaySpineWithEnd(Name nodeName, Name animName, bool loop, int endBase, int endStep) = 0;
  /// Queues an animation: it starts when the current one, or its current cycle, ends, and at once if that has ended.
  virtual void PlaySpineAddAnim(Name nodeName, Name animName, bool loop) = 0;

  /// Moves a node, or a scripted enemy, to (x, y) within `seconds`. An enemy keeps its hold and its path.
  virtual void MoveSpineTo(Name nodeName, double x, double y, double seconds) = 0;
  /// Where a node is now; (0, 0) for a name that none bears.
  virtual Point getNodePos(Name nodeName) = 0;
  /// Sets a node's opacity, from 0 (invisible) to 255.
  virtual void setNodeOpacity(Name nodeName, int opacity) = 0;
  /// Lets a node take taps over an area centred on it, or stops it. A tap completes the guide that is showing.
  virtual void setSpineClickEvent(Name nodeName, double width, double height, bool enabled) = 0;
};

}  // namespace battlescript::stage
