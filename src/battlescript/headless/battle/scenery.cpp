/*
 * Keeps the animation nodes that scripts address by name, newest first, and turns script calls
 * into changes of a node's animator, motion or look. Calls go through find(), so among nodes of
 * one name the newest answers, and a name without a node is mostly ignored. The one report back to
 * the script is the end of an animation, sent through the agenda.
 */
#include "battlescript/headless/battle/scenery.hpp"

#include <algorithm>

namespace battlescript::headless {

Node* Scenery::find(Name nodeName) {
  const auto found =
      std::find_if(nodes_.begin(), nodes_.end(), [nodeName](const Node& n) { return n.name == nodeName; });
  return found != nodes_.end() ? &*found : nullptr;
}

void Scenery::PreloadSpine(int spineId) { preloaded.insert(spineId); }

void Scenery::AddSpine(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) {
  // Adding at the front is what makes find() return the newest namesake. The running number
  // identifies the node even after others have taken its name.
  nodes_.push_front(
      {.name = std::string(nodeName), .spineId = spineId, .zOrder = zOrder, .place = Point{x, y}, .number = ++added_});
  PlaySpine(nodeName, animName, loop);
}

void Scenery::AddSpineBaowu(int spineId, Name animName, bool loop, double x, double y, Name nodeName, int zOrder) {
  AddSpine(spineId, animName, loop, x, y, nodeName, zOrder);
}

void Scenery::RemoveSpine(Name nodeName) {
  // The node is looked up once, before anything is removed, and compared by address, so older
  // namesakes stay and become reachable again. With no match the pointer is null and nothing goes.
  nodes_.remove_if([newest = find(nodeName)](const Node& node) { return &node == newest; });
}

void Scenery::PlaySpine(Name nodeName, Name animName, bool loop) {
  if (Node* node = find(nodeName)) node->animator.play(animName, loop, kAnimationTime, context_.now());
}

void Scenery::PlaySpineWithSpineID(Name nodeName, Name animName, bool loop, int /*extra*/) {
  PlaySpine(nodeName, animName, loop);
}

void Scenery::PlaySpineWithEnd(Name nodeName, Name animName, bool loop, int endBase, int endStep) {
  PlaySpine(nodeName, animName, loop);
  const Node* node = find(nodeName);
  // A looping animation has no end to report.
  if (node == nullptr || loop) return;
  // Holds number and take by value, not a pointer, because the node may be removed or start
  // another animation before the timer fires. In both cases the old end goes unreported.
  const auto stillPlays = [number = node->number, take = node->animator.take()](const Node& each) {
    return each.number == number && each.animator.take() == take;
  };
  // The script gets one sum: base 200 and step 3 arrive as 203.
  context_.agenda.after(kAnimationTime, [this, stillPlays, report = endBase + endStep] {
    if (std::any_of(nodes_.begin(), nodes_.end(), stillPlays)) context_.script.fire(stage::SpineEnd, report);
  });
}

void Scenery::PlaySpineAddAnim(Name nodeName, Name animName, bool loop) {
  if (Node* node = find(nodeName)) node->animator.queue(animName, loop, kAnimationTime, context_.now());
}

void Scenery::MoveSpineTo(Name nodeName, double x, double y, double seconds) {
  if (Node* node = find(nodeName)) {
    node->place.moveTo({x, y}, context_.now(), seconds);
  } else if (Enemy* enemy = field_.living(nodeName)) {
    // Nodes take precedence; a living enemy of that name moves only when no node has it.
    enemy->place.moveTo({x, y}, context_.now(), seconds);
  }
}

Point Scenery::getNodePos(Name nodeName) {
  const Node* node = find(nodeName);
  // A missing node yields the default point, which a caller cannot tell from a node standing
  // there.
  return node != nullptr ? node->place.at(context_.now()) : Point{};
}

void Scenery::setNodeOpacity(Name nodeName, int opacity) {
  if (Node* node = find(nodeName)) node->opacity = opacity;
}

void Scenery::setSpineClickEvent(Name nodeName, double width, double height, bool enabled) {
  if (Node* node = find(nodeName)) node->tapArea = enabled ? Point{width, height} : Point{};
}

}  // namespace battlescript::headless
