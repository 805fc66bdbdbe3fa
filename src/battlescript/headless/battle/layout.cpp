/*
 * Ties a layout with a scrolling view to the battle map. Things inside the layout are placed in
 * its coordinates and things on the map in those of the screen; the view is the offset between the
 * two, and `moveInto` converts whenever a thing changes sides. InitCsb has to come before a
 * timeline, which does nothing while no layout is set.
 */
#include "battlescript/headless/battle/layout.hpp"

namespace battlescript::headless {
namespace {

constexpr Name kOntoMap;

}  // namespace

// Hands a node or an enemy between map and layout, at the same place on screen.
template <class Thing>
void Layout::moveInto(Thing* thing, Name layoutNodeName) const {
  if (thing == nullptr) return;
  const Point view = view_.at(context_.now());
  // With the view at y 300, a thing at y 500 in the layout is at y 200 on screen, and gets 500
  // again when it returns. Since a plain point is stored, any motion under way ends here.
  const Point onScreen = thing->place.at(context_.now()) - (thing->layoutNode.empty() ? Point{} : view);
  thing->place = onScreen + (layoutNodeName.empty() ? Point{} : view);
  thing->layoutNode = layoutNodeName;
}

void Layout::InitCsb(Name layoutPath) {
  path_ = layoutPath;
  for (const Name figure : kLayoutFigures) {
    scenery_.AddSpine(0, "idle", false, kMapWidth / 2, kMapHeight / 2, figure, 0);
    moveInto(scenery_.find(figure), layoutPath);
  }
}

// A timeline that another replaces, or that loops, reports no end.
void Layout::PlayCsbAnimation(Name animName, bool loop) {
  if (path_.empty()) return;
  const Timeline timeline = timelineOf(animName);
  view_.moveTo({0, timeline.viewY}, context_.now(), timeline.seconds);
  // The number tells a timeline's end whether it is still the latest. If a second one starts 2
  // seconds into a first of 5, the first ends unreported, yet its wait is still counted off.
  const int number = ++timelines_;
  if (loop) return;
  ++endsAwaited_;
  context_.agenda.after(timeline.seconds, [this, number] {
    --endsAwaited_;
    if (number == timelines_) context_.script.fire(stage::AnimationEnd);
  });
}

void Layout::PlayCsdAnimation(Name /*layoutPath*/, Name nodeName, Name animName, bool loop, bool /*secondFlag*/,
                              int zOrder) {
  // A node that exists already keeps its place and order and only changes its animation.
  if (scenery_.find(nodeName) != nullptr) {
    scenery_.PlaySpine(nodeName, animName, loop);
  } else {
    scenery_.AddSpine(0, animName, loop, 0, 0, nodeName, zOrder);
  }
}

void Layout::MoveNodeFromCsdToMap(Name nodeName) { moveInto(scenery_.find(nodeName), kOntoMap); }

void Layout::setNodeZOrder(Name nodeName, int zOrder) {
  if (Node* node = scenery_.find(nodeName)) node->zOrder = zOrder;
}

void Layout::MoveSpineToCsbBg(Name nodeName, Name layoutNodeName) { moveInto(scenery_.find(nodeName), layoutNodeName); }

void Layout::AddEnemyOnCsbBg(int npcId, Name enemyName, double x, double y, Name layoutNodeName) {
  // The coordinates are the layout's own already, so nothing is converted. While the node name is
  // set, the enemy neither walks a path nor can be struck.
  field_.addScripted(npcId, enemyName, {x, y}).layoutNode = layoutNodeName;
}

void Layout::EnemyWalkBy(Name enemyName, double seconds, double dx, double dy, Name layoutNodeName) {
  Enemy* enemy = field_.living(enemyName);
  // The glide is skipped when the enemy has meanwhile left the named node, since the offset is
  // meant for that place.
  if (enemy != nullptr && enemy->layoutNode == layoutNodeName) enemy->place.moveBy({dx, dy}, context_.now(), seconds);
}

void Layout::MoveEnemyFromCsbToMap(Name enemyName) { moveInto(field_.living(enemyName), kOntoMap); }

void Layout::MoveEnemyFromMapToCsb(Name enemyName, Name layoutNodeName) {
  moveInto(field_.living(enemyName), layoutNodeName);
}

}  // namespace battlescript::headless
