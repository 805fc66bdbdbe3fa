#pragma once

#include <list>
#include <set>
#include <string>

#include "battlescript/headless/animator.hpp"
#include "battlescript/headless/battle/field.hpp"
#include "battlescript/headless/motion.hpp"

namespace battlescript::headless {

struct Node {
  std::string name;
  int spineId = 0;
  int zOrder = 0;
  Motion place;
  std::string layoutNode;  ///< empty on the map; otherwise `place` is in the layout's coordinates
  Animator animator;
  int opacity = 255;
  Point tapArea;   ///< width and height
  int number = 0;  ///< tells nodes of one name apart
};

/// The animation nodes of the map and of the layouts.
class Scenery final : public stage::SceneryOps {
 public:
  Scenery(BattleContext& context, Field& field) : context_(context), field_(field) {}

  void PreloadSpine(int spineId) override;
  void AddSpine(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) override;
  void AddSpineBaowu(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) override;
  void RemoveSpine(Name nodeName) override;
  void PlaySpine(Name nodeName, Name animName, bool loop) override;
  void PlaySpineWithSpineID(Name nodeName, Name animName, bool loop, int extra) override;
  void PlaySpineWithEnd(Name nodeName, Name animName, bool loop, int endBase, int endStep) override;
  void PlaySpineAddAnim(Name nodeName, Name animName, bool loop) override;
  void MoveSpineTo(Name nodeName, double x, double y, double seconds) override;
  Point getNodePos(Name nodeName) override;
  void setNodeOpacity(Name nodeName, int opacity) override;
  void setSpineClickEvent(Name nodeName, double width, double height, bool enabled) override;

  /// The newest node of that name, or null.
  Node* find(Name nodeName);
  [[nodiscard]] const std::list<Node>& all() const { return nodes_; }

  std::set<int> preloaded;

 private:
  BattleContext& context_;
  Field& field_;
  std::list<Node> nodes_;  // newest first
  int added_ = 0;
};

}  // namespace battlescript::headless
