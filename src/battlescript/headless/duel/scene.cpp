/*
 * Records what the duel shows and sounds: sounds, shakes and portrait effects pile up as lists,
 * while the zoom and the background are worked out from the agenda's time when they are read.
 * Effect nodes carry their own end time, so nothing has to be scheduled to remove them.
 */
#include "battlescript/headless/duel/scene.hpp"

namespace battlescript::headless {

void DuelScene::playSound(int soundId) { sounds.push_back(soundId); }

void DuelScene::shake(int count, duel::Axis axis, double amplitude, double interval) {
  shakes.push_back({count, axis, amplitude, interval});
}

void DuelScene::zoomSence(double factor, double holdTime, double inTime, double outTime) {
  zoom = {.start = context_.now(), .peak = factor, .rise = inTime, .hold = holdTime, .fall = outTime};
}

void DuelScene::pvpBgMoveBy(double seconds, Point offset) {
  // Adds to the destination, not to the present place, so that overlapping scrolls add up: 50
  // more, asked for halfway through a scroll from 0 to 100, leads to 150.
  background.moveTo(background.destination() + offset, context_.now(), seconds);
}

void DuelScene::setMengBanVisible(bool visible) { maskShows = visible; }

void DuelScene::playSpine(int spineId, int zOrder, Name name, Name animName, bool loop, bool removeWhenDone) {
  playSpineAt(kDuelCentre, spineId, zOrder, name, animName, loop, removeWhenDone);
}

void DuelScene::playSpineAt(Point point, int spineId, int zOrder, Name name, Name animName, bool loop,
                            bool removeWhenDone, double seconds) {
  // A looping effect has no end of its own and stays until it is removed by name or cleaned away.
  const BattleTime until = removeWhenDone && !loop ? context_.agenda.in(seconds) : kNever;
  nodes_.push_back({std::string(name) + "Node", spineId, std::string(animName), zOrder, point, until});
}

void DuelScene::removeNode(Name nodeName) {
  // The name must carry the `Node` suffix that was added at the start: `fire` is removed as
  // `fireNode`.
  std::erase_if(nodes_, [nodeName](const EffectNode& node) { return node.name == nodeName; });
}

std::vector<DuelScene::EffectNode> DuelScene::nodes() const {
  std::vector<EffectNode> onShow = nodes_;
  // Ended nodes are left out of the copy alone, from the very moment of their end.
  std::erase_if(onShow, [now = context_.now()](const EffectNode& node) { return node.until <= now; });
  return onShow;
}

void DuelScene::addEffectOnMyRoleHead(int effectId, Name name, int /*zOrder*/) {
  portraitEffects.push_back({duel::kOwnSide, effectId, std::string(name)});
}

void DuelScene::addEffectOnEnemyRoleHead(int effectId, Name name, int /*zOrder*/) {
  portraitEffects.push_back({duel::kEnemySide, effectId, std::string(name)});
}

void DuelScene::halt() {
  background = background.at(context_.now());
  zoom = {};
}

void DuelScene::clean() {
  nodes_.clear();
  portraitEffects.clear();
}

}  // namespace battlescript::headless
